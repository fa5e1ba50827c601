#pragma once
// The preview of the card background on the page dialog's background tab
// (KartenHintergrundZeichnen). It draws the kinds of background the page draws on the card
// (Seitenhintergrund), through the same pieces and drawers, but over the whole preview box
// whatever the card's size. Original field name of the sheet record: Farbüberlauf.
//
// Background modes (Farbueberlauf): 0 none, 1 plain Farbe1, 2 gradient Farbe1 to Farbe2 left to
// right, 3 the same top to bottom, 4 the picture Bilddatei (only while Muster > 0), 5 the pattern
// picture "daten\must" & Muster & ".jpg" of the program folder.

class Lead;
class Zeichenflaeche;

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
