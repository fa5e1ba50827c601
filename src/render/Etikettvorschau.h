#pragma once
// The page dialog's preview of a sheet of cards or labels (procedure EtikettVorschauZeichnen of
// ModSeite): every card a red box, or a red disc for round labels, with a black rim, where the
// print run puts it (without the calibration). Lengths are 0.1 mm from the page's corner.

#include "model/ClassEtikett.h"
#include "model/ClassSeite.h"

#include <QImage>
#include <vector>

class QPainter;

struct Vorschauform {
    enum Art { Kasten, Kreis } art = Kasten;
    // Kasten: the corners (x1, y1) and (x2, y2); Kreis: the centre (x1, y1) and the radius r.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    bool operator==(const Vorschauform&) const = default;
};

// The shapes of the sheet row by row; none when a count is 0 or less.
std::vector<Vorschauform> EtikettVorschau(const ClassSeite& seite, const ClassEtikett& etikett);

// Draws the preview onto a painter whose device shows the page at `pixelProZehntelmm`: the
// page white, the shapes red with a black rim. A shape beyond the device is cut off by it.
void EtikettVorschauZeichnen(QPainter& maler, const ClassSeite& seite, const ClassEtikett& etikett,
                             double pixelProZehntelmm);

// The dialog's form, on Arbeitsseite and Arbeitsetikett: a picture of the page at the scale.
QImage EtikettVorschauZeichnen(double pixelProZehntelmm);
