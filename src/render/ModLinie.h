#pragma once
// The line and shape drawer (module ModLinie): one line or shape element in its frame on one
// drawing surface, with stroke, fill, block or blended shadow and colour gradient; the geometry of
// the 18 shape kinds; and the shape-kind icons of the line dialog. Original field names of the
// element: Stärke, Füllung.
//
// Units: model lengths in tenths of a millimetre; offsets and the scale Massstab in twips (per
// tenth of a millimetre); figures in device pixels. Pi is 3.1415.

#include "model/ClassLinie.h"
#include "model/ClassRahmen.h"
#include "platform/Gdi.h"

#include <QPoint>
#include <cstdint>
#include <vector>

class Zeichenflaeche;

// Draws `Linie` in `Rahmen` on `Ziel` (any surface; the pass state of G chooses scale, pen and the
// printer's clip shift). Leaves the surface with FillStyle 1, FillColor 0, DrawStyle 0, DrawWidth 1
// and no clip. The element is never changed: a colour override applies to a working copy.
void LinieZeichnen(Zeichenflaeche& Ziel, const ClassLinie& Linie, const ClassRahmen& Rahmen);

// One pass of the figure with the pen and brush the caller selected.
void FormZeichnen(Zeichenflaeche& Ziel, const ClassLinie& Linie, const ClassRahmen& Rahmen, double VersatzX,
                  double VersatzY, double Massstab);

// The shape-kind icons of kinds 1 to 18 into Linienform[1] to [18] (slot 0 unused, null entries
// skipped), each in its box's own colour and pen width, without clearing.
void LinienformSymboleZeichnen(const std::vector<Zeichenflaeche*>& Linienform);

// --- The computations behind the drawer ---

// One GDI figure: Rectangle and Ellipse with two corners as given (left-top, right-bottom, maybe
// reversed), Polygon and Polyline with their points.
struct Formfigur {
    enum class Art { Rectangle, Polygon, Polyline, Ellipse };
    Art Typ = Art::Rectangle;
    std::vector<QPoint> Punkte;
    bool operator==(const Formfigur&) const = default;
};

// The figures of one pass of `Form` 1 to 18 (none for any other kind). A bar that would round to
// no thickness keeps one pixel.
std::vector<Formfigur> FormGeometrie(const ClassLinie& Linie, const ClassRahmen& Rahmen, double VersatzX,
                                     double VersatzY, double Massstab, double Zoomfaktor,
                                     double TwipsProPixelX, double TwipsProPixelY);

// The pen width of a kind, device pixels (at least 1).
int Stiftbreite(int16_t Form, int16_t Staerke, double Zoomfaktor, double TwipsProPixelX);

// One pass of the drawer: offset (twips) and colour.
struct Formpass {
    double VersatzX = 0;
    double VersatzY = 0;
    int32_t Farbe = 0;
    bool operator==(const Formpass&) const = default;
};

// The shadow passes in drawing order: one for a block shadow, N for a blended one, none when
// ShadowDeep is 0 or less.
std::vector<Formpass> LinienschattenPaesse(const ClassLinie& Linie, int N);

// The strip regions of the N + 1 gradient passes (device pixels) and their colours.
struct Verlaufsstreifen {
    Gdirechteck Region;
    int32_t Farbe = 0;
    bool operator==(const Verlaufsstreifen&) const = default;
};
std::vector<Verlaufsstreifen> LinienverlaufStreifen(const ClassLinie& Linie, const ClassRahmen& Rahmen,
                                                    double Massstab, double Zoomfaktor, double TwipsProPixelX,
                                                    double TwipsProPixelY, int N);

// The strokes of one shape-kind icon, in the icon boxes' twips.
struct Symbolstrich {
    enum class Art { Linie, Kasten, Kreis }; // Kreis: (X1, Y1) the centre, X2 the radius
    Art Typ = Art::Linie;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const Symbolstrich&) const = default;
};
std::vector<Symbolstrich> LinienformSymbol(int Form);
