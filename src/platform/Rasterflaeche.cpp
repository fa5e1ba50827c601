#include "platform/Rasterflaeche.h"

#include <QPainter>

namespace {
// 96 dots per inch in the unit QImage keeps.
constexpr int PunkteProMeter = 3780;

QImage NeuesBild(const QSize& pixel, int32_t hintergrund) {
    QImage bild(pixel.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    bild.setDotsPerMeterX(PunkteProMeter);
    bild.setDotsPerMeterY(PunkteProMeter);
    bild.fill(Malerflaeche::Farbe(hintergrund));
    return bild;
}
} // namespace

Rasterflaeche::Rasterflaeche(const QSize& pixel)
    : Malerflaeche(96, 96), m_bild(NeuesBild(pixel, Z.BackColor)) {}

Rasterflaeche::~Rasterflaeche() {
    if (m_maler) m_maler->end();
}

const QImage& Rasterflaeche::Bild() const {
    if (m_maler) {
        m_maler->end();
        m_maler.reset();
    }
    return m_bild;
}

QPainter* Rasterflaeche::Maler() {
    if (!m_maler) {
        if (m_bild.isNull()) return nullptr;
        auto maler = std::make_unique<QPainter>();
        if (!maler->begin(&m_bild)) return nullptr;
        m_maler = std::move(maler);
    }
    return m_maler.get();
}

QPaintDevice* Rasterflaeche::Geraet() const {
    return &m_bild;
}

void Rasterflaeche::GroesseAendern(const QSize& pixel) {
    if (pixel == m_bild.size()) return;
    Bild();
    QImage neu = NeuesBild(pixel, Z.BackColor);
    if (!neu.isNull() && !m_bild.isNull()) {
        QPainter maler(&neu);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(QPoint(0, 0), m_bild);
    }
    m_bild = neu;
}
