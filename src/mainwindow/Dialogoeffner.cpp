#include "mainwindow/Dialogoeffner.h"

#include <map>

namespace {
std::map<Dialogart, std::function<void(int)>>& Oeffner() {
    static std::map<Dialogart, std::function<void(int)>> oeffner;
    return oeffner;
}
} // namespace

namespace Dialogoeffner {

void Setzen(Dialogart art, std::function<void(int)> oeffner) {
    if (oeffner)
        Oeffner()[art] = std::move(oeffner);
    else
        Oeffner().erase(art);
}

bool Vorhanden(Dialogart art) {
    return Oeffner().count(art) != 0;
}

bool Oeffnen(Dialogart art, int argument) {
    auto it = Oeffner().find(art);
    if (it == Oeffner().end()) return false;
    auto oeffner = it->second; // the opener may register again while it runs
    oeffner(argument);
    return true;
}

void Zuruecksetzen() {
    Oeffner().clear();
}

} // namespace Dialogoeffner
