// What the painter back end keeps between calls (fonts, shaped lines, outlines, a figure held
// back, coverage masks of large glyphs) must not change a pixel: each probe draws the same calls
// twice, once as a page pass does and once in a way that leaves nothing to keep, and compares.

#include "platform/DruckzielAufzeichnung.h"
#include "platform/Druckzielflaeche.h"
#include "platform/Rasterflaeche.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int32_t Gruen = 0x006000;
constexpr int32_t Gelb = 0x00E0FF;

int Abweichungen(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return n;
}

// One shape drawn by the device calls of the shape drawer.
using Figur = std::function<void(Zeichenflaeche&)>;

// A blended shadow (copies a fraction of a pixel apart, so that most land on the same pixels),
// then a gradient over it as the shape drawer paints it (every strip from its start to the far
// end), then an exclusive-or box over it all. `sofort` takes the picture after every call, which
// paints each figure at once.
void Verlauf(Rasterflaeche& f, const Figur& figur, bool sofort) {
    auto nach = [&] {
        if (sofort) f.Bild();
    };
    for (int i = 12; i >= 1; --i) {
        f.ForeColor(0x101010 * i);
        f.FillColor(0x0F0F0F * i);
        f.SetWindowOrgEx(-i / 4, -i / 5);
        figur(f);
        nach();
    }
    f.SetWindowOrgEx(0, 0);
    for (int i = 0; i <= 20; ++i) {
        const int32_t farbe = 0x0000FF * (20 - i) / 20 + 0xFF0000 * i / 20;
        f.ForeColor(farbe ^ 0x00FF00);
        f.FillColor(farbe);
        const int region = f.CreateRectRgn(10 + 9 * i, 0, 250, 200);
        f.SelectClipRgn(region);
        figur(f);
        nach();
        f.DeleteObject(region);
    }
    f.SelectClipRgn(0);
    f.DrawMode(7);
    f.DrawWidth(1);
    f.FillStyle(1);
    f.Rectangle(30, 30, 120, 90);
    nach();
    f.DrawMode(13);
}

} // namespace

TEST(Malerflaeche, ZurueckgehalteneFigurenMalenWieSofortGemalte) {
    const std::vector<std::pair<const char*, Figur>> figuren = {
        {"Polygon mit breitem Stift",
         [](Zeichenflaeche& f) {
             f.DrawWidth(5);
             f.FillStyle(0);
             f.Polygon({{20, 20}, {200, 40}, {160, 180}, {30, 150}});
         }},
        {"Ellipse mit breitem Stift",
         [](Zeichenflaeche& f) {
             f.DrawWidth(7);
             f.FillStyle(0);
             f.Ellipse(20, 30, 220, 170);
         }},
        {"offene Ellipse",
         [](Zeichenflaeche& f) {
             f.DrawWidth(3);
             f.FillStyle(1);
             f.Ellipse(20, 30, 220, 170);
         }},
        {"Rechteck mit einem Pixel Stift",
         [](Zeichenflaeche& f) {
             f.DrawWidth(1);
             f.FillStyle(0);
             f.Rectangle(15, 25, 230, 160);
         }},
        {"Linienzug",
         [](Zeichenflaeche& f) {
             f.DrawWidth(4);
             f.Polyline({{10, 190}, {120, 10}, {240, 190}});
         }},
        {"schraffiert",
         [](Zeichenflaeche& f) {
             f.DrawWidth(1);
             f.FillStyle(6);
             f.Polygon({{20, 20}, {200, 40}, {160, 180}});
         }},
    };
    for (const auto& [name, figur] : figuren) {
        SCOPED_TRACE(name);
        Rasterflaeche seite(QSize(260, 210)), einzeln(QSize(260, 210));
        Verlauf(seite, figur, false);
        Verlauf(einzeln, figur, true);
        EXPECT_EQ(Abweichungen(seite.Bild(), einzeln.Bild()), 0);
        QImage leer(seite.Bild().size(), QImage::Format_RGB32);
        leer.fill(Qt::white);
        EXPECT_GT(Abweichungen(seite.Bild(), leer), 1000) << "something was drawn";
    }

    // A held-back figure is painted before text, pictures and a resize; a Cls drops it.
    Rasterflaeche f(QSize(100, 100));
    f.FillStyle(0);
    f.FillColor(Gruen);
    f.ForeColor(Gruen);
    f.Rectangle(0, 0, 50, 50);
    f.Width(120 * 15);
    EXPECT_EQ(f.Bild().pixel(10, 10) & 0xFFFFFF, 0x006000u);
    f.Rectangle(60, 60, 90, 90);
    f.Cls();
    EXPECT_EQ(f.Bild().pixel(70, 70) & 0xFFFFFF, 0xFFFFFFu);
}

