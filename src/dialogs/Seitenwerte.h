#pragma once
// The values of the page dialog frmSeite as pure functions on the working records: the sheet
// boxes and their preset columns, the write-back into the first five presets, the grid spacing
// and export scale read on OK, and the card background and design choices. Original field names:
// Höhe, Farbüberlauf.

#include "model/ClassEtikett.h"
#include "model/ClassSeite.h"
#include "model/Tabelle.h"
#include "model/Wert.h"

#include <QString>
#include <optional>

// The eight sheet boxes of the card size tab in the order a preset fills them, each with the field
// it writes and its column in the preset table.
struct Blattkasten {
    const char* Name;         // object name of the box
    const char* Beschriftung; // caption beside it
    int Spalte;               // preset column 1 to 8
};
inline constexpr int Blattkastenzahl = 8;
const Blattkasten& Blattkastenart(int index); // 0 Seitelinks, 1 SeiteOben, 2 KartenBreite, ...

// The field of a preset column (1 to 8): 1 Breite, 2 Hoehe, 3 Anzahl_x, 4 Anzahl_y, 5 Abstand_x,
// 6 Abstand_y of the sheet, 7 Randlinks, 8 Randoben of the page.
void BlattfeldSetzen(ClassSeite& seite, ClassEtikett& etikett, int spalte, int32_t wert);
int32_t Blattfeld(const ClassSeite& seite, const ClassEtikett& etikett, int spalte);

// Presets 1 to 5 of the list take the user's edits back; "Vorgaben" (0) and the presets from 6 on
// never change.
bool VorgabeBeschreibbar(int listenindex);
// Stores a value a box or the round check box (column 9) has just set into the selected preset,
// when that preset takes edits back; true when it did.
bool VorgabeZurueckschreiben(Tabelle<Wert>& tabelle, int listenindex, int spalte, int32_t wert);

// The grid spacing typed into Textrasterx/Textrastery, read on OK: a number above 0, or none
// (the previous spacing stays, and the user is told).
std::optional<double> Rasterabstand(const QString& text);
// Paper a printer takes, in tenths of a millimetre a side: 10 mm (a small label roll) to 1200 mm
// (a wide-format roll); a page outside would vanish from the canvas or never print.
inline constexpr int32_t KleinstePapierseite = 100;
inline constexpr int32_t GroesstePapierseite = 12000;
bool PapiergroesseDruckbar(const ClassSeite& seite);
// Each margin from 0 to less than half the paper across (left, right) or down (top, bottom), so
// that some of the paper is left to print on from either side.
bool SeitenraenderDruckbar(const ClassSeite& seite);
// The first margin (left, right, top, bottom) that leaves too little paper, Keiner when none does.
enum class Seitenrand { Keiner, Links, Rechts, Oben, Unten };
Seitenrand UndruckbarerRand(const ClassSeite& seite);

// The export scale typed into TextExport, read on OK: at least 0.5.
double Exportmassstab(const QString& text);

// Background kinds 0 to 5 (option buttons optverlauf(0) to optverlauf(5)).
inline constexpr int Hintergrundarten = 6;
const char* Hintergrundartname(int art);
// optverlauf_Click: the kind; the pattern kind 5 also writes the path of the scroll bar's pattern
// into Bilddatei, the other kinds leave Bilddatei as it is.
void HintergrundartWaehlen(ClassEtikett& etikett, int art, int musternummer);
// HScroll1_Change: the pattern number (Bilddatei stays until the pattern kind is chosen again).
void MusterWaehlen(ClassEtikett& etikett, int musternummer);
QString Musterbeschriftung(int musternummer); // "Nr. 7"
// Slider1: Designbreite := ten times the slider value (1 to 30).
void DesignbreiteSetzen(ClassEtikett& etikett, int reglerwert);
int DesignbreiteRegler(const ClassEtikett& etikett); // Designbreite \ 10 within 1 to 30

// The sheet record as the dialog's controls leave it when they are loaded from a document: a
// design outside 0 to 13 and a pattern outside 1 to 50 are clamped before they select anything;
// the design size becomes ten times its slider value (85 becomes 80); only 1 means round labels;
// the pattern kind points Bilddatei at its pattern file.
void EtikettNormalisieren(ClassEtikett& etikett);
