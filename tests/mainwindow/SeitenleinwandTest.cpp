#include "mainwindow/Seitenleinwand.h"

#include "render/Leinwand.h"
#include "support/Fakes.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(Seitenleinwand, GroesseBehaeltDasGezeichneteUndFuelltWeiss) {
    Programmumgebung u;
    StartwerteSetzen();
    Leinwand l;
    l.GroesseSetzen(1500, 750); // 100 x 50 pixels
    EXPECT_EQ(l.Seitenbild().size(), QSize(100, 50));
    EXPECT_EQ(l.Seitenbild().pixelColor(99, 49), QColor(Qt::white));
    l.Flaeche.Line(0, 0, 150, 150, FarbeBilden(255, 0, 0), Linienart::GefuellterKasten);
    l.GroesseSetzen(3000, 3000);
    EXPECT_EQ(l.Seitenbild().size(), QSize(200, 200));
    EXPECT_EQ(l.Seitenbild().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(l.Seitenbild().pixelColor(150, 150), QColor(Qt::white));
    EXPECT_DOUBLE_EQ(l.Breite, 3000);
    // Pixels are rounded; nothing is negative.
    EXPECT_EQ(Leinwand::Pixel(22.4), 1);
    EXPECT_EQ(Leinwand::Pixel(22.6), 2);
    EXPECT_EQ(Leinwand::Pixel(-30), 0);
    l.GroesseSetzen(0, 0);
    EXPECT_TRUE(l.Seitenbild().isNull() || l.Seitenbild().size().isEmpty());
    // The canvas is the renderer's screen target.
    EXPECT_EQ(G.PictureSeite, &l.Flaeche);
}

TEST(Seitenleinwand, ZeigtDasSeitenbild) {
    Programmumgebung u;
    StartwerteSetzen();
    Leinwand& l = Bildschirmleinwand();
    l.GroesseSetzen(600, 450); // 40 x 30 pixels
    l.Flaeche.Line(0, 0, 600, 450, FarbeBilden(0, 0, 255), Linienart::GefuellterKasten);
    Seitenleinwand w;
    w.GroesseUebernehmen();
    EXPECT_EQ(w.size(), QSize(40, 30));
    QImage bild(w.size(), QImage::Format_RGB32);
    w.render(&bild);
    EXPECT_EQ(bild.pixelColor(20, 15), QColor(Qt::blue));
}

} // namespace
