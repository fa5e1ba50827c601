#pragma once
// An A4 letterhead page of 40 frames that uses most of what the renderer draws: the 30 template
// texts, turned, shadowed (block and blended) and graded, eight shapes with gradients and shadows,
// one picture and the RTF block. The benchmarks measure it; the tests compare its pixels.

#include "model/modinit.h"

#include <QImage>
#include <QString>

namespace Rahmenseite {

inline void Rahmen(int i, double x, double y, double breite, double hoehe) {
    ClassRahmen& r = G.Rahmenliste[size_t(i)];
    r.X = x;
    r.Y = y;
    r.Breite = breite;
    r.Hoehe = hoehe;
    r.Sichtbar = -1;
}

// Fills the document of a started letterhead edition; the picture is written to `bilddatei`.
inline void Fuellen(const QString& bilddatei) {
    G.Programmname = "DU Vodududez";
    EditionWaehlen();
    for (int i = 1; i <= 30; ++i) {
        ClassSchrift& t = G.Schriftliste[size_t(i)];
        t.Textstring = QStringLiteral("Rahmen %1 Text").arg(i);
        t.FontSize = Wert(10 + i % 4 * 4);
        t.Angle = int16_t(i % 5 == 0 ? 90 : (i % 3 == 0 ? 30 : 0));
        t.ShadowDeep = int16_t(i % 4 == 1 ? 10 : 0);
        t.ShadowType = int16_t(i % 8 == 1 ? 1 : 2);
        t.ColorCircle = int16_t(i % 3 == 2 ? 1 + i % 2 : 0);
        t.Color1 = FarbeBilden(200, 0, 0);
        t.Color2 = FarbeBilden(0, 0, 200);
        Rahmen(i, 100 + (i - 1) % 3 * 650, 100 + (i - 1) / 3 * 270, 600, 250);
        // Texts 21 to 30 show the data panel's fields: every pass copies them in.
        if (i > 20) G.Text1[size_t(i)] = t.Textstring;
    }
    G.Linienliste.resize(9);
    G.AnzahlLinie = 8;
    for (int k = 1; k <= 8; ++k) {
        ClassLinie& l = G.Linienliste[size_t(k)];
        l.Form = int16_t(11 + k); // 12 to 18: triangles, rectangle, diamond, ellipse
        l.Staerke = 5;
        l.Fuellung = -1;
        l.Color1 = FarbeBilden(0, 96, 0);
        l.Color2 = FarbeBilden(255, 224, 0);
        l.ColorCircle = int16_t(k % 3);
        l.ShadowDeep = int16_t(k % 2 ? 10 : 0);
        l.ShadowType = int16_t(k % 4 == 1 ? 1 : 2);
        l.ShadowAngle = 45;
        l.ShadowColor1 = FarbeBilden(128, 128, 128);
        const double index = 31 + k;
        RahmenNeu(index, QStringLiteral("Linie"), k);
        Rahmen(31 + k, 100 + (k - 1) % 4 * 480, 2450 + (k - 1) / 4 * 240, 420, 220);
    }
    QImage bild(640, 480, QImage::Format_RGB32);
    bild.fill(QColor(40, 120, 200));
    bild.save(bilddatei);
    G.AnzahlBild = 1;
    G.Bildliste[1].File = bilddatei;
    RahmenNeu(40, QStringLiteral("Bild"), 1);
    Rahmen(40, 1500, 100, 500, 375);
}

} // namespace Rahmenseite
