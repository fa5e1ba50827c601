#include "calendar/Standarddesigns.h"

#include "files/Dokumentdatei.h"
#include "model/Zahlen.h"
#include "model/modinit.h"

#include <QDir>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The shipped A4 page, tenths of a millimetre.
constexpr double Seitenbreite = 2100;
constexpr double Seitenhoehe = 2970;

// Colour roles of a design; each variant gives them its own colours.
enum class Ton { Keiner, Akzent, Akzent2, Signal, Hell, Linie, Text, Gedaempft, Weiss, Sonntag };

struct Stil {
    QString schrift;      // day texts
    QString titelschrift; // month names and title
    int32_t akzent, akzent2, signal, hell, linie, text, gedaempft, sonntag;

    int32_t Farbe(Ton t) const {
        switch (t) {
        case Ton::Akzent:
            return akzent;
        case Ton::Akzent2:
            return akzent2;
        case Ton::Signal:
            return signal;
        case Ton::Hell:
            return hell;
        case Ton::Linie:
            return linie;
        case Ton::Text:
            return text;
        case Ton::Gedaempft:
            return gedaempft;
        case Ton::Sonntag:
            return sonntag;
        case Ton::Weiss:
        case Ton::Keiner:
            break;
        }
        return FarbeBilden(255, 255, 255);
    }
};

// Variant 1: clear sans-serif on navy and steel blue. Variant 2: serif on warm brown and cream.
const Stil Klar{QStringLiteral("Arial"),    QStringLiteral("Arial"),   FarbeBilden(28, 54, 92),
                FarbeBilden(58, 110, 170),  FarbeBilden(232, 128, 40), FarbeBilden(234, 241, 249),
                FarbeBilden(170, 186, 204), FarbeBilden(34, 38, 46),   FarbeBilden(112, 124, 140),
                FarbeBilden(252, 235, 235)};
const Stil Warm{QStringLiteral("Times New Roman"), QStringLiteral("Georgia"), FarbeBilden(110, 44, 30),
                FarbeBilden(176, 104, 52),         FarbeBilden(74, 120, 70),  FarbeBilden(249, 242, 230),
                FarbeBilden(214, 196, 170),        FarbeBilden(52, 40, 32),   FarbeBilden(140, 118, 96),
                FarbeBilden(250, 230, 222)};

// One text design element and its frame.
struct Textzeile {
    int element = 0;
    double x = 0, y = 0, b = 0, h = 0;
    int punkte = 10;
    Ton farbe = Ton::Text;
    int16_t ausH = 0, ausV = 0; // 0 left/top, 1 centre, 2 right/bottom
    bool fett = false, kursiv = false, titel = false, sichtbar = true;
    int16_t winkel = 0;
    QString muster; // the text the element holds until the first redraw

    Textzeile Fett() const {
        Textzeile t = *this;
        t.fett = true;
        return t;
    }
    Textzeile Kursiv() const {
        Textzeile t = *this;
        t.kursiv = true;
        return t;
    }
    Textzeile Titel() const {
        Textzeile t = *this;
        t.titel = true;
        return t;
    }
    Textzeile Winkel(int16_t w) const {
        Textzeile t = *this;
        t.winkel = w;
        return t;
    }
    Textzeile Aus() const {
        Textzeile t = *this;
        t.sichtbar = false;
        return t;
    }
    Textzeile Muster(const QString& m) const {
        Textzeile t = *this;
        t.muster = m;
        return t;
    }
};

Textzeile T(int element, double x, double y, double b, double h, int punkte, Ton farbe, int16_t ausH,
            int16_t ausV) {
    Textzeile t;
    t.element = element;
    t.x = x;
    t.y = y;
    t.b = b;
    t.h = h;
    t.punkte = punkte;
    t.farbe = farbe;
    t.ausH = ausH;
    t.ausV = ausV;
    return t;
}

// One line/shape element and its frame. A fill colour fills the shape; a second fill colour makes
// it a gradient from top to bottom.
struct Formzeile {
    int element = 0;
    double x = 0, y = 0, b = 0, h = 0;
    int16_t form = 16; // rectangle
    int16_t staerke = 0;
    Ton rand = Ton::Linie;
    Ton fuellung = Ton::Keiner;
    Ton verlauf = Ton::Keiner;
    bool sichtbar = true;

    Formzeile Form(int16_t f, int16_t s = 0) const {
        Formzeile z = *this;
        z.form = f;
        z.staerke = s;
        return z;
    }
    Formzeile Rand(Ton t, int16_t s = 0) const {
        Formzeile z = *this;
        z.rand = t;
        z.staerke = s;
        return z;
    }
    Formzeile Fuellung(Ton t) const {
        Formzeile z = *this;
        z.fuellung = t;
        if (z.rand == Ton::Linie) z.rand = t;
        return z;
    }
    Formzeile Verlauf(Ton t) const {
        Formzeile z = *this;
        z.verlauf = t;
        return z;
    }
    Formzeile Aus() const {
        Formzeile z = *this;
        z.sichtbar = false;
        return z;
    }
};

