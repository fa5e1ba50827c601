// The thin adapter between the calendar generator's cells and the drawers: each cell loads the
// working frame, sets the overrides of its one drawing call and draws the design element there.

#include "calendar/modZedazori.h"

#include "calendar/Zedazorigenerator.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "render/ModLinie.h"
#include "render/Zeichenziel.h"
#include "render/modSchrift.h"

#include <optional>

namespace {

// However a call ends (a drawer that throws included), no colour or angle override outlives it,
// and a text element holds the text of its last cell as a finished redraw leaves it.
struct Vorgabenwaechter {
    ClassSchrift* element = nullptr;
    std::optional<QString> endtext;
    bool winkel = false;
    ~Vorgabenwaechter() {
        G.Farbvorgabe = -1;
        if (winkel) G.Winkelvorgabe = -1;
        if (element && endtext) element->Textstring = *endtext;
    }
};

int Rahmennummer(double Rahmenindex) {
    return int(AlsLong(Rahmenindex));
}

} // namespace

void ZedazoriTextZeichnen(double Rahmenindex) {
    Vorgabenwaechter waechter;
    waechter.winkel = true;
    G.Winkelvorgabe = -1;
    const Kalenderstand stand = KalenderstandAus(G);
    const Zellenliste zellen =
        ZedazoriTextZellen(G, stand, KalenderseiteBerechnen(G, stand), Rahmennummer(Rahmenindex));
    if (zellen.Element < 1) return;
    // The list does not grow while the page is drawn, so the reference stays valid.
    ClassSchrift& element = G.Schriftliste[size_t(zellen.Element)];
    waechter.element = &element;
    waechter.endtext = zellen.Elementtext;
    Zeichenflaeche* ziel = Zeichenziel();
    for (const Kalenderzelle& zelle : zellen.Zellen) {
        G.Arbeitsrahmen = zelle.Rahmen;
        element.Textstring = zelle.Text;
        G.Farbvorgabe = zelle.Farbvorgabe;
        G.Winkelvorgabe = zelle.Winkelvorgabe;
        if (ziel) SchriftZeichnen(*ziel, element, G.Arbeitsrahmen);
        G.Farbvorgabe = -1;
        G.Winkelvorgabe = -1;
    }
}

void ZedazoriRahmenZeichnen(double Rahmenindex) {
    Vorgabenwaechter waechter;
    const Kalenderstand stand = KalenderstandAus(G);
    const Zellenliste zellen =
        ZedazoriRahmenZellen(G, stand, KalenderseiteBerechnen(G, stand), Rahmennummer(Rahmenindex));
    if (zellen.Element < 1) return;
    const ClassLinie& element = G.Linienliste[size_t(zellen.Element)];
    Zeichenflaeche* ziel = Zeichenziel();
    for (const Kalenderzelle& zelle : zellen.Zellen) {
        G.Arbeitsrahmen = zelle.Rahmen;
        G.Farbvorgabe = zelle.Farbvorgabe;
        if (ziel) LinieZeichnen(*ziel, element, G.Arbeitsrahmen);
        G.Farbvorgabe = -1;
    }
}
