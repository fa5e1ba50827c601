#include "platform/Malerflaeche.h"

#include "model/Zahlen.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

Malerflaeche::Malerflaeche(int dpiX, int dpiY) : Zeichenflaeche(dpiX, dpiY) {}

Malerflaeche::~Malerflaeche() = default;

QColor Malerflaeche::Farbe(int32_t farbe) {
    return QColor(farbe & 255, (farbe >> 8) & 255, (farbe >> 16) & 255);
}

QFont Malerflaeche::QtSchrift(const LogFont& schrift) const {
    if (m_schriftGemerkt && m_gemerkteLogFont == schrift && m_gemerktGeglaettet == m_textGlaetten)
        return m_gemerkteSchrift;
    QFont f;
    f.setFamily(schrift.Name);
    f.setKerning(false); // text output does not kern; measuring and drawing must agree
    f.setStyleStrategy(m_textGlaetten ? QFont::PreferAntialias : QFont::NoAntialias);
    f.setWeight(QFont::Weight(std::clamp(schrift.Gewicht <= 0 ? 400 : int(schrift.Gewicht), 100, 900)));
    f.setItalic(schrift.Kursiv != 0);
    f.setUnderline(schrift.Unterstrichen != 0);
    f.setStrikeOut(schrift.Durchgestrichen != 0);
    int geviert = 0;
    if (schrift.Hoehe < 0) {
        geviert = -schrift.Hoehe;
    } else if (schrift.Hoehe > 0) {
        // A positive height is the cell height (ascent + descent): scale the em to fit it.
        QFont probe(f);
        probe.setPixelSize(schrift.Hoehe);
        QFontMetricsF m(probe, Geraet());
        const double zelle = m.ascent() + m.descent();
        geviert = zelle > 0 ? int(AlsLong(schrift.Hoehe * schrift.Hoehe / zelle)) : schrift.Hoehe;
    } else {
        geviert = int(AlsLong(12.0 * AufloesungY() / 72.0));
    }
    f.setPixelSize(std::max(1, geviert));
    m_schriftGemerkt = true;
    m_gemerkteLogFont = schrift;
    m_gemerktGeglaettet = m_textGlaetten;
    m_gemerkteSchrift = f;
    return f;
}

Zeichenflaeche::Schriftmass Malerflaeche::Messen(const LogFont& schrift, const QString& zeile) const {
    const QFont f = QtSchrift(schrift);
    QFontMetricsF mf(f, Geraet());
    QFontMetrics mi(f, Geraet());
    Schriftmass m;
    m.Vorschub = zeile.isEmpty() ? 0 : mf.horizontalAdvance(zeile);
    m.Oberlaenge = mi.ascent();
    m.Zeilenhoehe = mi.ascent() + mi.descent();
    return m;
}

void Malerflaeche::Einrichten(QPainter& maler) const {
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setRenderHint(QPainter::TextAntialiasing, m_textGlaetten);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
    maler.resetTransform();
    // Clip regions are device pixels: set them through the origin's translation so that they land
    // where they were put, and stay there when the origin moves.
    maler.translate(-Z.Fensterursprung);
    if (Z.Clip)
        maler.setClipRegion(Z.Clipbereich.translated(Z.Fensterursprung));
    else
        maler.setClipping(false);
    QPainter::CompositionMode modus = QPainter::CompositionMode_SourceOver;
    const bool rasterOps =
        maler.paintEngine() && maler.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    if (rasterOps && Z.DrawMode == 7) modus = QPainter::RasterOp_SourceXorDestination;
    if (rasterOps && Z.DrawMode == 6) modus = QPainter::RasterOp_NotDestination;
    maler.setCompositionMode(modus);
    maler.setPen(Qt::NoPen);
    maler.setBrush(Qt::NoBrush);
}

