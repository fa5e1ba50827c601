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
#include "render/Zeichenfehler.h"

#include <QSizeF>
#include <QString>

// Redraws the page. Callers that must not draw while Zeichensperre is set test it themselves.
// A call made while a pass runs (from a drawer, or from a window event during the messages that
// follow a pass) is not nested: it is queued and runs once the running pass is over, when that pass
// left the screen state; else the next screen pass serves it. A pass holds a collection of the
// errors met while drawing (Zeichenfehler: a picture that cannot be read): they are shown after
// the pass, one message per file, and a file's failure only once. After a pass that is not a
// print pass the main view is told to show the canvas (Hauptansicht::Neuzeichnen). The pointer is
// put back on every way out.
void SeiteZeichnen();

// A new selection on the screen canvas without a page pass: the old selection marks are taken
// away (the pixels the last screen pass left under them put back) and the marks drawn around the
// current marker, then the main view shows the canvas. False when that cannot be done (no screen
// pass since the page last changed size or part, an export pass since, a pass running, an
// insertion under way): the caller draws the page.
bool AuswahlmarkenVersetzen();

// How many passes have run since start (lets tests see whether a command redrew).
long SeiteZeichnenZaehler();

// The scale of a pass: Zoom / 100; 1 while printing; Druckskalierung / 100 while printing in the
// calendar edition; Exportfaktor while exporting (also while printing).
double PassZoomfaktor(const Programmzustand& z);

// The area an export pass draws, in tenths of a millimetre: the page `Seite` in the calendar and
// letterhead editions (as the canvas shows it), one card of `Etikett` in the others.
QSizeF Exportgroesse(const Programmzustand& z);

// The export picture of an area `groesse` (tenths of a millimetre) at `exportfaktor`, in pixels of
// `twipsProPixel`; Haltbar when the program can hold it (at most 32,000 pixels a side and 100
// million pixels in all).
struct Exportpixel {
    double Breite = 0;
    double Hoehe = 0;
    bool Haltbar() const;
};
Exportpixel ExportpixelFuer(QSizeF groesse, double einheitenfaktor, double exportfaktor,
                            double twipsProPixel = 15);

// Why an export pass cannot make its picture (Exportfaktor 0 or less, a page or card without size, a
// picture too large to hold), as a message for the user; "" when it can. `twipsProPixel` is the
// export picture's resolution.
QString ExportbildPruefen(const Programmzustand& z, double twipsProPixel = 15);
