#pragma once
// Addresses opened with the desktop's default handlers (browser, mail program, the application
// for a file's type).

#include "model/Adressoeffner.h"

class Desktopadressen : public Adressoeffner {
public:
    bool Oeffnen(const QString& adresse) override;
};
