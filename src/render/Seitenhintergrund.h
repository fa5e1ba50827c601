#pragma once
// What a page pass draws under the frames: the card background with its decorative design (on
// every target) and the screen aids, auxiliary areas and grid (on the canvas only). Lengths are
// tenths of a millimetre, drawn as value x Zoomfaktor x Einheitenfaktor twips.

#include "model/ClassEtikett.h"

#include <QString>
#include <vector>

class Zeichenflaeche;

// The card background of Etikett by its mode Farbueberlauf (1 colour, 2 gradient across, 3
// gradient down, 4 picture file while Muster > 0, 5 pattern picture), then its design; nothing at
// all for a mode of 0 or less. The picture covers the card: on paper at the card's own size
// whatever the print scale, on the canvas and the export picture at the pass's scale; a missing
// file draws nothing, silently. Leaves Arbeitsrahmen, Arbeitslinie or Arbeitsbild changed, as the
// page dialog's preview expects of a pass.
void SeitenhintergrundZeichnen(Zeichenflaeche& Ziel);

// The pieces the page dialog's preview (KartenHintergrundZeichnen) shares with the page:
// whether a sheet's background is a picture (mode 5, or mode 4 with a pattern number above 0);
bool IstBildhintergrund(const ClassEtikett& Etikett);
// the pattern picture of number `muster`, Programmordner & "daten\must" & n & ".jpg";
QString Musterdatei(int muster);
// the working image element of a picture background: Arbeitsbild names the pattern (mode 5) or
// the sheet's picture, every correction reset, its other fields as they are;
void HintergrundbildVorbereiten(const ClassEtikett& Etikett);
// the working line element of a colour background: Arbeitslinie is a filled rectangle without
// stroke or shadow in Farbe1, graded to Farbe2 across (mode 2) or down (mode 3), its other fields
// as they are.
void HintergrundfarbeVorbereiten(const ClassEtikett& Etikett);

// The margins of Seite, the address field and the fold and punch marks as filled boxes when
// Hilfsbereiche is on; then, on every screen pass, the canvas fore colour the grid is drawn in.
void HilfsbereicheZeichnen(Zeichenflaeche& Leinwand);

// One grid line in twips.
struct Rasterlinie {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const Rasterlinie&) const = default;
};
// The grid lines of a page of `breite` x `hoehe`, horizontal lines first: one every step from the
// first step on, none at 0, the last one on the page edge when the size is a multiple of the step.
// A step of 0 or less (after the zoom), or one that would need more than HoechsteRasterlinien
// lines, draws no lines in its direction.
constexpr double HoechsteRasterlinien = 100000;
std::vector<Rasterlinie> Rasterlinien(double breite, double hoehe, double schrittX, double schrittY,
                                      double zoomfaktor, double einheitenfaktor);

// The dotted grid when Rasteranzeige is exactly -1.
void RasterZeichnen(Zeichenflaeche& Leinwand);
