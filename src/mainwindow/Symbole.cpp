/*
 * Draws the main window's button pictures at run time from vector painters, so nothing is loaded
 * from image files. Each name maps to a painter function in a table built once on first use. The
 * painters draw on a 24 by 24 grid using a shared palette and a few helpers: sheet, text lines,
 * letter, alignment and calendar. Symbol looks a name up and runs its painter into a 24 and a 48
 * pixel pixmap, scaling the grid to each size, and bundles both into one icon.
 */
#include "mainwindow/Symbole.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace {

// The palette every painter shares; a painter needing another shade derives it with darker() or
// gives an inline colour.
const QColor Tinte(55, 60, 70);
const QColor Blau(47, 111, 176);
const QColor Hellblau(190, 215, 240);
const QColor Papier(255, 255, 255);
const QColor Gelb(240, 190, 60);
const QColor Rot(200, 50, 45);
const QColor Gruen(60, 150, 80);

using Maler = std::function<void(QPainter&)>;

// Every stroke uses round caps and joins, so short lines on the small grid end softly rather than
// square.
QPen Stift(const QColor& c, double breite = 1.5) {
    QPen p(c, breite);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A sheet with its top right corner cut 5 units diagonally; the two extra lines draw the fold. For
// QRectF(5.5, 2.5, 13, 19) the right edge is 18.5, so the cut runs from (13.5, 2.5) to (18.5,
// 7.5).
void Blatt(QPainter& p, const QRectF& r) {
    QPainterPath pfad;
    pfad.moveTo(r.left(), r.top());
    pfad.lineTo(r.right() - 5, r.top());
    pfad.lineTo(r.right(), r.top() + 5);
    pfad.lineTo(r.right(), r.bottom());
    pfad.lineTo(r.left(), r.bottom());
    pfad.closeSubpath();
    p.setPen(Stift(Tinte, 1.2));
    p.setBrush(Papier);
    p.drawPath(pfad);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// Draws anzahl horizontal strokes abstand apart, starting at (links, oben). With one line the
// spacing is never used, which is why single-line callers pass 0. The pen stays set afterwards.
void Zeilen(QPainter& p, double links, double oben, double breite, int anzahl, double abstand,
            const QColor& farbe = Tinte) {
    p.setPen(Stift(farbe, 1.4));
    for (int i = 0; i < anzahl; ++i)
        p.drawLine(QPointF(links, oben + i * abstand), QPointF(links + breite, oben + i * abstand));
}

// The text is centred in a 24 by 22 box, not the full square, which leaves the bottom rows free;
// the underline picture draws its bar there at 20.5. The pixel size is truncated to an integer.
void Buchstabe(QPainter& p, const QString& text, bool fett, bool kursiv, double groesse = 15) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(int(groesse));
    f.setBold(fett);
    f.setItalic(kursiv);
    p.setFont(f);
    p.setPen(Tinte);
    p.drawText(QRectF(0, 0, 24, 22), Qt::AlignCenter, text);
}

// Three lines of text aligned left, centred or right.
void Ausrichtung(QPainter& p, int art) {
    // Four strokes at y 6, 10, 14 and 18. art 0 starts each at x 4, art 1 centres it on 12, and
    // any other value ends it at 20. For width 10: centred runs 7 to 17, right runs 10 to 20.
    const double breiten[] = {16, 10, 14, 8};
    p.setPen(Stift(Tinte, 1.6));
    for (int i = 0; i < 4; ++i) {
        double w = breiten[i];
        double x = art == 0 ? 4 : art == 1 ? 12 - w / 2 : 20 - w;
        p.drawLine(QPointF(x, 6 + i * 4), QPointF(x + w, 6 + i * 4));
    }
}

// A box with a bar at the top, the middle or the bottom.
void Senkrecht(QPainter& p, int art) {
    p.setPen(Stift(Tinte, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 3.5, 15, 17));
    // art 0 puts the bar at y 7, art 1 at 12, and anything else at 17, inside a box spanning 3.5
    // to 20.5.
    double y = art == 0 ? 7 : art == 1 ? 12 : 17;
    p.setPen(Stift(Blau, 2.2));
    p.drawLine(QPointF(8, y), QPointF(16, y));
}

// Shared by "Typ" and "Termin"; "Termin" draws its tick over this picture, so the calendar must be
// painted first.
void Kalenderblatt(QPainter& p) {
    p.setPen(Stift(Tinte, 1.2));
    p.setBrush(Papier);
    p.drawRect(QRectF(3.5, 5.5, 17, 15));
    // The red header is filled half a unit inside the outline, so it does not cover the border
    // stroke.
    p.fillRect(QRectF(4, 6, 16, 4), Rot);
    p.setPen(Stift(Tinte, 1.6));
    p.drawLine(QPointF(8, 3.5), QPointF(8, 7));
    p.drawLine(QPointF(16, 3.5), QPointF(16, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(Tinte);
    // A 3 by 4 grid of day marks, 3.5 units apart across and 2.8 down. The columns start at 6,
    // 9.5, 13 and 16.5, so the last ends at 18.5, inside the sheet's 20.5.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(6 + c * 3.5, 12 + r * 2.8, 2, 1.8));
}

// A card with text lines placed by the layout number.
void Layout(QPainter& p, int n) {
    // Only 1 to 4 have their own cases; 5 and any other number fall to the default, the right-hand
    // layout.
    p.setPen(Stift(Tinte, 1.0));
    p.setBrush(Papier);
    p.drawRect(QRectF(1.5, 5.5, 21, 13));
    p.setPen(Stift(Blau, 1.4));
    switch (n) {
    case 1:
        Zeilen(p, 4, 8.5, 9, 1, 0, Blau);
        Zeilen(p, 4, 12, 12, 3, 2);
        break;
    case 2:
        Zeilen(p, 7, 8.5, 10, 1, 0, Blau);
        Zeilen(p, 5, 12, 14, 3, 2);
        break;
    case 3: // the name large in the middle
        Zeilen(p, 9.5, 7.5, 5, 1, 0, Blau);
        p.setPen(Stift(Tinte, 2.4));
        p.drawLine(QPointF(5.5, 10.8), QPointF(18.5, 10.8));
        Zeilen(p, 8, 13.5, 8, 3, 2);
        break;
    case 4: // the firm across the top, the contacts in the right half
        Zeilen(p, 4, 8.5, 16, 1, 0, Blau);
        Zeilen(p, 12.5, 11.5, 7.5, 3, 2.5);
        break;
    default: // everything on the right
        Zeilen(p, 11, 8.5, 9, 1, 0, Blau);
        Zeilen(p, 8, 12, 12, 3, 2);
        break;
    }
}

// Builds the name-to-painter table. Keys are matched exactly and case-sensitively, so a name that
// differs only in case or spelling finds no painter. Symbol calls this once and keeps the result.
QHash<QString, Maler> Maler_() {
    QHash<QString, Maler> m;
    m[QStringLiteral("Neu")] = [](QPainter& p) { Blatt(p, QRectF(5.5, 2.5, 13, 19)); };
    m[QStringLiteral("Oeffnen")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Gelb.darker(110));
        p.drawRect(QRectF(2.5, 6.5, 17, 13));
        p.setBrush(Gelb);
        // The flap's top edge is shifted right of its bottom edge, so it leans like an opened
        // folder lid over the darker back.
        QPolygonF klappe{{5.5, 10.5}, {22.5, 10.5}, {19.5, 19.5}, {2.5, 19.5}};
        p.drawPolygon(klappe);
    };
    m[QStringLiteral("Speichern")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Blau);
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
        p.setBrush(Papier);
        p.drawRect(QRectF(6.5, 3.5, 11, 7));
        p.setBrush(Hellblau);
        p.drawRect(QRectF(7.5, 14.5, 9, 6));
    };
    m[QStringLiteral("Vorschau")] = [](QPainter& p) {
        Blatt(p, QRectF(3.5, 2.5, 12, 16));
        p.setPen(Stift(Tinte, 1.6));
        // The lens fill has alpha 200, so the sheet underneath still shows through the glass.
        p.setBrush(QColor(220, 235, 250, 200));
        p.drawEllipse(QPointF(14, 13), 5, 5);
        p.setPen(Stift(Tinte, 2.6));
        p.drawLine(QPointF(17.5, 16.5), QPointF(21.5, 20.5));
    };
    m[QStringLiteral("Drucken")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Papier);
        p.drawRect(QRectF(6.5, 2.5, 11, 7));
        p.setBrush(QColor(170, 175, 185));
        p.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
        p.setBrush(Papier);
        p.drawRect(QRectF(6.5, 14.5, 11, 7));
        Zeilen(p, 8.5, 17, 7, 2, 2);
    };
    m[QStringLiteral("Hilfe")] = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Blau);
        p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Papier);
        p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QStringLiteral("?"));
    };
    m[QStringLiteral("Text")] = [](QPainter& p) { Buchstabe(p, QStringLiteral("A"), true, false, 18); };
    m[QStringLiteral("Bilder")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Hellblau);
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(Gelb);
        p.drawEllipse(QPointF(16, 9), 2.2, 2.2);
        p.setBrush(Gruen);
        p.drawPolygon(QPolygonF{{3, 19}, {9, 10}, {14, 16}, {17, 13}, {21, 19}});
    };
    m[QStringLiteral("Linie")] = [](QPainter& p) {
        p.setPen(Stift(Blau, 2));
        p.setBrush(Hellblau);
        p.drawEllipse(QRectF(9.5, 9.5, 12, 11));
        p.setPen(Stift(Tinte, 2.2));
        p.drawLine(QPointF(3, 19), QPointF(15, 4));
    };
    m[QStringLiteral("Brief")] = [](QPainter& p) {
        Blatt(p, QRectF(4.5, 2.5, 15, 19));
        Zeilen(p, 7, 6, 5, 1, 0, Blau);
        Zeilen(p, 7, 10, 10, 4, 2.7);
    };
    m[QStringLiteral("Einfuegen")] = [](QPainter& p) {
        QPen gestrichelt = Stift(Tinte, 1.2);
        gestrichelt.setStyle(Qt::DashLine);
        p.setPen(gestrichelt);
        p.drawRect(QRectF(2.5, 5.5, 14, 14));
        p.setPen(Stift(Gruen, 2.8));
        p.drawLine(QPointF(17, 3), QPointF(17, 13));
        p.drawLine(QPointF(12, 8), QPointF(22, 8));
    };
    m[QStringLiteral("fett")] = [](QPainter& p) { Buchstabe(p, QStringLiteral("F"), true, false); };
    m[QStringLiteral("italic")] = [](QPainter& p) { Buchstabe(p, QStringLiteral("K"), false, true); };
    m[QStringLiteral("underline")] = [](QPainter& p) {
        Buchstabe(p, QStringLiteral("U"), false, false);
        p.setPen(Stift(Tinte, 1.4));
        p.drawLine(QPointF(7, 20.5), QPointF(17, 20.5));
    };
    m[QStringLiteral("links")] = [](QPainter& p) { Ausrichtung(p, 0); };
    m[QStringLiteral("center")] = [](QPainter& p) { Ausrichtung(p, 1); };
    m[QStringLiteral("rechts")] = [](QPainter& p) { Ausrichtung(p, 2); };
    m[QStringLiteral("textoben")] = [](QPainter& p) { Senkrecht(p, 0); };
    m[QStringLiteral("textcenter")] = [](QPainter& p) { Senkrecht(p, 1); };
    m[QStringLiteral("textunten")] = [](QPainter& p) { Senkrecht(p, 2); };
    m[QStringLiteral("farbe")] = [](QPainter& p) {
        const QColor farben[] = {Rot, Gelb, Gruen, Blau};
        p.setPen(Stift(Tinte, 1));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(farben[i]);
            p.drawRect(QRectF(3.5 + (i % 2) * 9, 3.5 + (i / 2) * 9, 8, 8));
        }
    };
    m[QStringLiteral("schatten")] = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(8, 8, 13, 13));
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Hellblau);
        p.drawRect(QRectF(3.5, 3.5, 13, 13));
    };
    m[QStringLiteral("winkel")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.8));
        p.drawLine(QPointF(4, 20), QPointF(21, 20));
        p.drawLine(QPointF(4, 20), QPointF(17, 5));
        p.setPen(Stift(Blau, 1.4));
        // Qt arc angles are in sixteenths of a degree: 0 to 50 * 16 sweeps 50 degrees. The
        // rectangle centres the radius-8 arc on the corner point (4, 20).
        p.drawArc(QRectF(-4, 12, 16, 16), 0, 50 * 16);
    };
    m[QStringLiteral("loeschen")] = [](QPainter& p) {
        p.setPen(Stift(Rot, 3));
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    };
    m[QStringLiteral("positionieren")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 6, 6);
        p.setPen(Stift(Blau, 1.6));
        p.drawLine(QPointF(12, 2), QPointF(12, 22));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
    };
    m[QStringLiteral("gesperrt")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 2));
        p.setBrush(Qt::NoBrush);
        // The top half of a 10 by 12 ellipse centred at (12, 9) forms the shackle. The two short
        // legs carry it down into the body drawn next.
        p.drawArc(QRectF(7, 3, 10, 12), 0, 180 * 16);
        p.drawLine(QPointF(7, 9), QPointF(7, 11));
        p.drawLine(QPointF(17, 9), QPointF(17, 11));
        p.setPen(Stift(Tinte, 1.2));
        p.setBrush(Gelb);
        p.drawRoundedRect(QRectF(4.5, 10.5, 15, 11), 1.5, 1.5);
    };
    m[QStringLiteral("Daten")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1));
        p.setBrush(Papier);
        p.drawRect(QRectF(2.5, 3.5, 19, 17));
        p.fillRect(QRectF(3, 4, 18, 4), Hellblau);
        // Three row dividers at y 7.75, 12 and 16.25, splitting the 17 unit table into four rows
        // of 4.25.
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(2.5, 3.5 + i * 4.25), QPointF(21.5, 3.5 + i * 4.25));
        p.drawLine(QPointF(9.5, 3.5), QPointF(9.5, 20.5));
    };
    m[QStringLiteral("Layout")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1));
        p.setBrush(Hellblau);
        p.drawRect(QRectF(2.5, 2.5, 9, 8));
        p.drawRect(QRectF(2.5, 13.5, 9, 8));
        p.setBrush(Papier);
        p.drawRect(QRectF(13.5, 2.5, 8, 19));
    };
    m[QStringLiteral("Vorlage")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1));
        p.setBrush(QColor(225, 225, 225));
        p.drawRect(QRectF(4.5, 3.5, 18, 12));
        p.setBrush(Papier);
        p.drawRect(QRectF(1.5, 8.5, 18, 12));
        Zeilen(p, 4, 12, 8, 1, 0, Blau);
        Zeilen(p, 4, 15, 12, 2, 2.5);
    };
    m[QStringLiteral("Design")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1));
        // The gradient spans the whole 24 unit grid diagonally, so the rectangle shows only its
        // middle part, from yellow to red.
        QLinearGradient verlauf(0, 0, 24, 24);
        verlauf.setColorAt(0, Gelb);
        verlauf.setColorAt(1, Rot);
        p.setBrush(verlauf);
        p.drawRect(QRectF(2.5, 4.5, 19, 15));
        p.setPen(Stift(Papier, 2));
        p.drawLine(QPointF(4, 16), QPointF(20, 8));
    };
    m[QStringLiteral("Typ")] = [](QPainter& p) { Kalenderblatt(p); };
    m[QStringLiteral("Termin")] = [](QPainter& p) {
        Kalenderblatt(p);
        p.setPen(Stift(Blau, 2.4));
        p.drawLine(QPointF(14, 21), QPointF(22, 12));
    };
    m[QStringLiteral("Feiertag")] = [](QPainter& p) {
        QPolygonF stern;
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between radius 9.5 and radius 4, 36 degrees apart, giving five
            // outer tips. Starting at -90 degrees puts the first tip straight up from the centre
            // (12, 12.5).
            double r = i % 2 ? 4 : 9.5;
            double w = (i * 36 - 90) * 3.14159265 / 180;
            stern << QPointF(12 + r * std::cos(w), 12.5 + r * std::sin(w));
        }
        p.setPen(Stift(Rot.darker(120), 1));
        p.setBrush(Rot);
        p.drawPolygon(stern);
    };
    m[QStringLiteral("Zoom")] = [](QPainter& p) {
        p.setPen(Stift(Tinte, 1.8));
        p.setBrush(Papier);
        p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        p.drawLine(QPointF(10, 7), QPointF(10, 13));
        p.setPen(Stift(Tinte, 3));
        p.drawLine(QPointF(15, 15), QPointF(21, 21));
    };
    // n is captured by value, so each of "Layout1" to "Layout5" keeps its own number after the
    // loop ends.
    for (int n = 1; n <= 5; ++n)
        m[QStringLiteral("Layout%1").arg(n)] = [n](QPainter& p) { Layout(p, n); };
    return m;
}

} // namespace

// The table is a function-local static, built once on the first call; C++ makes that
// initialisation happen only once even with concurrent first calls.
QIcon Symbol(const QString& name) {
    static const QHash<QString, Maler> maler = Maler_();
    QIcon icon;
    auto it = maler.constFind(name);
    // Two sizes go into the icon, and the scale factor is 1 or 2, so every painter draws on the
    // same 24 unit grid. Qt picks the pixmap closest to the size it needs.
    for (int groesse : {24, 48}) {
        QPixmap bild(groesse, groesse);
        // An unknown name still adds two transparent pixmaps, so the caller gets a blank picture
        // of the right sizes.
        bild.fill(Qt::transparent);
        if (it != maler.constEnd()) {
            // The painter lives only inside this block, so it has finished with the pixmap before
            // the pixmap is added to the icon.
            QPainter p(&bild);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(groesse / 24.0, groesse / 24.0);
            (*it)(p);
        }
        icon.addPixmap(bild);
    }
    return icon;
}
