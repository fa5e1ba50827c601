#pragma once
// Addresses opened with the desktop's default handlers (browser, mail program, the application
// for a file's type).

#include "model/Adressoeffner.h"

class Desktopadressen : public Adressoeffner {
public:
    // `oeffner`: the desktop's program that opens a file with the application for its type.
    explicit Desktopadressen(QString oeffner = QStringLiteral("xdg-open")) : m_oeffner(std::move(oeffner)) {}
    bool Oeffnen(const QString& adresse) override;
    // Runs the desktop's opener and waits in the event loop for its end: it reports a file type
    // without an application only by its exit code (xdg-open: 3), never to a program that merely
    // starts it.
    bool DateiOeffnen(const QString& adresse, std::function<void(int code)> beendet) override;

private:
    QString m_oeffner;
};
