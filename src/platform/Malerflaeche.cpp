#include "platform/Malerflaeche.h"

#include "model/Zahlen.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygon>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <limits>

Malerflaeche::Malerflaeche(int dpiX, int dpiY) : Zeichenflaeche(dpiX, dpiY) {}

Malerflaeche::~Malerflaeche() = default;

QColor Malerflaeche::Farbe(int32_t farbe) {
    return QColor(farbe & 255, (farbe >> 8) & 255, (farbe >> 16) & 255);
}

namespace {

// Fonts and figures kept per surface; enough for the fonts of a page pass and the figures of one
// drawer call.
constexpr size_t GemerkteSchriften = 32;
constexpr size_t GemerkteUmrisse = 16;
// Measured and shaped lines kept per font: the texts a page writes in it.
constexpr qsizetype GemerkteZeilen = 256;
// The character extra of a font that only measures (it is added by Zeichenflaeche).
constexpr int OhneAbstand = std::numeric_limits<int>::min();

LogFont OhneDrehung(LogFont schrift) {
    schrift.Escapement = 0;
    schrift.Orientierung = 0;
    return schrift;
}

} // namespace

QFont Malerflaeche::NeueSchrift(const LogFont& schrift, int abstand) const {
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
    if (abstand != OhneAbstand) f.setLetterSpacing(QFont::AbsoluteSpacing, abstand);
    // Resolved for the device once, so that measuring and drawing share one font engine.
    return Geraet() ? QFont(f, Geraet()) : f;
}

std::shared_ptr<Malerflaeche::Schrifteintrag> Malerflaeche::Schrift(const LogFont& schrift, int abstand) const {
    const LogFont ohneDrehung = OhneDrehung(schrift);
    for (const auto& e : m_schriften)
        if (e->Abstand == abstand && e->Geglaettet == m_textGlaetten && e->Schrift == ohneDrehung) return e;
    if (m_schriften.size() >= GemerkteSchriften) m_schriften.pop_back();
    auto e = std::make_shared<Schrifteintrag>();
    e->Schrift = ohneDrehung;
    e->Abstand = abstand;
    e->Geglaettet = m_textGlaetten;
    e->Font = NeueSchrift(ohneDrehung, abstand);
    const QFontMetrics mi(e->Font);
    e->Oberlaenge = mi.ascent();
    e->Zeilenhoehe = mi.ascent() + mi.descent();
    m_schriften.push_front(e);
    return e;
}

QFont Malerflaeche::QtSchrift(const LogFont& schrift) const {
    return Schrift(schrift, OhneAbstand)->Font;
}

Zeichenflaeche::Schriftmass Malerflaeche::Messen(const LogFont& schrift, const QString& zeile) const {
    const auto e = Schrift(schrift, OhneAbstand);
    Schriftmass m;
    m.Oberlaenge = e->Oberlaenge;
    m.Zeilenhoehe = e->Zeilenhoehe;
    if (zeile.isEmpty()) return m;
    auto it = e->Vorschuebe.constFind(zeile);
    if (it == e->Vorschuebe.constEnd()) {
        if (e->Vorschuebe.size() >= GemerkteZeilen) e->Vorschuebe.clear();
        it = e->Vorschuebe.insert(zeile, QFontMetricsF(e->Font).horizontalAdvance(zeile));
    }
    m.Vorschub = *it;
    return m;
}