Formzeile F(int element, double x, double y, double b, double h) {
    Formzeile f;
    f.element = element;
    f.x = x;
    f.y = y;
    f.b = b;
    f.h = h;
    return f;
}

struct Bildzeile {
    double x = 0, y = 0, b = 0, h = 0;
};

struct Entwurf {
    std::vector<Textzeile> texte;
    std::vector<Formzeile> formen;
    std::optional<Bildzeile> bild;
};

// ---- The designs, one function per type. Positions are those of the first cell; the generator
// steps the cells from there (see the comments for the steps each type takes). ----

// Month picture with the month name, then a Monday-first grid of 7 x 6 cells stepped by frame 38.
Entwurf Monat1(bool v2) {
    Entwurf e;
    const double x0 = 154, b = 1792, zb = 256; // 7 columns
    const double y0 = 1440, zh = 225;          // 6 rows
    const double by = v2 ? 340 : 140, bh = v2 ? 1000 : 1195;
    e.bild = Bildzeile{x0, by, b, bh};
    if (v2) {
        e.formen.push_back(F(1, x0, by, b, bh).Fuellung(Ton::Hell).Rand(Ton::Linie));
        e.formen.push_back(F(2, x0, 300, b, 16).Form(1, 2).Rand(Ton::Akzent2, 2));
        // The month name and the title share the top line, each in a box of its own.
        e.texte.push_back(T(2, x0, 110, b - 840, 180, 44, Ton::Akzent, 0, 2).Titel().Muster("Januar"));
        e.texte.push_back(T(1, x0 + b - 800, 130, 800, 150, 28, Ton::Akzent2, 2, 2).Titel());
    } else {
        e.formen.push_back(F(1, x0, by, b, bh).Fuellung(Ton::Akzent2).Verlauf(Ton::Akzent));
        e.formen.push_back(F(2, x0, by + bh, b, 14).Fuellung(Ton::Signal));
        e.texte.push_back(
            T(2, x0 + 60, by + bh - 230, 1100, 190, 48, Ton::Weiss, 0, 2).Fett().Titel().Muster("Januar"));
        e.texte.push_back(T(1, x0 + b - 1060, by + 40, 1000, 120, 24, Ton::Weiss, 2, 0).Titel());
    }
    e.texte.push_back(T(8, x0, by + bh + 22, b, 50, 8, Ton::Gedaempft, 2, 0).Kursiv());
    e.formen.push_back(F(3, x0, y0 - 60, b, 50).Aus());
    if (v2) {
        // Cream tiles with white gaps; a day's background colour fills the whole tile.
        e.formen.push_back(F(4, x0, y0, zb, zh).Fuellung(Ton::Hell).Rand(Ton::Weiss, 3));
        e.formen.push_back(F(5, x0, y0, zb, zh).Rand(Ton::Weiss, 3));
    } else {
        e.formen.push_back(F(4, x0, y0, zb, zh));
        e.formen.push_back(F(5, x0, y0, zb, zh));
    }
    e.formen.push_back(F(6, x0, y0, zb, 4).Form(1).Aus());
    e.formen.push_back(F(7, x0, y0, 7 * zb, 6 * zh).Aus());
    e.texte.push_back(T(3, x0 + 14, y0 + 8, 150, 90, 22, Ton::Text, 0, 0).Fett().Muster("1"));
    e.texte.push_back(T(4, x0 + 146, y0 + 18, 96, 50, 10, Ton::Gedaempft, 2, 0).Muster("Mo"));
    // The appointment text fills the cell below the day number upwards from the bottom: three lines.
    e.texte.push_back(T(5, x0 + 12, y0 + 100, 236, 115, 8, Ton::Text, 0, 2));
    e.texte.push_back(T(6, x0 - 76, y0 + 18, 62, 45, 8, Ton::Gedaempft, 2, 0));
    e.texte.push_back(T(7, x0, 2830, b, 60, 9, Ton::Gedaempft, 1, 1));
    return e;
}

