#pragma once
// The drawing surface over a QPainter: the common back end of the picture surface (a QImage) and
// the printer surface (QPrinter or QPdfWriter). It maps the device-world conventions of
// Zeichenflaeche onto Qt: aliased shapes, antialiased text, a window origin that moves the painter
// but not the clip.

#include "platform/Zeichenflaeche.h"

#include <QBrush>
#include <QFont>
#include <QPen>

class QPainter;
class QPaintDevice;

class Malerflaeche : public Zeichenflaeche {
public:
    ~Malerflaeche() override;

    // Text antialiasing, on by default; the tests switch it off to probe pixels.
    void TextGlaetten(bool an) { m_textGlaetten = an; }
    bool TextGlaetten() const { return m_textGlaetten; }

    // The Qt font of a logical font on this surface (without the character extra). A face that
    // is not installed is left to fontconfig's substitution (Arial -> Liberation Sans, ...).
    QFont QtSchrift(const LogFont& schrift) const;

    static QColor Farbe(int32_t farbe); // RGB with red in the low byte

protected:
    Malerflaeche(int dpiX, int dpiY);

    // The painter on the device, begun on first use; nullptr when the device cannot be painted.
    virtual QPainter* Maler() = 0;
    virtual QPaintDevice* Geraet() const = 0;

    Schriftmass Messen(const LogFont& schrift, const QString& zeile) const override;
    void MaleFlaeche() override;
    void MaleRechteck(const QRect& rechteck) override;
    void MaleEllipse(const QRect& rechteck) override;
    void MaleLinienzug(const std::vector<QPoint>& punkte, bool polygon) override;
    void MaleText(const QPoint& start, const LogFont& schrift, const QStringList& zeilen) override;
    void MaleBild(const QRect& rechteck, const QImage& bild) override;

private:
    // Origin, clip and draw mode of the state onto the painter.
    void Einrichten(QPainter& maler) const;
    QPen Stift() const;
    QBrush Pinsel() const;

    bool m_textGlaetten = true;
    // The last font built: a gradient or a shadow writes the same font a hundred times.
    mutable bool m_schriftGemerkt = false;
    mutable LogFont m_gemerkteLogFont;
    mutable bool m_gemerktGeglaettet = true;
    mutable QFont m_gemerkteSchrift;
};
