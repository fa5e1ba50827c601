#include "mainwindow/Ansichtsrechnung.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(Ansichtsrechnung, ZoomEinpassen) {
    struct Fall {
        const char* was;
        double viewB, viewH, seiteB, seiteH;
        bool nurBreite;
        double bisher, erwartet;
    };
    const Fall faelle[] = {
        {"ganze Seite: die Höhe entscheidet", 9000, 8000, 2100, 2970, false, 150, 46},
        {"Seitenbreite", 9000, 8000, 2100, 2970, true, 150, 74},
        {"Karte: die Breite entscheidet", 6750, 6000, 850, 540, false, 150, 139},
        {"Etikett", 6750, 6000, 700, 370, false, 150, 169},
        {"gleich in beiden Richtungen", 5670, 5670, 100, 100, false, 150, 999},
        {"winziges Fenster: nie unter 10 %", 300, 300, 2100, 2970, false, 150, 10},
        {"Seitenbreite 0: die Höhe allein", 6750, 6000, 0, 540, false, 150, 194},
        {"Karte ohne Maße: der Zoom bleibt", 6750, 6000, 0, 0, false, 120, 120},
        {"Seite ohne Breite: der Zoom bleibt", 6750, 6000, 0, 2970, true, 80, 80},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZoomEinpassen(f.viewB, f.viewH, f.seiteB, f.seiteH, f.nurBreite, 5.67, f.bisher),
                  f.erwartet)
            << f.was;
}

TEST(Ansichtsrechnung, StartfensterMittig) {
    // 1280 x 1024 pixels at 15 twips per pixel.
    QRectF r = Startrechteck(19200, 15360, 15, 15);
    EXPECT_EQ(r, QRectF(9600 - 6000, 7680 - 4500, 799 * 15, 599 * 15));
    // The screen size is rounded first, then halved without remainder.
    EXPECT_EQ(Startrechteck(19201.6, 15361.2, 15, 15).topLeft(), QPointF(9601 - 6000, 7680 - 4500));
}

TEST(Ansichtsrechnung, Linealstriche) {
    auto zaehlen = [](const std::vector<Linealstrich>& s, int laenge) {
        return std::count_if(s.begin(), s.end(),
                             [laenge](const Linealstrich& x) { return x.Laenge == laenge; });
    };
    // 100 %: a tenth of a millimetre is 5.67 twips (6 when rounded); 1000 twips hold 166 tenths.
    auto s100 = Linealstriche(1000, 100);
    EXPECT_EQ(zaehlen(s100, 50), 9); // 0, 2, ..., 16 mm
    EXPECT_EQ(zaehlen(s100, 100), 2);
    EXPECT_DOUBLE_EQ(s100[1].Position, 20 * 5.67);
    // 150 %: every millimetre; 1000 / 9 = 111 tenths.
    auto s150 = Linealstriche(1000, 150);
    EXPECT_EQ(zaehlen(s150, 50), 12);
    EXPECT_DOUBLE_EQ(s150[1].Position, 10 * 1.5 * 5.67);
    // Below 9 % the tick spacing rounds to nothing: no ticks instead of a division by zero.
    EXPECT_TRUE(Linealstriche(1000, 5).empty());
    EXPECT_TRUE(Linealstriche(0, 100).empty());
    // 400 %: 22.68 twips per tenth (23 rounded); every millimetre, a long tick every 10 mm.
    auto s400 = Linealstriche(2300, 400);
    EXPECT_EQ(zaehlen(s400, 50), 11); // 0 to 100 tenths
    EXPECT_EQ(zaehlen(s400, 100), 2);
    EXPECT_DOUBLE_EQ(s400[1].Position, 10 * 4 * 5.67);
}

// Scrolled by v twips, the ruler shows the ticks of the page from v on, at their place on the
// ruler: the long tick of 10 mm lies at 10 mm less v.
TEST(Ansichtsrechnung, LinealFolgtDemRollen) {
    const double s = 5.67; // 100 %
    auto striche = Linealstriche(1000, 100, 300);
    ASSERT_FALSE(striche.empty());
    for (const Linealstrich& x : striche) {
        EXPECT_GE(x.Position, 0);
        EXPECT_LE(x.Position, 1000 + 1e-9);
        const double tick = (x.Position + 300) / s; // tenths on the page
        EXPECT_NEAR(tick, std::round(tick), 1e-6);
        EXPECT_EQ(int(std::round(tick)) % (x.Laenge == 100 ? 100 : 20), 0);
    }
    EXPECT_NEAR(striche.front().Position, 60 * s - 300, 1e-9); // the first short tick after 300
    bool lang = false;
    for (const Linealstrich& x : striche)
        if (x.Laenge == 100) lang = lang || std::abs(x.Position - (100 * s - 300)) < 1e-9;
    EXPECT_TRUE(lang);
}

TEST(Ansichtsrechnung, Zoomstufen) {
    struct Fall {
        double zoom;
        double links, rechts;
    };
    const Fall faelle[] = {
        {87, 100, 50},   {100, 150, 50},  {120, 150, 100}, {150, 200, 100}, {199, 200, 150}, {200, 400, 150},
        {250, 400, 200}, {400, 400, 200}, {401, 401, 200}, {50, 100, 50},   {30, 100, 30},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Zoomstufe(f.zoom, true), f.links) << f.zoom;
        EXPECT_EQ(Zoomstufe(f.zoom, false), f.rechts) << f.zoom;
    }
}

TEST(Ansichtsrechnung, Seitenfeldzahl) {
    const std::pair<const char*, double> faelle[] = {{"Seite 12", 12}, {"Seite 5", 5}, {" 0", 0}, {"99", 99},
                                                     {"ab", 0},        {"", 0},        {"7", 7},  {"x3", 0}};
    for (auto [text, n] : faelle)
        EXPECT_EQ(Seitenfeldzahl(QString::fromUtf8(text)), n) << text;
}

} // namespace
