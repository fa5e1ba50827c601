#pragma once
// The rules of the line and shape dialog frmlinie that need no window.

#include "model/ClassLinie.h"

#include <QString>

// The working copy as the dialog's controls leave it when it opens: the fill flag -1 or 0, the
// gradient mode 0, 1 or 2, the shadow angle in 0 ... 359 (above: 0; a negative one from a file
// modulo 360). The stroke width stays as it is, also below the slider's 2 (a new element has 1)
// until the user moves the slider; so do a shape kind outside 1 ... 18, which highlights no
// picture, and the shadow depth, a length in tenths of a millimetre that may lie beyond the
// slider's 0 ... 100.
ClassLinie LiniendialogNormalisieren(const ClassLinie& element);

// The shape picture (1 to 18) that shows kind `form`; 0 for none.
int Formbild(int form);

// The tool tip and accessible name of shape picture i (1 to 18).
QString Formname(int i);
