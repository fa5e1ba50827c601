#pragma once
// The drawing surface over a QPainter: the common back end of the picture surface (a QImage) and
// the printer surface (QPrinter or QPdfWriter). It maps the device-world conventions of
// Zeichenflaeche onto Qt: aliased shapes, antialiased text, a window origin that moves the painter
// but not the clip.

#include "platform/Zeichenflaeche.h"

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <deque>
#include <memory>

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
    // A gradient writes the same text a hundred times through moving strips, a blended shadow a
    // hundred times at moving places, and a shape's gradient or shadow repeats its figure as
    // often. What does not change between those calls is kept: the fonts (resolved for the device),
    // their metrics, the measured advances, the shaped lines, and the outline of a wide pen's
    // stroke relative to the figure's first point. A call whose clip lets only a strip through
    // paints only the glyphs that reach into it. The drawn pixels are the same as without.

    // One line of text in one font, shaped once.
    struct Textzeile {
        QList<QGlyphRun> Laeufe;                  // the baseline at y = 0
        std::vector<std::vector<QRectF>> Kaesten; // per run and glyph: where it may paint
        // Glyphs too large for the painter's glyph cache are filled as outlines on every call; such a
        // line is drawn once into a coverage mask per angle and line offset, which each call then
        // blends in its colour over the part its clip lets through.
        struct Maske {
            QImage Deckung;  // Format_Alpha8
            QPoint Versatz;  // of its top left from the start point, device pixels
        };
        QHash<QString, Maske> Masken;
    };
    struct Schrifteintrag {
        LogFont Schrift; // without escapement: the painter turns the text
        int Abstand = 0; // character extra, device pixels
        bool Geglaettet = true;
        QFont Font;
        int Oberlaenge = 0;
        int Zeilenhoehe = 0;
        QHash<QString, double> Vorschuebe;
        QHash<QString, std::shared_ptr<Textzeile>> Zeilen;
    };
    // Shared, so that an entry that leaves the list stays alive for the call that holds it.
    std::shared_ptr<Schrifteintrag> Schrift(const LogFont& schrift, int abstand) const;
    QFont NeueSchrift(const LogFont& schrift, int abstand) const;
    std::shared_ptr<Textzeile> Zeile(Schrifteintrag& schrift, const QString& zeile) const;
    const Textzeile::Maske& Textmaske(Schrifteintrag& schrift, Textzeile& zeile, const QString& text,
                                      int escapement, double oben, int oberlaenge, int zeilenhoehe) const;
    bool GrosseGlyphen(const QFont& font) const;

    struct Strichumriss {
        std::vector<QPoint> Punkte; // relative to the first point; for an ellipse its size
        int Art = 0;                // 0 polyline, 1 polygon, 2 ellipse
        int Breite = 0;
        QPainterPath Umriss;
    };
    const QPainterPath& Umriss(std::vector<QPoint> punkte, int art) const;
    bool BreiterStift() const;

    // Origin, clip and draw mode of the state onto the painter.
    void Einrichten(QPainter& maler) const;
    QPen Stift() const;
    QBrush Pinsel() const;

    bool m_textGlaetten = true;
    mutable std::deque<std::shared_ptr<Schrifteintrag>> m_schriften; // the most recent first
    mutable std::deque<Strichumriss> m_umrisse;
};
