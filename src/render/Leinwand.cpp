#include "render/Leinwand.h"

#include "model/modinit.h"

#include <QPainter>
#include <cmath>

int Leinwand::Pixel(double twips) {
    double tpp = G.TwipsProPixelX > 0 ? G.TwipsProPixelX : 15.0;
    double px = std::round(twips / tpp);
    if (!(px > 0)) return 0;
    return px > 20000 ? 20000 : int(px); // a page picture beyond that would not fit in memory
}

void Leinwand::GroesseSetzen(double breite, double hoehe) {
    Breite = breite;
    Hoehe = hoehe;
    QSize neu(Pixel(breite), Pixel(hoehe));
    if (neu == Seitenbild.size()) return;
    QImage bild(neu, QImage::Format_RGB32);
    bild.fill(Qt::white);
    if (!Seitenbild.isNull() && !bild.isNull()) {
        QPainter p(&bild);
        p.drawImage(0, 0, Seitenbild);
    }
    Seitenbild = bild;
}

Leinwand& Bildschirmleinwand() {
    static Leinwand leinwand;
    return leinwand;
}