QPen Malerflaeche::Stift() const {
    if (Z.DrawStyle == 5) return QPen(Qt::NoPen);
    const QColor farbe = Farbe(Z.ForeColor);
    if (Z.DrawWidth > 1) return QPen(farbe, Z.DrawWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen stift(farbe, 1);
    switch (Z.DrawStyle) {
    case 1:
        stift.setDashPattern({18, 6});
        break;
    case 2:
        stift.setDashPattern({3, 3});
        break;
    case 3:
        stift.setDashPattern({9, 6, 3, 6});
        break;
    case 4:
        stift.setDashPattern({9, 3, 3, 3, 3, 3});
        break;
    default:
        return stift;
    }
    stift.setCapStyle(Qt::FlatCap);
    return stift;
}

QBrush Malerflaeche::Pinsel() const {
    const QColor farbe = Farbe(Z.FillColor);
    switch (Z.FillStyle) {
    case 0:
        return QBrush(farbe);
    case 2:
        return QBrush(farbe, Qt::HorPattern);
    case 3:
        return QBrush(farbe, Qt::VerPattern);
    case 4:
        return QBrush(farbe, Qt::BDiagPattern);
    case 5:
        return QBrush(farbe, Qt::FDiagPattern);
    case 6:
        return QBrush(farbe, Qt::CrossPattern);
    case 7:
        return QBrush(farbe, Qt::DiagCrossPattern);
    default:
        return QBrush(Qt::NoBrush);
    }
}

void Malerflaeche::MaleFlaeche() {
    QPainter* maler = Maler();
    if (!maler) return;
    maler->resetTransform();
    maler->setClipping(false);
    maler->setCompositionMode(QPainter::CompositionMode_Source);
    maler->fillRect(QRect(QPoint(0, 0), Pixelgroesse()), Farbe(Z.BackColor));
}

void Malerflaeche::MaleRechteck(const QRect& r) {
    QPainter* maler = Maler();
    if (!maler || r.width() <= 0 || r.height() <= 0) return;
    Einrichten(*maler);
    const QPen stift = Stift();
    const QBrush pinsel = Pinsel();
    const bool fuellen = pinsel.style() != Qt::NoBrush;
    if (stift.style() == Qt::NoPen) {
        // Without a pen the filled area is one pixel smaller in width and height.
        const QRect innen(r.x(), r.y(), r.width() - 1, r.height() - 1);
        if (fuellen && !innen.isEmpty()) maler->fillRect(innen, pinsel);
        return;
    }
    if (Z.DrawWidth <= 1) {
        // The one-pixel pen covers the outermost pixels; the brush fills what lies inside them,
        // so that an exclusive-or box touches every pixel once.
        const QRect innen = r.adjusted(1, 1, -1, -1);
        if (fuellen && !innen.isEmpty()) maler->fillRect(innen, pinsel);
        maler->setPen(stift);
        if (r.width() == 1 && r.height() == 1)
            maler->drawPoint(r.topLeft());
        else if (r.width() == 1 || r.height() == 1)
            maler->drawLine(r.topLeft(), r.bottomRight());
        else
            maler->drawRect(QRect(r.x(), r.y(), r.width() - 1, r.height() - 1));
        return;
    }
    if (fuellen) maler->fillRect(r, pinsel);
    maler->setPen(stift);
    maler->drawRect(QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1));
}

void Malerflaeche::MaleEllipse(const QRect& r) {
    QPainter* maler = Maler();
    if (!maler || r.width() <= 0 || r.height() <= 0) return;
    Einrichten(*maler);
    maler->setPen(Stift());
    maler->setBrush(Pinsel());
    maler->drawEllipse(QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1));
}

void Malerflaeche::MaleLinienzug(const std::vector<QPoint>& punkte, bool polygon) {
    QPainter* maler = Maler();
    if (!maler || punkte.empty()) return;
    Einrichten(*maler);
    QPolygon zug;
    for (const QPoint& p : punkte)
        zug << p;
    maler->setPen(Stift());
    if (polygon) {
        maler->setBrush(Pinsel());
        maler->drawPolygon(zug, Qt::OddEvenFill);
    } else {
        maler->drawPolyline(zug);
    }
}

void Malerflaeche::MaleText(const QPoint& start, const LogFont& schrift, const QStringList& zeilen) {
    QPainter* maler = Maler();
    if (!maler) return;
    Einrichten(*maler);
    QFont f = QtSchrift(schrift);
    QFontMetrics mi(f, Geraet());
    const int oberlaenge = mi.ascent();
    const int zeilenhoehe = mi.ascent() + mi.descent();
    QFontMetricsF mf(f, Geraet());
    f.setLetterSpacing(QFont::AbsoluteSpacing, Z.Zeichenabstand);
    maler->setFont(f);
    maler->translate(start);
    // Escapement turns counter-clockwise on a surface whose y axis points down.
    if (schrift.Escapement != 0) maler->rotate(-schrift.Escapement / 10.0);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        const double oben = double(i) * zeilenhoehe;
        if (Z.Hintergrundmodus == Gdi::OPAQUE) {
            const double breite = mf.horizontalAdvance(zeile) + double(zeile.size()) * Z.Zeichenabstand;
            maler->fillRect(QRectF(0, oben, breite, zeilenhoehe), Farbe(Z.BackColor));
        }
        if (zeile.isEmpty()) continue;
        maler->setPen(Farbe(Z.ForeColor));
        maler->drawText(QPointF(0, oben + oberlaenge), zeile);
    }
}

void Malerflaeche::MaleBild(const QRect& rechteck, const QImage& bild) {
    QPainter* maler = Maler();
    if (!maler) return;
    Einrichten(*maler);
    maler->drawImage(QRectF(rechteck), bild);
}
