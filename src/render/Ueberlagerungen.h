#pragma once
// The marks a page pass lays over the page contents: the outline of every visible frame, the cut
// frame and cut marks of a printed card, the outline of round labels and the selection handles.
// The screen marks go on the canvas G.PictureSeite whatever the pass's target (an export pass
// marks the canvas too); the cut frame and marks go on the printer. Nothing in the model changes.

#include "model/ClassRahmen.h"

#include <QPoint>
#include <QRect>
#include <vector>

class Zeichenflaeche;

// The outline of one frame on the canvas, after each frame slot of each z level: only on screen
// and export passes with Rahmenanzeige on, only for a visible frame, in the canvas's drawing width.
void RahmenumrissZeichnen(const ClassRahmen& Rahmen);

// Whether a print pass draws the cut frame (`schalter` = Etikett.Schnittrahmen) or the cut marks
// (Etikett.Schnittmarken): in the label and card editions and the pocket calendar, while printing.
bool SchnittzeichenFaellig(int32_t schalter);

// The cut frame around the card as five corners, and the eight cut marks as GDI rectangles
// (left, top, right, bottom), in device pixels from the card's top left corner; B and H are the
// card size in tenths of a millimetre.
std::vector<QPoint> Schnittrahmenpunkte(double B, double H, double einheitenfaktor, double tppX, double tppY);
struct Gdikasten {
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    bool operator==(const Gdikasten&) const = default;
};
std::vector<Gdikasten> Schnittmarken(double B, double H, double einheitenfaktor, double tppX, double tppY);

// Step 9 on the printer: the dotted cut frame and the filled cut marks, each when switched on.
void SchnittzeichenZeichnen(Zeichenflaeche& Drucker);

// Step 10 on the canvas: the circle of round labels (label edition, Etikett.Form 1), fitted to the
// canvas.
void RundesEtikettZeichnen(Zeichenflaeche& Leinwand);

// Step 11 on the canvas: four 80-twip squares at the corners of the selection marker and its
// outline; light grey for an anchored current frame, dark grey for a free one. Nothing when the
// current frame AktRahmen does not exist.
void AnfasserZeichnen(Zeichenflaeche& Leinwand);
