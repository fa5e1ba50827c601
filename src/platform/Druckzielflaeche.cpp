/*
 * Draws through the painter and device of the print target's open document. Its resolution comes
 * from the target's twips per pixel, and its size is remembered between documents.
 */
#include "platform/Druckzielflaeche.h"

#include "platform/Druckziel.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

int Aufloesung(double twipsProPixel) {
    // At 2.4 twips per pixel, 1440 / 2.4 = 600 dpi; a value of zero or less falls back to 96.
    return twipsProPixel > 0 ? int(std::lround(1440.0 / twipsProPixel)) : 96;
}

} // namespace

Druckzielflaeche::Druckzielflaeche(Druckziel& ziel)
    : Malerflaeche(Aufloesung(ziel.TwipsProPixelX()), Aufloesung(ziel.TwipsProPixelY())), m_ziel(ziel) {}

Druckzielflaeche::~Druckzielflaeche() = default;

QPainter* Druckzielflaeche::Maler() {
    return m_ziel.Maler();
}

QPaintDevice* Druckzielflaeche::Geraet() const {
    QPainter* maler = m_ziel.Maler();
    return maler ? maler->device() : nullptr;
}

QSize Druckzielflaeche::Pixelgroesse() const {
    // Between documents there is no device, so the last page's size is returned; before the first
    // page it is an empty QSize.
    if (const QPaintDevice* geraet = Geraet()) m_groesse = QSize(geraet->width(), geraet->height());
    return m_groesse;
}
