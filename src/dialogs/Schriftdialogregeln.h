#pragma once
// The rules of the text element dialog frmSchrift that need no window: how a loaded element is
// normalised for its controls, how typed values are corrected, the style names, the shadow compass
// and OK's rotation rule. The shadow compass and the typed shadow angle serve the line dialog too.

#include "model/ClassSchrift.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

// The size list Combo3: "8", "10", ... "72".
QStringList Schriftgroessen();
// The style list Combo2 in its order (index 0 to 3).
QStringList Schriftstile();

// The style box's text as Bold and Italic: "Fett" (-1, 0), "Standard" (0, 0), "Kursiv" (0, -1), any
// other text, "Kursiv Fett" among them, (-1, -1).
std::pair<int16_t, int16_t> StilAusText(const QString& text);
// The style box's index for an element: 3 bold italic, 1 bold, 2 italic, 0 standard.
int Stilindex(int16_t bold, int16_t italic);

// The element's size as the size box shows it: the list entry equal in value, or the typed text; a
// typed size below 4 (a text without a number included) becomes 4.
struct Groessenwahl {
    int Listenindex = -1; // -1: typed
    QString Text;
    double Punkte = 4;
};
Groessenwahl GroesseFuer(const Wert& fontsize);
struct Zahlbereich;
// What the size boxes of the dialog and the toolbar take: 4 points (below, the program draws no
// text) to 3400 (about the largest paper, 1200 mm: no letter is taller than a page).
const Zahlbereich& Schriftgroessenbereich();
// A size typed into the size box: its leading number, with "." or "," as the decimal sign, at
// least 4.
double GetippteGroesse(const QString& text);
// A size as the size boxes show it: with the German decimal comma ("7,5") under every locale.
QString Groessenanzeige(double punkte);

// A rotation typed into the angle box (digits only): above 360 the box shows "0".
struct Korrektur {
    QString Text;     // what the box shows afterwards
    int16_t Wert = 0; // the field's value
};
Korrektur GetippterWinkel(const QString& text);
// A spacing typed into the spacing box: clamped to -5 ... 15 in the box.
Korrektur GetippterAbstand(const QString& text);
// A shadow angle typed into the shadow angle box: above 359 the box shows "0".
Korrektur GetippterSchattenwinkel(const QString& text);

// The shadow compass: the angle of direction picture i (1 to 8, 1 top middle, clockwise) and the
// picture of the largest multiple of 45 that does not exceed an angle (negative angles: 3).
int16_t Schattenrichtungswinkel(int bild);
int Schattenrichtungsbild(int winkel);

// An angle read from a file into the range the controls show: a negative one taken modulo 360.
int16_t WinkelAusDatei(int16_t winkel);

// The working copy as the dialog's controls leave it when it opens: the alignments and the
// gradient mode 0, 1 or 2, the flags -1 or 0, the angle in 0 ... 360 (above 360: 0), the spacing in
// -5 ... 15, the shadow angle in 0 ... 359 (above: 0), the shadow depth in 0 ... 100, the style as
// the style box shows it, the size as the size box shows it, the font name kept (a font that is not
// installed stays the element's font). The text becomes the preview's sample word "Muster".
ClassSchrift SchriftdialogNormalisieren(const ClassSchrift& element);

// OK: a freely turned text (an angle of 1 or more that is none of 90, 180, 270) is always centred.
void DrehregelAnwenden(ClassSchrift& element);