const QPainterPath& Malerflaeche::Umriss(std::vector<QPoint> punkte, int art) const {
    if (art != 2) {
        const QPoint erster = punkte.front();
        for (QPoint& p : punkte)
            p -= erster;
    }
    for (const Strichumriss& u : m_umrisse)
        if (u.Art == art && u.Breite == Z.DrawWidth && u.Punkte == punkte) return u.Umriss;
    if (m_umrisse.size() >= GemerkteUmrisse) m_umrisse.pop_back();
    QPainterPath pfad;
    if (art == 2) {
        pfad.addEllipse(QRectF(0, 0, punkte[0].x() - 1, punkte[0].y() - 1));
    } else {
        pfad.moveTo(punkte[0]);
        for (size_t i = 1; i < punkte.size(); ++i)
            pfad.lineTo(punkte[i]);
        if (art == 1) pfad.closeSubpath();
    }
    Strichumriss u;
    u.Punkte = std::move(punkte);
    u.Art = art;
    u.Breite = Z.DrawWidth;
    u.Umriss = QPainterPathStroker(Stift()).createStroke(pfad);
    m_umrisse.push_front(std::move(u));
    return m_umrisse.front().Umriss;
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

// A pen wider than a pixel is stroked into an outline and filled, which is what the painter does
// too; the outline is kept, so that the strips of a gradient and the copies of a shadow fill the
// same outline again instead of stroking the figure again.
bool Malerflaeche::BreiterStift() const {
    return Z.DrawWidth > 1 && Z.DrawStyle != 5;
}

void Malerflaeche::MaleEllipse(const QRect& r) {
    QPainter* maler = Maler();
    if (!maler || r.width() <= 0 || r.height() <= 0) return;
    Einrichten(*maler);
    const QRectF ellipse(r.x(), r.y(), r.width() - 1, r.height() - 1);
    if (!BreiterStift()) {
        maler->setPen(Stift());
        maler->setBrush(Pinsel());
        maler->drawEllipse(ellipse);
        return;
    }
    maler->setBrush(Pinsel());
    if (maler->brush().style() != Qt::NoBrush) maler->drawEllipse(ellipse);
    const QPainterPath& umriss = Umriss({QPoint(r.width(), r.height())}, 2);
    maler->translate(r.topLeft());
    maler->fillPath(umriss, Farbe(Z.ForeColor));
}

void Malerflaeche::MaleLinienzug(const std::vector<QPoint>& punkte, bool polygon) {
    QPainter* maler = Maler();
    if (!maler || punkte.empty()) return;
    Einrichten(*maler);
    QPolygon zug;
    for (const QPoint& p : punkte)
        zug << p;
    if (!BreiterStift()) {
        maler->setPen(Stift());
        if (polygon) {
            maler->setBrush(Pinsel());
            maler->drawPolygon(zug, Qt::OddEvenFill);
        } else {
            maler->drawPolyline(zug);
        }
        return;
    }
    if (polygon) {
        maler->setBrush(Pinsel());
        if (maler->brush().style() != Qt::NoBrush) maler->drawPolygon(zug, Qt::OddEvenFill);
    }
    const QPainterPath& umriss = Umriss(punkte, polygon ? 1 : 0);
    maler->translate(punkte.front());
    maler->fillPath(umriss, Farbe(Z.ForeColor));
}

std::shared_ptr<Malerflaeche::Textzeile> Malerflaeche::Zeile(Schrifteintrag& schrift, const QString& zeile) const {
    auto it = schrift.Zeilen.constFind(zeile);
    if (it != schrift.Zeilen.constEnd()) return *it;
    if (schrift.Zeilen.size() >= GemerkteZeilen) schrift.Zeilen.clear();
    auto z = std::make_shared<Textzeile>();
    QTextLayout satz(zeile, schrift.Font, Geraet());
    satz.beginLayout();
    QTextLine linie = satz.createLine();
    satz.endLayout();
    if (linie.isValid()) {
        linie.setPosition(QPointF(0, 0));
        z->Laeufe = linie.glyphRuns();
        // Hinted glyph pictures may reach a little beyond the outline's box.
        const double rand = 2 + schrift.Font.pixelSize() / 16.0;
        for (QGlyphRun& lauf : z->Laeufe) {
            // The baseline at y = 0, as drawText places text on the point it is given.
            QList<QPointF> stellen = lauf.positions();
            for (QPointF& p : stellen)
                p.ry() -= linie.ascent();
            lauf.setPositions(stellen);
            const QRawFont roh = lauf.rawFont();
            const QList<quint32> glyphen = lauf.glyphIndexes();
            std::vector<QRectF> kaesten;
            for (qsizetype g = 0; g < glyphen.size(); ++g)
                kaesten.push_back(
                    roh.boundingRect(glyphen[g]).translated(stellen[g]).adjusted(-rand, -rand, rand, rand));
            z->Kaesten.push_back(std::move(kaesten));
        }
    }
    return *schrift.Zeilen.insert(zeile, z);
}

bool Malerflaeche::GrosseGlyphen(const QFont& font) const {
    // The painter's raster engine keeps glyph pictures up to this size (QT_MAX_CACHED_GLYPH_SIZE).
    static const int grenze = [] {
        const int wert = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return wert > 0 ? wert : 64;
    }();
    return Geraet() && Geraet()->devType() == QInternal::Image && font.pixelSize() > grenze;
}

const Malerflaeche::Textzeile::Maske& Malerflaeche::Textmaske(Schrifteintrag& schrift, Textzeile& zeile,
                                                              const QString& text, int escapement,
                                                              double oben, int oberlaenge,
                                                              int zeilenhoehe) const {
    const QString schluessel = QString::number(escapement) + u'|' + QString::number(oben);
    auto it = zeile.Masken.constFind(schluessel);
    if (it != zeile.Masken.constEnd()) return *it;
    QTransform drehung;
    if (escapement != 0) drehung.rotate(-escapement / 10.0);
    // Wide enough for every glyph, accent and slant of the line.
    const double rand = schrift.Font.pixelSize() / 2.0 + 4;
    const double breite = QFontMetricsF(schrift.Font).horizontalAdvance(text);
    const QRect feld = drehung.mapRect(QRectF(-rand, oben - rand, breite + 2 * rand, zeilenhoehe + 2 * rand))
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1);
    Textzeile::Maske maske;
    maske.Versatz = feld.topLeft();
    maske.Deckung = QImage(feld.size(), QImage::Format_Alpha8);
    maske.Deckung.fill(0);
    {
        // Drawn as the canvas would draw it, moved by whole pixels only: the same coverage.
        QPainter maler(&maske.Deckung);
        maler.setRenderHint(QPainter::Antialiasing, false);
        maler.setRenderHint(QPainter::TextAntialiasing, m_textGlaetten);
        maler.setTransform(drehung * QTransform::fromTranslate(-feld.x(), -feld.y()));
        maler.setFont(schrift.Font);
        maler.setPen(QColor(0, 0, 0));
        maler.drawText(QPointF(0, oben + oberlaenge), text);
    }
    return *zeile.Masken.insert(schluessel, maske);
}

