// A page much larger than the window is drawn only around what the window shows: the part must
// hold exactly the pixels the whole page holds there.

#include "platform/Rasterflaeche.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"
#include "support/Fakes.h"
#include "support/Rahmenseite.h"

#include <gtest/gtest.h>

namespace {

TEST(Zeichenausschnitt, SichtbaresMitHalbemFensterRundherumImRaster) {
    struct Fall {
        QSize seite;
        QRect sichtbar;
        QRect teil;
    };
    const QSize a4(3175, 4506);
    const Fall faelle[] = {
        {a4, {}, {0, 0, 3175, 4506}},                               // not known: the page
        {a4, {0, 0, 1000, 700}, {0, 0, 1536, 1088}},                // top left
        {a4, {1000, 2000, 1000, 700}, {448, 1600, 2112, 1472}},     // the middle
        {a4, {2175, 3806, 1000, 700}, {1664, 3456, 1511, 1050}},    // bottom right, cut at the page
        {a4, {-50, -50, 1000, 700}, {0, 0, 1472, 1024}},            // beyond the page's corner
        {QSize(1191, 1690), {0, 0, 1000, 700}, {0, 0, 1191, 1690}}, // half the page or more: the page
        {a4, {5000, 5000, 100, 100}, {0, 0, 3175, 4506}},           // outside: the page
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Zeichenausschnitt(f.seite, f.sichtbar), f.teil) << f.sichtbar.x() << "," << f.sichtbar.y();
}

class Ausschnitt : public ::testing::TestWithParam<double> {
protected:
    Ausschnitt() {
        StartwerteSetzen();
        Rahmenseite::Fuellen(QDir::current().filePath(QStringLiteral("bild.jpg")));
        G.Zoom = GetParam();
        G.Rasteranzeige = -1; // the grid and the auxiliary areas are part of the screen pass
        G.Hilfsbereiche = -1;
        G.Bearbeitungsmodus = 0;
        G.AktRahmen = 5; // with the handles of a current frame
        G.Zeichensperre = 0;
    }
    ~Ausschnitt() override { G.PictureSeite = nullptr; }

    QImage Zeichnen(Rasterflaeche& flaeche, const QRect& teil) {
        flaeche.Width(G.Seite.Breite * 5.67 * G.Zoom / 100);
        flaeche.Height(G.Seite.Hoehe * 5.67 * G.Zoom / 100);
        flaeche.Ausschnitt(teil);
        G.PictureSeite = &flaeche;
        SeiteZeichnen();
        return flaeche.Bild();
    }

    Programmumgebung umgebung;
};

TEST_P(Ausschnitt, ZeigtDieselbenPixelWieDieGanzeSeite) {
    Rasterflaeche ganz;
    const QImage seite = Zeichnen(ganz, {});
    ASSERT_EQ(seite.size(), ganz.Pixelgroesse());
    // Parts on the grid of 64 pixels, as the canvas chooses them, all over the page.
    const int w = seite.width(), h = seite.height();
    const QRect teile[] = {{0, 0, 640, 448},
                           {64 * (w / 192), 64 * (h / 192), 704, 512},
                           {64 * (w / 128), 64 * (h / 128), w - 64 * (w / 128), h - 64 * (h / 128)},
                           {0, 64 * (h / 2 / 64), w, 320}};
    for (const QRect& teil : teile) {
        Rasterflaeche flaeche;
        const QImage bild = Zeichnen(flaeche, teil);
        ASSERT_EQ(flaeche.Ausschnitt(), teil & QRect(QPoint(0, 0), seite.size()));
        ASSERT_EQ(bild.size(), flaeche.Ausschnitt().size());
        const QImage erwartet = seite.copy(flaeche.Ausschnitt());
        int anders = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                anders += bild.pixel(x, y) != erwartet.pixel(x, y);
        EXPECT_EQ(anders, 0) << "Teil " << teil.x() << "," << teil.y() << " " << teil.width() << "x"
                             << teil.height();
    }
}

// The same page drawn again on a new canvas, after other parts, shows the same pixels: nothing it
// draws depends on what was drawn before.
TEST_P(Ausschnitt, GanzeSeiteWiederholtSichGenau) {
    Rasterflaeche ganz;
    const QImage seite = Zeichnen(ganz, {});
    const int w = seite.width(), h = seite.height();
    for (const QRect& teil : {QRect(0, 0, 640, 448), QRect(192 * (w / 576), 192 * (h / 576), 704, 512)}) {
        Rasterflaeche flaeche;
        Zeichnen(flaeche, teil);
    }
    Rasterflaeche nochmal;
    const QImage zweite = Zeichnen(nochmal, {});
    int anders = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            anders += seite.pixel(x, y) != zweite.pixel(x, y);
    EXPECT_EQ(anders, 0);
}

INSTANTIATE_TEST_SUITE_P(Zoom, Ausschnitt, ::testing::Values(150.0, 400.0));

} // namespace
