#include "render/Leinwand.h"

#include "model/modinit.h"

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
    if (neu != Flaeche.Pixelgroesse()) {
        Flaeche.Groesse(neu.width() * Flaeche.TwipsPerPixelX(), neu.height() * Flaeche.TwipsPerPixelY());
    }
    G.PictureSeite = &Flaeche;
}

Leinwand& Bildschirmleinwand() {
    static Leinwand leinwand;
    return leinwand;
}