void Malerflaeche::MaleText(const QPoint& start, const LogFont& schrift, const QStringList& zeilen) {
    QPainter* maler = Maler();
    if (!maler) return;
    Einrichten(*maler);
    const Schriftmass mass = Messen(schrift, QString());
    const int oberlaenge = mass.Oberlaenge;
    const int zeilenhoehe = mass.Zeilenhoehe;
    const auto eintrag = Schrift(schrift, Z.Zeichenabstand);
    const QTransform einrichtung = maler->transform();
    maler->setFont(eintrag->Font);
    maler->translate(start);
    // Escapement turns counter-clockwise on a surface whose y axis points down.
    if (schrift.Escapement != 0) maler->rotate(-schrift.Escapement / 10.0);
    const QTransform lokal = maler->transform();
    const QTransform geraet = maler->deviceTransform();
    // Lines are shaped once and drawn as glyph runs. Underlined or struck text, and unsmoothed text,
    // go through drawText: glyph runs draw their decorations and large unsmoothed glyphs a little
    // differently.
    const bool laeufe = m_textGlaetten && !eintrag->Font.underline() && !eintrag->Font.strikeOut();
    const bool maske = GrosseGlyphen(eintrag->Font) && Z.DrawMode == 13;
    // What the clip lets through, in device pixels.
    const QRect durchlass = Z.Clip ? Z.Clipbereich.boundingRect() : QRect();
    if (Z.Clip && durchlass.isEmpty()) return;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString& zeile = zeilen.at(i);
        const double oben = double(i) * zeilenhoehe;
        if (Z.Hintergrundmodus == Gdi::OPAQUE) {
            const double breite = Messen(schrift, zeile).Vorschub + double(zeile.size()) * Z.Zeichenabstand;
            maler->fillRect(QRectF(0, oben, breite, zeilenhoehe), Farbe(Z.BackColor));
        }
        if (zeile.isEmpty()) continue;
        maler->setPen(Farbe(Z.ForeColor));
        const QPointF grundlinie(0, oben + oberlaenge);
        if (maske) {
            const auto z = Zeile(*eintrag, zeile);
            const Textzeile::Maske& m =
                Textmaske(*eintrag, *z, zeile, schrift.Escapement, oben, oberlaenge, zeilenhoehe);
            const QRect feld(start - Z.Fensterursprung + m.Versatz, m.Deckung.size());
            const QRect teil = Z.Clip ? feld & durchlass : feld;
            if (teil.isEmpty()) continue;
            // The colour over the coverage, premultiplied as the painter blends a coverage.
            QImage farbig(teil.size(), QImage::Format_ARGB32_Premultiplied);
            const QRgb farbe = Farbe(Z.ForeColor).rgba();
            for (int y = 0; y < teil.height(); ++y) {
                const uchar* deckung = m.Deckung.constScanLine(teil.y() - feld.y() + y) + (teil.x() - feld.x());
                QRgb* ziel = reinterpret_cast<QRgb*>(farbig.scanLine(y));
                for (int x = 0; x < teil.width(); ++x)
                    ziel[x] = qPremultiply((farbe & 0x00FFFFFFu) | (uint(deckung[x]) << 24));
            }
            maler->setTransform(einrichtung);
            maler->drawImage(teil.topLeft() + Z.Fensterursprung, farbig);
            maler->setTransform(lokal);
            continue;
        }
        if (!laeufe) {
            maler->drawText(grundlinie, zeile);
            continue;
        }
        const auto z = Zeile(*eintrag, zeile);
        const QTransform ort = QTransform::fromTranslate(grundlinie.x(), grundlinie.y()) * geraet;
        for (size_t r = 0; r < size_t(z->Laeufe.size()); ++r) {
            const QGlyphRun& lauf = z->Laeufe[qsizetype(r)];
            if (!Z.Clip) {
                maler->drawGlyphRun(grundlinie, lauf);
                continue;
            }
            // Only the glyphs that reach into the clip: the others would paint nothing.
            const std::vector<QRectF>& kaesten = z->Kaesten[r];
            QList<quint32> glyphen;
            QList<QPointF> stellen;
            for (size_t g = 0; g < kaesten.size(); ++g) {
                if (!ort.mapRect(kaesten[g]).toAlignedRect().intersects(durchlass)) continue;
                glyphen << lauf.glyphIndexes()[qsizetype(g)];
                stellen << lauf.positions()[qsizetype(g)];
            }
            if (glyphen.size() == lauf.glyphIndexes().size()) {
                maler->drawGlyphRun(grundlinie, lauf);
            } else if (!glyphen.isEmpty()) {
                QGlyphRun teil = lauf;
                teil.setGlyphIndexes(glyphen);
                teil.setPositions(stellen);
                maler->drawGlyphRun(grundlinie, teil);
            }
        }
    }
}

void Malerflaeche::MaleBild(const QRect& rechteck, const QImage& bild) {
    QPainter* maler = Maler();
    if (!maler) return;
    Einrichten(*maler);
    maler->drawImage(QRectF(rechteck), bild);
}
