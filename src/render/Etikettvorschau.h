#pragma once
// The page dialog's preview of a sheet of cards or labels (procedure EtikettVorschauZeichnen of
// ModSeite): every card a red box, or a red disc for round labels, with a black rim, where the
// print run puts it (without the calibration). Lengths are 0.1 mm from the page's corner.

#include "model/ClassEtikett.h"
#include "model/ClassSeite.h"

#include <vector>

class Zeichenflaeche;

struct Vorschauform {
    enum Art { Kasten, Kreis } art = Kasten;
    // Kasten: the corners (x1, y1) and (x2, y2); Kreis: the centre (x1, y1) and the radius r.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    bool operator==(const Vorschauform&) const = default;
};

// The shapes of the sheet row by row; none when a count is 0 or less.
std::vector<Vorschauform> EtikettVorschau(const ClassSeite& seite, const ClassEtikett& etikett);

// Draws the preview on the dialog's preview box Picture1, which the dialog sizes to the page in
// twips, so that one twip stands for a tenth of a millimetre: the box cleared (its white is the
// page), then the shapes; a shape beyond the box is cut off by it. The box's fill colour and
// style are black and transparent afterwards.
void EtikettVorschauZeichnen(Zeichenflaeche& Picture1, const ClassSeite& seite, const ClassEtikett& etikett);

// The dialog's form, on the working records Arbeitsseite and Arbeitsetikett.
void EtikettVorschauZeichnen(Zeichenflaeche& Picture1);
