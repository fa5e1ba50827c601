#pragma once
// The text drawer (module modSchrift): one text element in its frame on one drawing surface, with
// its placeholders filled, turned by its angle, with block or blended shadow and colour gradient;
// and the rotation helpers of turned text. The pure steps are exposed for the tests and for the
// callers that need the same numbers.
//
// Units: model lengths in tenths of a millimetre; W and H (the text's extent) in twips at the
// scale of the pass; angles in whole degrees, counter-clockwise, y axis down; pi is 3.1415.

#include "model/ClassRahmen.h"
#include "model/ClassSchrift.h"
#include "platform/Gdi.h"

#include <QDateTime>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Zeichenflaeche;

// Draws `Textelement` in `Textrahmen` once on `Ziel`, a picture surface or the printer surface
// (told apart by Ziel.IstDrucker()). Reads the pass state of G (Zoomfaktor, Einheitenfaktor,
// TwipsProPixelX/Y, Vorschaumodus, Druckmodus, GDIDruck, Seriennummer, Farbvorgabe,
// Winkelvorgabe, Verlaufsschritte, RegionversatzX/Y, Text1). Leaves behind: Zoomfaktor 1 after a
// preview; "Arial" and 20 in an element without a font name; Winkelvorgabe -1 after an angle
// override; the element's character spacing on the surface. The element's Color1 and Angle are
// never changed, whatever override applies.
void SchriftZeichnen(Zeichenflaeche& Ziel, ClassSchrift& Textelement, const ClassRahmen& Textrahmen);

// The rotation helpers. DrehversatzX/Y: the shift (tenths of a millimetre at the scale at which w
// and h were measured, in twips) that keeps a turned text centred where the upright text was.
// The intermediate rounding is wide enough for any zoom. PunktDrehen: the point (x, y) turned by
// Winkel; the x coordinate when Achse is "x", else the y coordinate.
int32_t DrehversatzX(double w, double h, int32_t Winkel);
int32_t DrehversatzY(double w, double h, int32_t Winkel);
double PunktDrehen(double x, double y, int32_t Winkel, const QString& Achse);

// --- The steps of one call, as pure functions ---

// An angle in whole degrees taken into 0 to 359.
int32_t WinkelNormal(double winkel);

// The placeholders in their order: the first "#Datum" by the date ("dd.MM.yyyy"), the first
// "#Zeit" by the time ("HH:mm"), the first "#Seriennummer" by the serial number as plain number
// text without its blank, then up to 99 "#Feld"nn by data field nn (1 to 30) of `felder`; a "#Feld"
// whose two characters select no field is cut out and replaced by the empty text.
QString PlatzhalterErsetzen(const QString& text, const QDateTime& jetzt, double seriennummer,
                            const std::array<QString, 31>& felder);

// The point size of an element: its FontSize as a number, 10 when it is not one.
double Schriftgrad(const ClassSchrift& element);

// The logical font of an element at a scale on a surface of `logpixelsy` dots per inch.
LogFont SchriftBeschreiben(const ClassSchrift& element, int32_t winkel, double zoomfaktor, int logpixelsy,
                           uint8_t zeichensatz);

// The start point (px, py), whole tenths of a millimetre, of a text of extent W x H twips in its
// frame: alignment by the angle, in a preview centred, then the rotation offsets.
struct Textstart {
    double px = 0;
    double py = 0;
    bool operator==(const Textstart&) const = default;
};
Textstart StartpunktBerechnen(int16_t AusrichtungH, int16_t AusrichtungV, int32_t winkel,
                              const ClassRahmen& rahmen, double W, double H, double zoomfaktor,
                              double einheitenfaktor, bool vorschau);

// One text output: position in twips and colour.
struct Textausgabe {
    double X = 0;
    double Y = 0;
    int32_t Farbe = 0;
    bool operator==(const Textausgabe&) const = default;
};

// A blend step: each channel von + i x (nach - von) / N in 32-bit floats, rounded half to even.
int32_t Mischfarbe(int32_t von, int32_t nach, int i, int N);

// The shadow copies in drawing order (one for a block shadow, N for a blended one; none when
// ShadowDeep is 0 or less).
std::vector<Textausgabe> TextschattenKopien(const ClassSchrift& element, int32_t winkel, double px, double py,
                                            double H, double zoomfaktor, double einheitenfaktor, int N);

// The clip boxes of the gradient strips, device pixels: box i (0 to N) is a rectangle
// (Punkte = left-top, right-bottom) or a turned box (Punkte = four corners); output i (1 to N) in
// Farben[i - 1] paints box i - 1 from its start to the far end, and box N is where the last box
// would move to. The drawer writes output i through what box i leaves of box i - 1 (output N
// through box N - 1 whole): the same pixels, each strip only its band.
struct Verlaufsbox {
    bool Rechteck = true;
    std::vector<QPoint> Punkte;
    bool operator==(const Verlaufsbox&) const = default;
};
struct Textverlauf {
    std::vector<Verlaufsbox> Boxen;
    std::vector<int32_t> Farben;
};
Textverlauf TextverlaufBerechnen(int32_t winkel, int16_t ColorCircle, double x0, double y0, double W,
                                 double H, double iw, double twipsProPixelX, double twipsProPixelY,
                                 int32_t Color1, int32_t Color2, int N);