// Month picture, then one row per day stepped by frame 38's height / 31.
Entwurf Monat2(bool v2) {
    Entwurf e;
    const double x0 = 154, b = 1792;
    const double y0 = 1230, zh = 50; // 31 rows
    const double by = v2 ? 330 : 140, bh = v2 ? 800 : 1000;
    e.bild = Bildzeile{x0, by, b, bh};
    if (v2) {
        e.formen.push_back(F(1, x0, by, b, bh).Fuellung(Ton::Hell).Rand(Ton::Linie));
        e.formen.push_back(F(2, x0, 292, b, 16).Form(1, 2).Rand(Ton::Akzent2, 2));
        e.texte.push_back(T(2, x0, 100, b - 840, 180, 44, Ton::Akzent, 0, 2).Titel().Muster("Januar"));
        e.texte.push_back(T(1, x0 + b - 800, 120, 800, 150, 28, Ton::Akzent2, 2, 2).Titel());
    } else {
        e.formen.push_back(F(1, x0, by, b, bh).Fuellung(Ton::Akzent2).Verlauf(Ton::Akzent));
        e.formen.push_back(F(2, x0, by + bh, b, 14).Fuellung(Ton::Signal));
        e.texte.push_back(
            T(2, x0 + 60, by + bh - 230, 1100, 190, 48, Ton::Weiss, 0, 2).Fett().Titel().Muster("Januar"));
        e.texte.push_back(T(1, x0 + b - 1060, by + 40, 1000, 120, 24, Ton::Weiss, 2, 0).Titel());
    }
    const double ky = v2 ? 1140 : by + bh + 18;
    e.texte.push_back(T(8, x0, ky, b, 50, 8, Ton::Gedaempft, 2, 0).Kursiv());
    e.formen.push_back(F(3, x0, y0 - 60, b, 50).Aus());
    if (v2) {
        e.formen.push_back(F(4, x0, y0, b, zh).Form(6).Rand(Ton::Linie));
        e.formen.push_back(F(5, x0 + 4, y0 + 3, b - 4, zh - 5).Rand(Ton::Weiss));
    } else {
        e.formen.push_back(F(4, x0, y0, b, zh));
        e.formen.push_back(F(5, x0, y0, b, zh));
    }
    e.formen.push_back(F(6, x0, y0, b, 4).Form(1).Aus());
    e.formen.push_back(F(7, x0, y0, b, 31 * zh).Aus());
    e.texte.push_back(T(3, x0 + 10, y0, 80, zh, 12, Ton::Text, 2, 1).Fett().Muster("1"));
    e.texte.push_back(T(4, x0 + 110, y0, 80, zh, 11, Ton::Gedaempft, 0, 1).Muster("Mo"));
    e.texte.push_back(T(5, x0 + 200, y0, 1400, zh, 10, Ton::Text, 0, 1));
    e.texte.push_back(T(6, x0 + b - 150, y0, 136, zh, 8, Ton::Gedaempft, 2, 1));
    e.texte.push_back(T(7, x0, 2830, b, 60, 9, Ton::Gedaempft, 1, 1));
    return e;
}

// A week page: a header band, then seven day rows stepped by frame 38's height / 7.
Entwurf Woche(bool v2) {
    Entwurf e;
    const double x0 = 154, b = 1792, sb = 280; // the day column at the left
    const double y0 = 420, zh = 338;           // 7 rows
    if (v2) {
        e.formen.push_back(F(1, x0, y0, b, 7 * zh).Aus());
        e.formen.push_back(F(2, x0, 360, b, 16).Form(1, 2).Rand(Ton::Akzent2, 2));
        e.texte.push_back(T(2, x0, 140, b - 840, 200, 40, Ton::Akzent, 0, 2).Titel().Muster("Januar"));
        e.texte.push_back(T(1, x0 + b - 800, 160, 800, 170, 24, Ton::Akzent2, 2, 2).Titel());
        e.formen.push_back(F(4, x0, y0, b, zh).Form(9).Rand(Ton::Linie));
        e.formen.push_back(F(5, x0 + sb, y0 + 4, b - sb, zh - 8).Rand(Ton::Weiss));
    } else {
        // The row is tinted; the appointment frame lies white over all but the day column.
        e.formen.push_back(F(1, x0, y0, b, 7 * zh).Aus());
        e.formen.push_back(F(2, x0, 140, b, 230).Fuellung(Ton::Akzent2).Verlauf(Ton::Akzent));
        e.texte.push_back(
            T(2, x0 + 50, 160, b - 940, 190, 40, Ton::Weiss, 0, 1).Fett().Titel().Muster("Januar"));
        e.texte.push_back(T(1, x0 + b - 850, 170, 800, 170, 24, Ton::Weiss, 2, 1).Titel());
        e.formen.push_back(F(4, x0, y0, b, zh).Fuellung(Ton::Hell).Rand(Ton::Linie));
        e.formen.push_back(F(5, x0 + sb, y0, b - sb, zh).Fuellung(Ton::Weiss).Rand(Ton::Linie));
    }
    e.formen.push_back(F(3, x0, y0 - 60, b, 50).Aus());
    e.formen.push_back(F(6, x0, y0, b, 4).Form(1).Aus());
    e.formen.push_back(F(7, x0, y0, b, 7 * zh).Aus());
    e.texte.push_back(T(3, x0, y0 + 30, sb, 160, 40, Ton::Text, 1, 1).Fett().Titel().Muster("1"));
    e.texte.push_back(T(4, x0, y0 + 190, sb, 70, 13, Ton::Gedaempft, 1, 1).Muster("Mo"));
    // The appointment text has the row down to its foot, left of the week number.
    e.texte.push_back(T(5, x0 + sb + 40, y0 + 30, b - sb - 380, zh - 60, 12, Ton::Text, 0, 0));
    e.texte.push_back(T(6, x0 + b - 300, y0 + 24, 270, 80, 18, Ton::Akzent2, 2, 1).Fett());
    e.texte.push_back(T(7, x0, 2830, b, 60, 9, Ton::Gedaempft, 1, 1));
    e.texte.push_back(T(8, x0, 2760, b, 50, 8, Ton::Gedaempft, 1, 1).Aus());
    return e;
}

