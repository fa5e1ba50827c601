#pragma once
// The drawers a page pass hands its elements to. The pass calls them through this table, not by
// name, so that a test can put a recorder in place of a drawer and see which frame and element
// went to which drawer, and in which order, whatever the drawer itself draws.

#include "model/ClassBild.h"
#include "model/ClassEtikett.h"
#include "model/ClassLinie.h"
#include "model/ClassRahmen.h"
#include "model/ClassSchrift.h"
#include "render/modBild.h"

#include <functional>

class Zeichenflaeche;

struct Seitenzeichner {
    // SchriftZeichnen, LinieZeichnen, BildZeichnen, RTFRahmenZeichnen, DesignZeichnen (the card
    // background's design, also in the page dialog's preview).
    std::function<void(Zeichenflaeche&, ClassSchrift&, const ClassRahmen&)> Schrift;
    std::function<void(Zeichenflaeche&, const ClassLinie&, const ClassRahmen&)> Linie;
    std::function<void(Zeichenflaeche&, const ClassBild&, const Bildplatz&)> Bild;
    std::function<void(const ClassRahmen&)> RTF;
    std::function<void(Zeichenflaeche&, double Breite, double Hoehe, double Designbreite,
                       const ClassEtikett&)>
        Design;
    // The calendar generator, by frame index (ZedazoriTextZeichnen, ZedazoriRahmenZeichnen); it
    // draws each design element once per calendar cell through the text and shape drawers.
    std::function<void(double)> ZedazoriText;
    std::function<void(double)> ZedazoriRahmen;
};

// The table every pass uses; it starts with the program's drawers.
Seitenzeichner& Zeichner();
// Puts the program's drawers back.
void ZeichnerZuruecksetzen();
