#include "render/Leinwand.h"

#include "model/modinit.h"

#include <algorithm>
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
        AusschnittWaehlen();
    }
    G.PictureSeite = &Flaeche;
}

bool Leinwand::SichtbarSetzen(const QRect& sichtbar, bool folgen) {
    m_sichtbar = sichtbar;
    const QRect seite(QPoint(0, 0), Flaeche.Pixelgroesse());
    if (!folgen || sichtbar.isEmpty() || Ausschnitt().contains(sichtbar & seite)) return false;
    AusschnittWaehlen();
    return true;
}

void Leinwand::AusschnittWaehlen() {
    Flaeche.Ausschnitt(Zeichenausschnitt(Flaeche.Pixelgroesse(), m_sichtbar));
}

QRect Zeichenausschnitt(const QSize& seite, const QRect& sichtbar) {
    const QRect ganz(QPoint(0, 0), seite);
    const QRect s = sichtbar & ganz;
    if (s.isEmpty()) return ganz;
    const int rx = s.width() / 2, ry = s.height() / 2;
    constexpr int raster = 64;
    auto ab = [](int v) { return v / raster * raster; };
    auto auf = [](int v) { return (v + raster - 1) / raster * raster; };
    const QRect teil = QRect(QPoint(ab(std::max(0, s.left() - rx)), ab(std::max(0, s.top() - ry))),
                             QPoint(auf(s.right() + 1 + rx) - 1, auf(s.bottom() + 1 + ry) - 1)) &
                       ganz;
    // Not much less than the page: the page, and no new drawing while the window scrolls.
    if (double(teil.width()) * teil.height() * 2 >= double(seite.width()) * seite.height()) return ganz;
    return teil;
}

std::vector<QRect> Leinwand::Auswahlbereich(const QRectF& marke) {
    // The outline lies just outside the marker (two pixels), the handles inside its corners
    // (80 twips, six pixels with their pen): a band from 4 pixels outside to 10 inside holds both.
    constexpr double tpp = 15;
    const QRect r(QPoint(int(std::floor(marke.left() / tpp)), int(std::floor(marke.top() / tpp))),
                  QPoint(int(std::ceil(marke.right() / tpp)), int(std::ceil(marke.bottom() / tpp))));
    const QRect aussen = r.adjusted(-4, -4, 4, 4);
    const QRect innen = r.adjusted(10, 10, -10, -10);
    if (innen.width() <= 0 || innen.height() <= 0) return {aussen};
    return {QRect(QPoint(aussen.left(), aussen.top()), QPoint(aussen.right(), innen.top() - 1)),
            QRect(QPoint(aussen.left(), innen.bottom() + 1), QPoint(aussen.right(), aussen.bottom())),
            QRect(QPoint(aussen.left(), innen.top()), QPoint(innen.left() - 1, innen.bottom())),
            QRect(QPoint(innen.right() + 1, innen.top()), QPoint(aussen.right(), innen.bottom()))};
}

void Leinwand::AuswahlUnterlageMerken(const QRectF& marke) {
    m_unterlage.clear();
    m_unterlageTeil = Ausschnitt();
    m_unterlageSeite = Pixelgroesse();
    for (const QRect& r : Auswahlbereich(marke)) {
        // Marks far off the page would make a huge copy of nothing.
        const QRect teil = r & m_unterlageTeil;
        if (!teil.isEmpty()) m_unterlage.push_back({teil.topLeft(), Flaeche.Kopie(teil)});
    }
    if (m_unterlage.empty()) m_unterlage.push_back({QPoint(), QImage()});
}

bool Leinwand::AuswahlUnterlageZurueck() {
    if (m_unterlage.empty()) return false;
    const bool gleich = m_unterlageTeil == Ausschnitt() && m_unterlageSeite == Pixelgroesse();
    if (gleich)
        for (const Stueck& s : m_unterlage)
            if (!s.Bild.isNull()) Flaeche.Zuruecklegen(s.Ecke, s.Bild);
    m_unterlage.clear();
    return gleich;
}

Leinwand& Bildschirmleinwand() {
    static Leinwand leinwand;
    return leinwand;
}