// The planner, read with the page turned a quarter to the right: three months of 31 day columns
// run from the bottom of the page upwards (frame 38's height / 31 each), the 27 strips of line
// element 8 lie side by side across the page; every text is turned by 90 degrees.
Entwurf Planer(bool v2) {
    Entwurf e;
    const double zh = 30, mh = 31 * zh;                            // a day and a month along the page
    const double yu = Seitenhoehe - 90;                            // the bottom edge of the first day
    const double y1 = yu - zh, ym = yu - mh;                       // the first day, the first month
    const double yo = yu - 3 * mh;                                 // the top edge of the last month
    const double xk = 200, xw = 290, xt = 340, xz = 390, xs = 460; // header, week no., weekday, day, strips
    const double sb = 56, xe = xs + 27 * sb;                       // strip width, end of the strips
    e.formen.push_back(F(1, xk, yo, xs - xk, 3 * mh).Fuellung(Ton::Hell));
    e.formen.push_back(F(2, 100, yo, 16, 3 * mh).Aus());
    if (v2) {
        e.formen.push_back(F(3, xk, ym, xw - xk, mh).Rand(Ton::Akzent, 2));
        e.formen.push_back(F(7, xk, ym, xe - xk, mh).Rand(Ton::Akzent, 2));
    } else {
        e.formen.push_back(F(3, xk, ym, xw - xk, mh).Fuellung(Ton::Akzent));
        e.formen.push_back(F(7, xk, ym, xe - xk, mh).Rand(Ton::Akzent, 1));
    }
    e.formen.push_back(F(4, xw, y1, xe - xw, zh));
    e.formen.push_back(F(5, xw, y1, xe - xw, zh));
    // The week line lies on the boundary below each Monday's column.
    e.formen.push_back(F(6, xw, yu - 3, xe - xw, 6).Form(1, 2).Rand(Ton::Akzent2, 2));
    e.formen.push_back(F(8, xs, yo, sb, 3 * mh).Rand(Ton::Linie));
    const Ton kopf = v2 ? Ton::Akzent : Ton::Weiss;
    e.texte.push_back(T(2, xk, ym, xw - xk, mh, 14, kopf, 1, 1).Fett().Titel().Winkel(90).Muster("Januar"));
    e.texte.push_back(T(6, xw, y1, xt - xw, zh, 5, Ton::Gedaempft, 1, 2).Winkel(90));
    e.texte.push_back(T(4, xt, y1, xz - xt, zh, 5, Ton::Gedaempft, 1, 2).Winkel(90).Muster("Mo"));
    e.texte.push_back(T(3, xz, y1, xs - xz, zh, 6, Ton::Text, 1, 2).Fett().Winkel(90).Muster("1"));
    e.texte.push_back(T(5, xs, y1, 400, zh, 6, Ton::Text, 0, 2).Winkel(90).Aus());
    e.texte.push_back(T(1, 100, yo, 90, 3 * mh, 20, Ton::Akzent, 1, 2).Fett().Titel().Winkel(90));
    e.texte.push_back(T(7, xe + 20, yo, 80, 3 * mh, 8, Ton::Gedaempft, 1, 2).Winkel(90));
    e.texte.push_back(T(8, xe + 20, yo, 80, 600, 8, Ton::Gedaempft, 1, 2).Aus());
    return e;
}

