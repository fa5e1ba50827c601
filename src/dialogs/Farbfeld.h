#pragma once
// A colour swatch: a label that shows a colour as its back colour. The legacy colour value (RGB
// with red in the low byte) stays readable as the property "BackColor" for whoever asks.

#include <cstdint>

class QEvent;
class QLabel;

void FarbfeldFaerben(QLabel* feld, int32_t farbe);

// Whether an event on a swatch chooses it: a release of the left button, or Space or Enter.
bool FarbfeldGewaehlt(const QEvent* e);
