/*
 * Draws on a paged Qt device such as a printer or PDF writer. Its painter is created on first use,
 * which opens the document; NewPage moves on to the next page, and EndDoc or the destructor closes
 * the document. Geraetewert answers paper-size and printable-offset queries from the device's page
 * layout, in pixels at the X resolution.
 */
#include "platform/Druckerflaeche.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

Druckerflaeche::Druckerflaeche(QPagedPaintDevice& geraet)
    : Malerflaeche(geraet.logicalDpiX(), geraet.logicalDpiY()), m_geraet(geraet) {}

Druckerflaeche::~Druckerflaeche() {
    EndDoc();
}

QSize Druckerflaeche::Pixelgroesse() const {
    return QSize(m_geraet.width(), m_geraet.height());
}

QPainter* Druckerflaeche::Maler() {
    if (!m_maler) {
        auto maler = std::make_unique<QPainter>();
        // When begin fails nothing is stored, so the caller gets nullptr and the next call tries
        // again.
        if (!maler->begin(&m_geraet)) return nullptr;
        m_maler = std::move(maler);
    }
    return m_maler.get();
}

QPaintDevice* Druckerflaeche::Geraet() const {
    return &m_geraet;
}

bool Druckerflaeche::NewPage() {
    // Opening the document first means a page break before any drawing still begins the document;
    // without a painter there is no page to add.
    if (!Maler()) return false;
    return m_geraet.newPage();
}

bool Druckerflaeche::EndDoc() {
    if (!m_maler) return false;
    const bool ok = m_maler->end();
    // Dropping the painter makes Offen() false, and a later Maler() begins a new document.
    m_maler.reset();
    return ok;
}

int Druckerflaeche::Geraetewert(int index) const {
    const QPageLayout seite = m_geraet.pageLayout();
    const QRect papier = seite.fullRectPixels(AufloesungX());
    // When the device paints the whole sheet there is no printable-area offset.
    const bool ganzeSeite = m_geraet.width() >= papier.width() && m_geraet.height() >= papier.height();
    // If the device paints the full sheet, druckbar equals papier and both offsets come out 0.
    const QRect druckbar = ganzeSeite ? papier : seite.paintRectPixels(AufloesungX());
    switch (index) {
    case Gdi::PHYSICALWIDTH:
        return papier.width();
    case Gdi::PHYSICALHEIGHT:
        return papier.height();
    case Gdi::PHYSICALOFFSETX:
        return druckbar.left() - papier.left();
    case Gdi::PHYSICALOFFSETY:
        return druckbar.top() - papier.top();
    default:
        return 0;
    }
}
