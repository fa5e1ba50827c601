#pragma once
// The colour chooser of the program: the system's colour dialog, modal over the active window.

#include "model/Farbwahl.h"

class QtFarbwahl : public Farbwahl {
public:
    std::optional<int32_t> Waehlen(int32_t vorher, const QString& titel) override;
};