// A gradient writes its text through strips; each strip paints only the glyphs that reach into
// it. Strips that tile the text in one colour give the text as written at once.
TEST(Malerflaeche, TextDurchStreifenWieAufEinmal) {
    for (int geviert : {14, 30, 90}) {    // 90: beyond the painter's glyph cache
        for (int escapement : {0, 300}) { // upright and turned by 30 degrees
            SCOPED_TRACE(testing::Message() << geviert << " " << escapement);
            LogFont schrift;
            schrift.Hoehe = -geviert;
            schrift.Escapement = escapement;
            schrift.Name = QStringLiteral("Arial");
            auto schreiben = [&](Rasterflaeche& f, int streifen) {
                f.SelectObject(f.CreateFontIndirect(schrift));
                f.ForeColor(Gelb);
                for (int x = 0; x < 600; x += streifen) {
                    const int region = f.CreateRectRgn(x, 0, x + streifen, 400);
                    if (streifen < 600) f.SelectClipRgn(region);
                    f.TextOut(20, 250, QStringLiteral("Rahmen 12 Text äß"));
                    f.SelectClipRgn(0);
                    f.DeleteObject(region);
                }
            };
            Rasterflaeche streifen(QSize(600, 400)), ganz(QSize(600, 400));
            schreiben(streifen, 7);
            schreiben(ganz, 600);
            EXPECT_EQ(Abweichungen(streifen.Bild(), ganz.Bild()), 0);
        }
    }
}

// Text comes out as the painter writes it directly, small or large, upright or turned, plain or
// underlined, repeated as a shadow is.
TEST(Malerflaeche, TextWieDerMalerIhnSchreibt) {
    struct Fall {
        int geviert, escapement;
        bool unterstrichen;
    } faelle[] = {{14, 0, false}, {14, 900, false}, {30, 300, true},
                  {90, 0, false}, {90, 300, false}, {90, 0, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message()
                     << fall.geviert << " " << fall.escapement << " " << fall.unterstrichen);
        LogFont schrift;
        schrift.Hoehe = -fall.geviert;
        schrift.Escapement = fall.escapement;
        schrift.Unterstrichen = fall.unterstrichen ? 255 : 0;
        schrift.Name = QStringLiteral("Arial");
        const QString text = QStringLiteral("Rahmen 7 Text");
        Rasterflaeche f(QSize(700, 400));
        f.SelectObject(f.CreateFontIndirect(schrift));
        QImage soll(f.Bild().size(), QImage::Format_RGB32);
        soll.fill(Qt::white);
        QFont font = f.QtSchrift(schrift);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const int oberlaenge = QFontMetrics(font).ascent();
        QPainter maler(&soll);
        maler.setRenderHint(QPainter::TextAntialiasing, true);
        maler.setFont(font);
        for (int kopie = 0; kopie < 3; ++kopie) {
            const QColor farbe(60 * kopie, 0, 200);
            f.ForeColor(farbe.red() + 256 * farbe.green() + 65536 * farbe.blue());
            f.TextOut(30 + kopie, 300, text);
            maler.resetTransform();
            maler.translate(30 + kopie, 300);
            maler.rotate(-fall.escapement / 10.0);
            maler.setPen(farbe);
            maler.drawText(QPointF(0, oberlaenge), text);
        }
        maler.end();
        EXPECT_EQ(Abweichungen(f.Bild(), soll), 0);
    }
}

