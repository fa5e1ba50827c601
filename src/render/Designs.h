#pragma once
// The decorative designs of a card (DesignZeichnen): 13 fixed sets of figures (bands, blocks,
// notches, a zigzag edge, an ellipse, corner triangles) filled and outlined in the design colour
// Farbe3, laid out from three lengths: card width, card height and design width.

#include "model/ClassEtikett.h"

#include <QPoint>
#include <vector>

class Zeichenflaeche;

// One figure in device pixels: a rectangle or an ellipse by (left, top) and (right, bottom), or a
// polygon by its corners in order (it closes itself).
struct Designfigur {
    enum class Art { Rechteck, Ellipse, Polygon };
    Art Typ = Art::Rechteck;
    std::vector<QPoint> Punkte;
    bool operator==(const Designfigur&) const = default;
};

// The figures of `design` 1 to 13 in drawing order (none for any other value), from the card
// width B, height H and design width D in twips; each x is divided by tppX and each y by tppY and
// rounded half to even.
std::vector<Designfigur> DesignFiguren(int design, double B, double H, double D, double tppX, double tppY);

// Draws design `Etikett.Design` in `Etikett.Farbe3` on `Ziel`. Breite, Hoehe and Designbreite are
// tenths of a millimetre; they are scaled by Einheitenfaktor and Zoomfaktor, and the twips turned
// into pixels by TwipsProPixelX/Y of the pass. Leaves the surface with ForeColor and FillColor
// Farbe3, FillStyle solid and DrawStyle solid, also when the design draws nothing.
void DesignZeichnen(Zeichenflaeche& Ziel, double Breite, double Hoehe, double Designbreite,
                    const ClassEtikett& Etikett);
