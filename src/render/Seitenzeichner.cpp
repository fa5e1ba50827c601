#include "render/Seitenzeichner.h"

#include "calendar/modZedazori.h"
#include "render/Designs.h"
#include "render/ModLinie.h"
#include "render/RTFRahmen.h"
#include "render/modSchrift.h"

namespace {

Seitenzeichner Programmzeichner() {
    Seitenzeichner z;
    z.Schrift = &SchriftZeichnen;
    z.Linie = &LinieZeichnen;
    z.Bild = [](Zeichenflaeche& ziel, const ClassBild& bild, const Bildplatz& platz) {
        BildZeichnen(ziel, bild, platz);
    };
    z.RTF = &RTFRahmenZeichnen;
    z.Design = &DesignZeichnen;
    z.ZedazoriText = &ZedazoriTextZeichnen;
    z.ZedazoriRahmen = &ZedazoriRahmenZeichnen;
    return z;
}

Seitenzeichner& Tabelle() {
    static Seitenzeichner tabelle = Programmzeichner();
    return tabelle;
}

} // namespace

Seitenzeichner& Zeichner() {
    return Tabelle();
}

void ZeichnerZuruecksetzen() {
    Tabelle() = Programmzeichner();
}
