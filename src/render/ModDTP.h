#pragma once
// The page renderer (module ModDTP): draws the whole page from the shared state onto the target
// that the pass state chooses (screen canvas, export picture or printer).
//
// A pass, in this order: hourglass pointer; the week start of the week calendar (screen passes);
// Zoomfaktor; the target made ready (canvas cleared, export picture sized, printer origin moved by
// DruckversatzX/Y); card background and design; auxiliary areas and grid (screen); data fields 21
// to 30 into their texts; the frames by z with their outlines; cut frame and marks (printing);
// round label outline and selection handles (canvas); the pointer back (cross while an insert
// waits for its placement, else the default).

#include "model/modinit.h"

#include <QString>

// Redraws the page. Callers that must not draw while Zeichensperre is set test it themselves.
// A call made while a pass runs (from a drawer, or from a window event during the messages that
// follow a pass) is not nested: it is queued and runs once the running pass is over, when that pass
// left the screen state; else the next screen pass serves it. Errors met while drawing (a picture
// that cannot be read) are shown after the pass through Dienste::Meldung, one message per file; a
// file that failed the same way in the pass before is not reported again, so that a redraw does
// not bring the same message back. After a pass that is not a print pass the main view is told to
// show the canvas (Hauptansicht::Neuzeichnen). The pointer is put back on every way out.
void SeiteZeichnen();

// How many passes have run since start (lets tests see whether a command redrew).
long SeiteZeichnenZaehler();

// Reports an error met while drawing. During a pass it is kept and shown after the pass; outside
// a pass it is shown at once. `datei` is the file concerned, or empty.
void Zeichenfehler(const QString& datei, const QString& text);

// The scale of a pass: Zoom / 100; 1 while printing; Druckskalierung / 100 while printing in the
// calendar edition; Exportfaktor while exporting (also while printing).
double PassZoomfaktor(const Programmzustand& z);

// Why an export pass cannot make its picture (Exportfaktor 0 or less, a card without size, a
// picture too large to hold), as a message for the user; "" when it can. `twipsProPixel` is the
// export picture's resolution.
QString ExportbildPruefen(const Programmzustand& z, double twipsProPixel = 15);