// The half year, read with the page turned a quarter to the right: six month columns from the
// bottom of the page upwards (frame 32's height / 6 each), 31 day rows across the page, each the
// day frame's own width further right; every text is turned by 90 degrees.
Entwurf Halbjahr(bool v2) {
    Entwurf e;
    const double y0 = 120, zb = 455;          // six months of zb along the page
    const double ym = y0 + 5 * zb;            // the first month
    const double xk = 210, xd = 300, zd = 54; // header, first day row, row width
    const double xe = xd + 31 * zd;
    e.formen.push_back(F(1, xk, y0, xe - xk, 6 * zb).Rand(Ton::Akzent, 1));
    e.formen.push_back(F(2, 100, y0, 16, 6 * zb).Aus());
    if (v2)
        e.formen.push_back(F(3, xk, ym, xd - xk, zb).Rand(Ton::Akzent, 2));
    else
        e.formen.push_back(F(3, xk, ym, xd - xk, zb).Fuellung(Ton::Akzent).Rand(Ton::Weiss, 1));
    e.formen.push_back(F(4, xd, ym, zd, zb).Form(v2 ? 10 : 16));
    e.formen.push_back(F(5, xd, ym, zd, zb).Rand(v2 ? Ton::Weiss : Ton::Linie));
    // The week line lies on the boundary before each Monday's row.
    e.formen.push_back(F(6, xd - zd / 2, ym, zd, zb).Form(2, 2).Rand(Ton::Akzent2, 2));
    e.formen.push_back(F(7, xk, ym, xe - xk, zb).Rand(Ton::Akzent, 1));
    const Ton kopf = v2 ? Ton::Akzent : Ton::Weiss;
    e.texte.push_back(T(2, xk, ym, xd - xk, zb, 14, kopf, 1, 1).Fett().Titel().Winkel(90).Muster("Januar"));
    e.texte.push_back(T(3, xd, ym + zb - 80, zd, 70, 9, Ton::Text, 1, 2).Fett().Winkel(90).Muster("1"));
    e.texte.push_back(T(4, xd, ym + zb - 150, zd, 70, 8, Ton::Gedaempft, 1, 2).Winkel(90).Muster("Mo"));
    e.texte.push_back(T(5, xd, ym + 70, zd, zb - 220, 7, Ton::Text, 1, 2).Winkel(90));
    e.texte.push_back(T(6, xd, ym + 8, zd, 60, 6, Ton::Gedaempft, 1, 0).Winkel(90));
    e.texte.push_back(T(1, 100, y0, 100, 6 * zb, 20, Ton::Akzent, 1, 2).Fett().Titel().Winkel(90));
    e.texte.push_back(T(7, xe + 20, y0, 70, 6 * zb, 8, Ton::Gedaempft, 1, 2).Winkel(90));
    e.texte.push_back(T(8, xe + 20, y0, 70, 600, 8, Ton::Gedaempft, 1, 2).Aus());
    return e;
}

// The folded year card: the lower half of the page shows July to December upright, the upper half
// January to June upside down (the design positions; the generator mirrors them through the page
// centre). Months step by frame 32's width / 6, days by their frames' own height.
Entwurf JahrA5(bool v2) {
    Entwurf e;
    // Geometry of the upright lower half, then turned into the design positions of the upper half.
    struct Unten {
        double x, y, b, h;
    };
    auto oben = [](Unten u) { return Unten{Seitenbreite - u.x - u.b, Seitenhoehe - u.y - u.h, u.b, u.h}; };
    auto text = [&](int el, Unten u, int pt, Ton t, int16_t ah, int16_t av) {
        Unten o = oben(u);
        return T(el, o.x, o.y, o.b, o.h, pt, t, ah, av).Winkel(180);
    };
    auto form = [&](int el, Unten u) {
        Unten o = oben(u);
        return F(el, o.x, o.y, o.b, o.h);
    };
    const double h0 = Seitenhoehe / 2;                  // the fold
    const double x0 = 150, zb = 300, mb = 290;          // month step and month width
    const double yk = h0 + 160, yd = h0 + 236, zd = 37; // month header, first day, row height
    e.formen.push_back(
        form(1, {x0, h0 + 40, 6 * zb, 1405}).Fuellung(v2 ? Ton::Hell : Ton::Weiss).Rand(Ton::Linie));
    e.formen.push_back(form(2, {x0 + 300, h0 + 142, 6 * zb - 600, 8}).Form(1, 1).Rand(Ton::Akzent2, 1));
    if (v2)
        e.formen.push_back(form(3, {x0 + 5, yk, mb, 70}).Form(6).Rand(Ton::Akzent, 2));
    else
        e.formen.push_back(form(3, {x0 + 5, yk, mb, 70}).Fuellung(Ton::Akzent));
    e.formen.push_back(form(4, {x0 + 5, yd, mb, zd}).Form(v2 ? 9 : 16));
    e.formen.push_back(form(5, {x0 + 5, yd, mb, zd}).Rand(v2 ? Ton::Weiss : Ton::Linie));
    // The week line lies on the boundary above each Monday's row.
    e.formen.push_back(form(6, {x0 + 5, yd - 18, mb, zd}).Form(1, 2).Rand(Ton::Akzent2, 2));
    e.formen.push_back(form(7, {x0 + 5, yk, mb, 76 + 31 * zd}).Rand(Ton::Akzent, 1));
    const Ton kopf = v2 ? Ton::Akzent : Ton::Weiss;
    e.texte.push_back(text(1, {x0, h0 + 50, 6 * zb, 90}, 18, Ton::Akzent, 1, 1).Fett().Titel());
    e.texte.push_back(text(2, {x0 + 5, yk, mb, 70}, 11, kopf, 1, 1).Fett().Titel().Muster("Januar"));
    e.texte.push_back(text(6, {x0 + 8, yd, 30, zd}, 5, Ton::Gedaempft, 0, 1));
    e.texte.push_back(text(3, {x0 + 38, yd, 45, zd}, 8, Ton::Text, 2, 1).Fett().Muster("1"));
    e.texte.push_back(text(4, {x0 + 90, yd, 40, zd}, 7, Ton::Gedaempft, 0, 1).Muster("Mo"));
    e.texte.push_back(text(5, {x0 + 130, yd, 160, zd}, 6, Ton::Text, 0, 1));
    e.texte.push_back(text(7, {x0, h0 + 1390, 6 * zb, 50}, 8, Ton::Gedaempft, 1, 1));
    e.texte.push_back(text(8, {x0, h0 + 1390, 6 * zb, 50}, 8, Ton::Gedaempft, 1, 1).Aus());
    return e;
}

