#pragma once
// The printer surface of a print run: a drawing surface on the open document of a print target
// (the system's printer or PDF file, or the recording target of the tests). Its resolution is the
// target's; device (0, 0) is the paper's corner, since the printer is used full-page. The window
// origin is the only thing that places a card or page on the paper: the print run resets it, the
// page renderer shifts it by the print offset. Cls and resizing do nothing on paper.

#include "platform/Malerflaeche.h"

class Druckziel;

class Druckzielflaeche : public Malerflaeche {
public:
    // The target must outlive the surface. The resolution is read from the target now; a run
    // makes its surface after the first document has begun.
    explicit Druckzielflaeche(Druckziel& ziel);
    ~Druckzielflaeche() override;

    bool IstDrucker() const override { return true; }
    // The page of the open document; the last page's size between documents.
    QSize Pixelgroesse() const override;

protected:
    QPainter* Maler() override;
    QPaintDevice* Geraet() const override;
    void MaleFlaeche() override {}
    void GroesseAendern(const QSize&) override {}

private:
    Druckziel& m_ziel;
    mutable QSize m_groesse;
};
