/*
 * Keeps one opener per dialog kind in a map that lives for the run, and turns a frame's element
 * type into the dialog kind that shows its properties.
 */
#include "dialogs/Dialogoeffner.h"

#include "model/modinit.h"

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
    // Registering again replaces the map's copy, so the call runs on this one.
    auto oeffner = it->second; // the opener may register again while it runs
    oeffner(argument);
    return true;
}

void Zuruecksetzen() {
    Oeffner().clear();
}

} // namespace Dialogoeffner

bool Eigenschaftsdialog(const QString& objekttyp, Dialogart& art) {
    if (objekttyp == QLatin1String("Schrift"))
        art = Dialogart::Schrift;
    else if (objekttyp == QLatin1String("Bild"))
        art = Dialogart::Bild;
    else if (objekttyp == QLatin1String("Linie"))
        art = Dialogart::Linie;
    else
        return false;
    return true;
}

void EigenschaftenZeigen() {
    const auto i = size_t(G.AktRahmen);
    // Index 0 is never a frame here, and an index past the list opens nothing.
    if (G.AktRahmen < 1 || i >= G.Rahmenliste.size()) return;
    ClassRahmen& rahmen = G.Rahmenliste[i];
    rahmen.Sichtbar = -1;
    Dialogart art;
    // An unmapped type leaves art unset and opens nothing; the tab is always 0.
    if (Eigenschaftsdialog(rahmen.Objekttyp, art)) Dialogoeffner::Oeffnen(art, 0);
}