// The year at a glance: two rows of six month blocks (the second half frame 32's height / 2
// lower), in each block a column per week with Monday at the top; the blocks are as wide as the
// month frame, the days step by the day frame's own size.
Entwurf Tasche(bool v2) {
    Entwurf e;
    const double x0 = 150, mb = 300; // month block width
    const double zb = 46, zh = 100;  // day cell
    const double y0 = 560, zk = 80;  // first month header and its height
    const double yd = y0 + zk + 12;  // first day row
    const double hh = 1120;          // the second half's offset: half the background's height
    e.formen.push_back(F(1, x0, y0 - 20, 6 * mb, 2 * hh).Rand(Ton::Weiss));
    if (v2) {
        e.formen.push_back(F(2, x0, 470, 6 * mb, 16).Form(1, 2).Rand(Ton::Akzent2, 2));
        e.texte.push_back(T(1, x0, 200, 6 * mb, 250, 36, Ton::Akzent, 1, 1).Titel());
        e.formen.push_back(F(3, x0, y0, mb, zk).Form(6).Rand(Ton::Akzent, 2));
        e.formen.push_back(F(4, x0 + 8, yd, zb, zh).Form(9));
        e.formen.push_back(F(5, x0 + 8, yd, zb, zh).Rand(Ton::Weiss));
    } else {
        e.formen.push_back(F(2, x0, 140, 6 * mb, 320).Fuellung(Ton::Akzent2).Verlauf(Ton::Akzent));
        e.texte.push_back(T(1, x0, 140, 6 * mb, 320, 36, Ton::Weiss, 1, 1).Fett().Titel());
        // The month blocks step by the month frame's own width; its white edge parts them.
        e.formen.push_back(F(3, x0, y0, mb, zk).Fuellung(Ton::Akzent).Rand(Ton::Weiss, 8));
        // Tinted tiles with white gaps; a day's background colour fills its tile.
        e.formen.push_back(F(4, x0 + 8, yd, zb, zh).Fuellung(Ton::Hell).Rand(Ton::Weiss, 4));
        e.formen.push_back(F(5, x0 + 8, yd, zb, zh).Rand(Ton::Weiss, 4));
    }
    e.formen.push_back(F(6, x0, yd, zb, 4).Form(1).Aus());
    e.formen.push_back(F(7, x0, y0, mb, zk + 12 + 7 * zh).Aus());
    const Ton kopf = v2 ? Ton::Akzent : Ton::Weiss;
    e.texte.push_back(T(2, x0, y0, mb, zk, 12, kopf, 1, 1).Fett().Titel().Muster("Januar"));
    e.texte.push_back(T(3, x0 + 8, yd, zb, zh, 10, Ton::Text, 1, 1).Fett().Muster("1"));
    e.texte.push_back(T(4, x0 + 8, yd, zb, zh, 7, Ton::Gedaempft, 1, 0).Aus());
    e.texte.push_back(T(5, x0 + 8, yd, zb, zh, 7, Ton::Text, 0, 2).Aus());
    e.texte.push_back(T(6, x0 + 8, yd, zb, zh, 7, Ton::Gedaempft, 0, 0).Aus());
    e.texte.push_back(T(7, x0, 2830, 6 * mb, 60, 9, Ton::Gedaempft, 1, 1));
    e.texte.push_back(T(8, x0, 2760, 6 * mb, 50, 8, Ton::Gedaempft, 1, 1).Aus());
    return e;
}

