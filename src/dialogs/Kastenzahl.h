#pragma once
// Numbers in the text boxes of the dialogs: shown and read with "." whatever the locale, so that
// what a box shows is what it gives back.

#include <QString>
#include <cstdint>

// The leading number of a typed text (blanks skipped, an optional sign, digits and one decimal
// point; no number gives 0), with a decimal comma read as the point: "1,5" is 1.5.
double Kastenzahl(const QString& text);
// The same rounded to a whole number, halves to the even neighbour ("12.5" gives 12, "13.5" 14).
int32_t KastenGanzzahl(const QString& text);
// A number as a box shows it: "." as the point, a 0 before it, no leading blank ("1.5", "0.5", "100").
QString KastenText(double wert);
