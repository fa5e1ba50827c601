#include "render/Designs.h"

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Protokollflaeche.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

using Art = Designfigur::Art;

Designfigur R(int l, int o, int r, int u) {
    return {Art::Rechteck, {{l, o}, {r, u}}};
}
Designfigur E(int l, int o, int r, int u) {
    return {Art::Ellipse, {{l, o}, {r, u}}};
}
Designfigur P(std::initializer_list<QPoint> ecken) {
    return {Art::Polygon, ecken};
}

// A card of 850 x 550 with design width 80 at zoom 150 and 15 twips per pixel:
// B = 7229.25, H = 4677.75, D = 680.4 twips.
const double B = 850 * 5.67 * 1.5, H = 550 * 5.67 * 1.5, D = 80 * 5.67 * 1.5;

} // namespace

TEST(Designs, FigurenAllerDreizehn) {
    struct Fall {
        int design;
        std::vector<Designfigur> figuren;
    };
    const std::vector<Fall> faelle = {
        {1, {R(0, 0, 69, 312), R(114, 0, 482, 312)}},
        {2, {R(0, 0, 69, 312), R(413, 0, 482, 312), R(0, 45, 482, 266)}},
        {3, {R(0, 0, 482, 266)}},
        {4, {R(45, 45, 437, 266)}},
        {5, {P({{0, 0}, {482, 0}, {482, 266}, {437, 312}, {0, 312}})}},
        {6, {P({{0, 0}, {482, 0}, {482, 312}, {0, 312}, {45, 156}})}},
        {7, {R(45, 0, 437, 312)}},
        {8, {E(45, 45, 437, 266)}},
        {9,
         {P({{45, 0},
             {482, 0},
             {482, 312},
             {45, 312},
             {91, 273},
             {45, 234},
             {91, 195},
             {45, 156},
             {91, 117},
             {45, 78},
             {91, 39}})}},
        {10, {R(0, 0, 437, 312), R(0, 0, 482, 266)}},
        {11, {P({{45, 0}, {482, 0}, {437, 312}, {0, 312}})}},
        {12, {P({{0, 45}, {161, 312}, {0, 312}}), P({{321, 0}, {482, 0}, {482, 266}})}},
        {13,
         {P({{0, 0}, {384, 0}, {384, 214}, {0, 214}}), P({{430, 0}, {482, 0}, {482, 312}, {430, 312}}),
          P({{0, 260}, {482, 260}, {482, 312}, {0, 312}}), R(0, 0, 482, 52), R(0, 0, 52, 312)}},
        {0, {}},
        {14, {}},
        {-1, {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DesignFiguren(f.design, B, H, D, 15, 15), f.figuren) << f.design;
}

// The page dialog's preview draws at both factors 1: 1995 x 1155 twips, design width 160.
TEST(Designs, VorschauDerSeitendialogs) {
    EXPECT_EQ(DesignFiguren(1, 1995, 1155, 160, 15, 15),
              (std::vector<Designfigur>{R(0, 0, 19, 77), R(30, 0, 133, 77)}));
}

// The 1 and 2 of designs 12 and 13 are twips, taken off before the conversion to pixels; the
// pixel size of each direction is its own.
TEST(Designs, TwipsAbzugUndGetrennteAufloesung) {
    EXPECT_EQ(
        DesignFiguren(12, 300, 150, 10, 1, 1),
        (std::vector<Designfigur>{P({{0, 9}, {100, 150}, {0, 150}}), P({{200, 0}, {300, 0}, {300, 139}})}));
    EXPECT_EQ(DesignFiguren(13, 600, 120, 10, 1, 1)[0], P({{0, 0}, {568, 0}, {568, 88}, {0, 88}}));
    EXPECT_EQ(DesignFiguren(4, 300, 300, 30, 10, 5), (std::vector<Designfigur>{R(3, 6, 27, 54)}));
}

TEST(Designs, ZeichnenSetztFarbeUndStil) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Zoomfaktor = 1.5;
    ClassEtikett e;
    e.Design = 4;
    e.Farbe3 = FarbeBilden(10, 20, 30);
    Protokollflaeche f;
    f.DrawWidth(3);
    f.Leeren();
    DesignZeichnen(f, 850, 550, 80, e);
    EXPECT_EQ(f.Protokollzeilen(), (QStringList{"ForeColor 1971210", "FillStyle 0", "FillColor 1971210",
                                                "DrawStyle 0", "Rectangle 45 45 437 266"}));
    // Filled and outlined in the design colour, in the pen width the surface has.
    const Zeichenzustand& z = f.Aufrufe().back().Zustand;
    EXPECT_EQ(z.FillColor, e.Farbe3);
    EXPECT_EQ(z.ForeColor, e.Farbe3);
    EXPECT_EQ(z.DrawWidth, 3);

    // Another value sets the style and draws nothing; the caller's lengths stay as they were.
    f.Leeren();
    e.Design = 0;
    double breite = 850;
    DesignZeichnen(f, breite, 550, 80, e);
    EXPECT_EQ(f.Namen(), (QStringList{"ForeColor", "FillStyle", "FillColor", "DrawStyle"}));
    EXPECT_EQ(breite, 850);

    f.Leeren();
    e.Design = 8;
    DesignZeichnen(f, 850, 550, 80, e);
    EXPECT_EQ(f.Protokollzeilen().last(), "Ellipse 45 45 437 266");
    e.Design = 9;
    f.Leeren();
    DesignZeichnen(f, 850, 550, 80, e);
    EXPECT_EQ(f.Aufrufe("Polygon").at(0).Zahlen.size(), 22u); // 11 corners
}