Entwurf EntwurfFuer(int typ, int variante) {
    const bool v2 = variante == 2;
    switch (typ) {
    case 1:
        return Halbjahr(v2);
    case 2:
        return JahrA5(v2);
    case 3:
        return Tasche(v2);
    case 4:
        return Monat1(v2);
    case 5:
        return Monat2(v2);
    case 6:
        return Woche(v2);
    default:
        return Planer(v2);
    }
}

// ---- From the table to the document ----

ClassRahmen Rahmen(double x, double y, double b, double h, const QString& typ, int element, bool sichtbar) {
    ClassRahmen r;
    r.X = x;
    r.Y = y;
    r.Breite = b;
    r.Hoehe = h;
    r.Objekttyp = typ;
    r.Objektnummer = Wert(double(element));
    r.Sichtbar = sichtbar ? -1 : 0;
    return r;
}

// The factory's text element (SchriftNeu) in the design's style.
void Gestalten(ClassSchrift& e, const Textzeile& t, const Stil& s) {
    e.fontname = t.titel ? s.titelschrift : s.schrift;
    e.FontSize = Wert(double(t.punkte));
    e.Bold = t.fett ? -1 : 0;
    e.Italic = t.kursiv ? -1 : 0;
    e.Color1 = s.Farbe(t.farbe);
    e.Color2 = e.Color1;
    e.AusrichtungH = t.ausH;
    e.AusrichtungV = t.ausV;
    e.Angle = t.winkel;
    e.Textstring = t.muster;
    e.Sichtbar = -1;
}

// The factory's line element (LinieNeu) in the design's style.
void Gestalten(ClassLinie& l, const Formzeile& f, const Stil& s) {
    l.Form = f.form;
    l.Staerke = f.staerke;
    const bool gefuellt = f.fuellung != Ton::Keiner;
    l.Fuellung = gefuellt ? -1 : 0;
    if (f.verlauf != Ton::Keiner) {
        l.ColorCircle = 2;
        l.Color1 = s.Farbe(f.fuellung);
        l.Color2 = s.Farbe(f.verlauf);
    } else {
        l.Color1 = s.Farbe(f.rand);
        l.Color2 = gefuellt ? s.Farbe(f.fuellung) : FarbeBilden(255, 255, 255);
    }
}

// Paint order of the line elements: background and decoration first, then the month frames, the
// day and appointment frames, the week lines and the title frame. A day's background colour fills
// its appointment frame: over a filled day tile, but under day frames that are only lines.
int Malrang(int element, bool tageskachel) {
    switch (element) {
    case 1:
        return 0;
    case 7:
        return 2;
    case 3:
        return 3;
    case 4:
        return tageskachel ? 4 : 5;
    case 5:
        return tageskachel ? 5 : 4;
    case 6:
        return 6;
    case 2:
        return 7;
    default:
        return 1;
    }
}

