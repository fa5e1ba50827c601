#pragma once
// The printer surface: a drawing surface on a QPrinter or a QPdfWriter. Its resolution is the
// device's (twips per pixel = 1440 / resolution); device (0, 0) is the corner of the printable
// area, as a printer's device context has it. The document opens with the first drawing (the
// print run writes one blank for that), NewPage starts the next page and EndDoc ends the
// document. Cls and resizing do nothing on paper.

#include "platform/Malerflaeche.h"

#include <memory>

class QPagedPaintDevice;

class Druckerflaeche : public Malerflaeche {
public:
    // The device must outlive the surface.
    explicit Druckerflaeche(QPagedPaintDevice& geraet);
    ~Druckerflaeche() override; // ends an open document

    bool IstDrucker() const override { return true; }
    QSize Pixelgroesse() const override;

    bool NewPage(); // false when no document could be opened
    bool EndDoc();  // false when no document was open
    bool Offen() const { return m_maler != nullptr; }

protected:
    QPainter* Maler() override;
    QPaintDevice* Geraet() const override;
    void MaleFlaeche() override {}
    void GroesseAendern(const QSize&) override {}
    int Geraetewert(int index) const override;

private:
    QPagedPaintDevice& m_geraet;
    std::unique_ptr<QPainter> m_maler;
};