// A print target's page is handed out by the target, not by the surface: there nothing is held
// back, and a page ends with every figure on it.
TEST(Malerflaeche, AufDerDruckseiteNichtsZurueckgehalten) {
    DruckzielAufzeichnung ziel(96, 96);
    ziel.bilderZeichnen = true;
    ASSERT_TRUE(ziel.DokumentBeginnen(1));
    Druckzielflaeche f(ziel);
    f.FillStyle(0);
    for (int32_t farbe : {Gruen, Gelb}) {
        f.FillColor(farbe);
        f.ForeColor(farbe);
        f.Rectangle(10, 10, 60, 40);
    }
    ASSERT_TRUE(ziel.DokumentBeenden());
    ASSERT_EQ(ziel.seiten.size(), 1u);
    EXPECT_EQ(ziel.seiten[0].bild.pixel(30, 20) & 0xFFFFFF, 0xFFE000u) << "the last figure, yellow";
}

// A line of 1 MiB (the longest a document holds) at the size of 12 points at 400 %, and at twice
// that (glyphs too large for the painter's cache): the surface paints only the glyphs that reach
// its pixels, and they come out as the first characters of the line do, which already run far
// beyond its edge. Upright, turned, on a surface that holds only a part of itself, and underlined
// (written as text, in pieces of some hundred characters).
TEST(Malerflaeche, LangeZeileNurWoSieZuSehenIst) {
    const QString satz = QString::fromUtf8("Sehr geehrte Frau Müller, vielen Dank für Ihre Anfrage. ");
    QString zeile;
    while (zeile.size() < (1 << 20))
        zeile += satz;
    zeile.truncate(1 << 20);
    struct Fall {
        int escapement;
        QRect teil; // the part the surface holds; empty: all of it
        int geviert = 64;
        bool unterstrichen = false; // written whole as text, in the pieces that reach the surface
    } faelle[] = {{0, {}},      {300, {}},      {1800, {}},        {0, QRect(2000, 200, 1000, 700)},
                  {0, {}, 128}, {300, {}, 128}, {0, {}, 64, true}, {300, {}, 64, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.escapement << " " << fall.teil.x() << " " << fall.geviert
                                        << " " << fall.unterstrichen);
        LogFont schrift;
        schrift.Hoehe = -fall.geviert;
        schrift.Unterstrichen = fall.unterstrichen ? 255 : 0;
        schrift.Escapement = fall.escapement;
        schrift.Name = QStringLiteral("Arial");
        auto schreiben = [&](const QString& text) {
            auto f =
                std::make_unique<Rasterflaeche>(fall.teil.isEmpty() ? QSize(1000, 700) : QSize(3175, 4506));
            if (!fall.teil.isEmpty()) f->Ausschnitt(fall.teil);
            f->SelectObject(f->CreateFontIndirect(schrift));
            f->ForeColor(Gruen);
            const int x = fall.escapement == 1800 ? 900 : 20 + fall.teil.x() / 2;
            const long vorher = Malerflaeche::GemalteGlyphen();
            f->TextOut(x, 350 + fall.teil.y(), text);
            // A strip of it too, as a gradient writes it.
            const int region = f->CreateRectRgn(0, 0, x + 400, 5000);
            f->SelectClipRgn(region);
            f->ForeColor(Gelb);
            f->TextOut(x, 350 + fall.teil.y(), text);
            f->SelectClipRgn(0);
            f->DeleteObject(region);
            return std::make_pair(f->Bild(), Malerflaeche::GemalteGlyphen() - vorher);
        };
        const auto [lang, glyphen] = schreiben(zeile);
        // Large glyphs: a line far wider than any page is no coverage mask, so the shorter line is
        // taken long enough not to be one either.
        const auto [kurz, kurzGlyphen] = schreiben(zeile.left(fall.geviert > 64 ? 2000 : 300));
        EXPECT_EQ(Abweichungen(lang, kurz), 0);
        EXPECT_GT(glyphen, 20);
        EXPECT_LT(glyphen, fall.unterstrichen ? 2 * 2048 : 200);
        QImage leer(lang.size(), QImage::Format_RGB32);
        leer.fill(Qt::white);
        EXPECT_GT(Abweichungen(lang, leer), 1000) << "something was drawn";
    }
}