void DokumentAnlegen(int typ, const Entwurf& e, const Stil& s) {
    int anzahlLinie = 7;
    for (const Formzeile& f : e.formen)
        anzahlLinie = std::max(anzahlLinie, f.element);

    G.Rahmenliste.assign(1, ClassRahmen{});
    G.Schriftliste.assign(31, ClassSchrift{});
    G.Linienliste.assign(size_t(anzahlLinie) + 1, ClassLinie{});
    G.Bildliste.assign(2, ClassBild{});
    G.RTFListe.assign(2, QString());
    G.RTFListe[1] = QStringLiteral("RTF1.rtf");

    // Text frames 1 to 30: the design's text elements, the rest empty and hidden where the template
    // puts them.
    for (int k = 1; k <= 30; ++k) {
        G.Rahmenliste.push_back(
            Rahmen(50.0 * k + 50, 50.0 * k + 50, 500, 200, QStringLiteral("Schrift"), k, false));
        SchriftNeu(k);
    }
    for (const Textzeile& t : e.texte) {
        G.Rahmenliste[size_t(t.element)] =
            Rahmen(t.x, t.y, t.b, t.h, QStringLiteral("Schrift"), t.element, t.sichtbar);
        Gestalten(G.Schriftliste[size_t(t.element)], t, s);
    }
    G.Rahmenliste.push_back(Rahmen(1600, 1600, 500, 200, QStringLiteral("RTF"), 1, false));

    // Line frames: elements 1 to 7 in frames 32 to 38, then the month picture, then the others.
    std::vector<const Formzeile*> formen(size_t(anzahlLinie) + 1, nullptr);
    for (const Formzeile& f : e.formen)
        formen[size_t(f.element)] = &f;
    auto linie = [&](int k) {
        const Formzeile* f = formen[size_t(k)];
        Formzeile leer = F(k, 100, 100, 100, 100).Aus();
        if (!f) f = &leer;
        G.Rahmenliste.push_back(Rahmen(f->x, f->y, f->b, f->h, QStringLiteral("Linie"), k, f->sichtbar));
        LinieNeu(k);
        Gestalten(G.Linienliste[size_t(k)], *f, s);
    };
    for (int k = 1; k <= 7; ++k)
        linie(k);
    if (e.bild) {
        G.Rahmenliste.push_back(
            Rahmen(e.bild->x, e.bild->y, e.bild->b, e.bild->h, QStringLiteral("Bild"), 1, true));
        BildNeu(1);
    }
    for (int k = 8; k <= anzahlLinie; ++k)
        linie(k);

    // Paint order: line frames by rank, the picture, then the texts and the RTF frame.
    std::vector<int> reihenfolge;
    for (int i = 1; i < int(G.Rahmenliste.size()); ++i)
        reihenfolge.push_back(i);
    const bool tageskachel = G.Linienliste[4].Fuellung != 0;
    auto rang = [&](const ClassRahmen& r) {
        if (r.Objekttyp == QLatin1String("Linie"))
            return Malrang(int(AlsLong(r.Objektnummer.Zahl(0))), tageskachel);
        if (r.Objekttyp == QLatin1String("Bild")) return 10;
        if (r.Objekttyp == QLatin1String("Schrift")) return 11;
        return 12;
    };
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) {
        return rang(G.Rahmenliste[size_t(a)]) < rang(G.Rahmenliste[size_t(b)]);
    });
    for (size_t z = 0; z < reihenfolge.size(); ++z)
        G.Rahmenliste[size_t(reihenfolge[z])].z = int16_t(z + 1);

    G.AnzahlRahmen = double(G.Rahmenliste.size() - 1);
    G.AnzahlSchrift = 30;
    G.AnzahlLinie = anzahlLinie;
    G.AnzahlBild = e.bild ? 1 : 0;
    G.AnzahlRTF = 1;
    G.AktRahmen = 1;
    G.AktSchrift = 1;
    G.AktLinie = 0;
    G.AktBild = 0;
    G.AktRTF = 1;
    G.Vorlagenrahmen = typ >= 4 ? 39 : 38;
    G.Zedazorityp = typ;
    G.Seite.Breite = Seitenbreite;
    G.Seite.Hoehe = Seitenhoehe;
    // The sheet record of the start-up, as large as the page, with no card background under the
    // calendar: a design file does not depend on what was open before.
    G.Etikett = ClassEtikett{};
    G.Etikett.Breite = int32_t(Seitenbreite);
    G.Etikett.Hoehe = int32_t(Seitenhoehe);
    G.Etikett.Muster = 1;
    G.Etikett.Designbreite = 80;
    G.Etikett.Farbe1 = FarbeBilden(0, 0, 0);
    G.Etikett.Farbe2 = FarbeBilden(255, 255, 255);
    G.Etikett.Farbe3 = FarbeBilden(255, 255, 255);
}

} // namespace

QString StandarddesignDatei(int typ, int variante) {
    return QStringLiteral("kal") + ZahlText(typ).trimmed() +
           (variante > 1 ? QStringLiteral("v") + ZahlText(variante).trimmed() : QString()) +
           QStringLiteral(".qxk");
}

bool StandarddesignAnlegen(int typ, int variante) {
    if (typ < 1 || typ > 7 || variante < 1 || variante > 2) return false;
    DokumentAnlegen(typ, EntwurfFuer(typ, variante), variante == 2 ? Warm : Klar);
    return true;
}

bool StandarddesignsSchreiben(const QString& ordner, QString* fehler) {
    const QDir wurzel(ordner);
    if (!wurzel.mkpath(QStringLiteral("daten"))) {
        if (fehler)
            *fehler = QStringLiteral("Der Ordner ") + wurzel.filePath(QStringLiteral("daten")) +
                      QStringLiteral(" kann nicht angelegt werden.");
        return false;
    }
    G.Programmname = QStringLiteral("DU Vuzavedo");
    G.Zedazorimodus = -1;
    G.Visitenkartenmodus = 0;
    G.Etikettmodus = 0;
    for (int typ = 1; typ <= 7; ++typ) {
        for (int variante = 1; variante <= 2; ++variante) {
            StandarddesignAnlegen(typ, variante);
            const QString name = StandarddesignDatei(typ, variante);
            for (const QString& pfad :
                 {wurzel.filePath(name), wurzel.filePath(QStringLiteral("daten/") + name)}) {
                G.AktuelleDatei = pfad;
                if (!DateiSpeichern(fehler)) return false;
            }
        }
    }
    return true;
}
