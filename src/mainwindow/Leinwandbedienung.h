#pragma once
// The mouse on the page canvas without widgets: the hover zones of the selection marker with their
// pointers, the rubber band of a move, resize or new frame, and what a drop makes of the marker.
// All coordinates are canvas twips.

#include "render/Leinwand.h"

// Drag modes: 1 top-left corner, 2 top edge, 3 top-right corner, 4 right edge, 5 bottom-right
// corner, 6 bottom edge, 7 bottom-left corner, 8 left edge, 10 move; 0 none.
// Pointers: 1 arrow, 6 diagonal NE-SW, 7 vertical, 8 diagonal NW-SE, 9 horizontal, 15 move.
struct Hoverzone {
    int Ziehmodus = 0;
    int Zeiger = 1;
    bool operator==(const Hoverzone&) const = default;
};

// The zone under (x, y) over the marker `m`. Outside the marker, over an anchored frame or while an
// insertion is under way there is none (arrow). The handle bands are 80 twips wide, the left edge's
// 20; where they overlap on a small marker the order of the rules decides.
Hoverzone HoverzoneBestimmen(const Markerrechteck& m, float x, float y, bool verankert,
                             double bearbeitungsmodus);

// The rubber band: left, top, right, bottom.
struct Gummiband {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Gummiband&) const = default;
};

Gummiband BandAusMarker(const Markerrechteck& m);

// The band after a mouse step of dx, dy in drag mode `ziehmodus`: the edges of the zone move.
Gummiband BandZiehen(Gummiband b, int ziehmodus, double dx, double dy);

// The smallest frame a drag leaves or a new frame gets, in twips.
constexpr float Mindestgroesse = 100;

// The marker a drop leaves: the band's upper left corner, its size at least 100 twips; a
// proportional frame takes its height from the width and the aspect at mouse-down, when that
// aspect exists (`verhaeltnis` > 0 and finite).
Markerrechteck BandAblegen(const Gummiband& b, bool proportional, double verhaeltnis);

// Marker width / height at mouse-down; 1 for a marker without height (no aspect to keep).
double Seitenverhaeltnis(const Markerrechteck& m);

// A new frame drawn from the press point (startX, startY) to (x, y): it grows only to the right
// and downward, and never below 100 x 100 twips.
Markerrechteck NeuerRahmenMarker(float startX, float startY, double x, double y);

// A canvas value in tenths of a millimetre, rounded down, as the status bar shows it.
long Statuswert(double twips, double zoom, double einheitenfaktor);
