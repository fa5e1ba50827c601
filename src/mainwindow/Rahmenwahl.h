#pragma once
// The selection on the canvas without widgets: where the marker lies, which frame a click picks,
// and which text-toolbar controls the current frame's element type allows.

#include "render/Leinwand.h"

#include <QString>
#include <optional>

// The marker over frame `rahmen` at the current zoom: (Zoom / 100) x value x 5.67 twips.
// Empty when `rahmen` names no frame of the list.
std::optional<Markerrechteck> MarkerFuerRahmen(double rahmen);

// The next visible frame after the current one (wrapping round to frame 1) whose inside holds the
// canvas point (x, y) in twips; edges do not count and the current frame is never tested.
// 0 when no other frame lies under the point.
int NaechsterRahmenUnterPunkt(float x, float y);

// Makes frame k current together with its element of the type it holds. Returns the element
// index of a text frame, else 0.
int RahmenAktivieren(int k);

// What the text format toolbar offers for an element type, and the property button's look.
struct Textleistenzustand {
    bool Schriftfelder = false; // Combo1, Combo3
    bool Textknoepfe = false;   // buttons 2 to 10 and 14
    bool Farbknoepfe = false;   // buttons 12 ("farbe") and 13 ("schatten")
    QString EigenschaftBild;    // empty: the button keeps its look
    QString EigenschaftText;
};
Textleistenzustand TextleisteFuer(const QString& objekttyp);
