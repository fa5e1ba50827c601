#pragma once
// The picture surface: a drawing surface on a QImage at exactly 96 dpi (15 twips per pixel). It
// keeps its drawing until it is cleared, like a picture box that redraws itself. The page canvas,
// the export picture and the dialogs' preview boxes are picture surfaces; their widgets show
// Bild().

#include "platform/Malerflaeche.h"

#include <QImage>
#include <memory>

class Rasterflaeche : public Malerflaeche {
public:
    explicit Rasterflaeche(const QSize& pixel = QSize(1, 1));
    ~Rasterflaeche() override;

    bool IstDrucker() const override { return false; }
    QSize Pixelgroesse() const override { return m_bild.size(); }

    // The drawing so far (ends the painting in progress; the next call begins a new one).
    const QImage& Bild() const;

protected:
    QPainter* Maler() override;
    QPaintDevice* Geraet() const override;
    QImage* EigenesBild() const override { return &m_bild; }
    void GroesseAendern(const QSize& pixel) override;

private:
    mutable QImage m_bild;
    mutable std::unique_ptr<QPainter> m_maler;
};
