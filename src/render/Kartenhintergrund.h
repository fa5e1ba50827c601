#pragma once
// The card background: the preview of the page dialog's background tab (KartenHintergrundZeichnen)
// and the picture and pattern backgrounds of the page (HintergrundbildZeichnen), which the page
// renderer calls for modes 4 and 5. Original field name of the sheet record: Farbüberlauf.
//
// Background modes (Farbueberlauf): 0 none, 1 plain Farbe1, 2 gradient Farbe1 to Farbe2 left to
// right, 3 the same top to bottom, 4 the picture Bilddatei (only while Muster > 0), 5 the pattern
// picture "daten\must" & Muster & ".jpg" of the program folder.

#include "model/ClassEtikett.h"

#include <QString>
#include <functional>

class Lead;
class Zeichenflaeche;

#if __has_include("render/Designs.h")
#include "render/Designs.h"
#else
// The decorative design drawer: the design of `Etikett` over `Breite` x `Hoehe` (tenths of a
// millimetre, scaled by the pass's factors) with a design width of `Designbreite`.
void DesignZeichnen(Zeichenflaeche& Ziel, double Breite, double Hoehe, double Designbreite,
                    const ClassEtikett& Etikett);
#endif

// Draws the preview of G.Arbeitsetikett's background and design over the whole preview box
// `PicMuster` (the dialog's picture box, whatever the card's size), through the main window's
// imaging control unless another is given:
// - mode 0 clears the box; 1, 2, 3 (and a negative mode) fill it through the line drawer at scale
//   1 (a mode above 5 fills nothing);
// - modes 4 and 5 stretch the picture over the box without clearing it first: a missing file
//   leaves the earlier preview; the picture's corrections are reset in G.Arbeitsbild;
// - then, in every mode, a design set is drawn with lengths taken as twips over the box less 60
//   twips at the right and bottom, with twice Designbreite as its width.
// Leaves G.Arbeitsrahmen, G.Arbeitslinie and G.Arbeitsbild changed; Zoom, Zoomfaktor and
// Einheitenfaktor as they were. The dialog shows the box's picture after the call.
void KartenHintergrundZeichnen(Zeichenflaeche& PicMuster);
void KartenHintergrundZeichnen(Zeichenflaeche& PicMuster, Lead& Steuerung);

// The picture backgrounds of the page pass, for G.Etikett (mode 5, or mode 4 with Muster > 0):
// sets G.Arbeitsrahmen to the card (0, 0, card size, visible, "Bild"), resets the corrections of
// G.Arbeitsbild and names its file, and when the file exists loads it into the control and draws
// it over the card: on the printer at the card's size in twips whatever the print scale, on the
// canvas and the export picture at the pass's zoom. A missing file draws nothing, silently.
// Returns true for modes 4 and 5 (the background is this function's, drawn or not: mode 4 with
// Muster 0 has none), false for every other mode, which the caller fills with colour. The design
// stays the caller's.
bool HintergrundbildZeichnen(Zeichenflaeche& Ziel);
bool HintergrundbildZeichnen(Zeichenflaeche& Ziel, Lead& Steuerung);

// The picture file of a picture background: the pattern "daten\must" & Muster & ".jpg" in the
// program folder for mode 5, else the sheet's Bilddatei.
QString Hintergrundbilddatei(const ClassEtikett& Etikett);

// The design drawer the preview calls (tests put a recorder in its place); the previous one is
// returned. An empty function restores DesignZeichnen.
using Designzeichner = std::function<void(Zeichenflaeche& Ziel, double Breite, double Hoehe,
                                          double Designbreite, ClassEtikett& Etikett)>;
Designzeichner DesignzeichnerSetzen(Designzeichner zeichner);
