#pragma once
// The screen placeholder of the letterhead's RTF block: a light yellow box with a grey note, drawn
// on the canvas G.PictureSeite only (never on paper or in the exported picture).

#include "model/ClassRahmen.h"

// Draws the placeholder of `Rahmen` on the canvas at the pass's scale; nothing without a canvas.
// The canvas keeps "Arial" 10 points, the grey fore colour and the transparent text background.
void RTFRahmenZeichnen(const ClassRahmen& Rahmen);
