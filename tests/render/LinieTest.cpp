#include "render/ModLinie.h"

#include "model/modinit.h"
#include "platform/Protokollflaeche.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"
#include "render/modSchrift.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int32_t Rot = 0x0000FF;
constexpr int32_t Gruen = 0x00FF00;
constexpr int32_t Blau = 0xFF0000;
constexpr int32_t Grau = 0x808080;

using Art = Formfigur::Art;
using P = QPoint;

Formfigur Rechteck(int l, int t, int r, int b) {
    return {Art::Rectangle, {P(l, t), P(r, b)}};
}

// The corner values of one scale and what each kind makes of them.
struct Massstabsfall {
    const char* name;
    double massstab, zoom, tpp;
    int x0, x1, xm, y0, y1, ym;
    Formfigur mitteH, mitteV, oben, unten, links, rechts;
};

std::vector<Formfigur> Erwartet(const Massstabsfall& m, int form, bool gefuellt) {
    auto ecken = [&](std::vector<P> p) {
        if (gefuellt) return Formfigur{Art::Polygon, p};
        p.push_back(p.front());
        return Formfigur{Art::Polyline, p};
    };
    switch (form) {
    case 1:
        return {m.mitteH};
    case 2:
        return {m.mitteV};
    case 3:
        return {{Art::Polygon, {P(m.x0, m.y0), P(m.x1, m.y1)}}};
    case 4:
        return {{Art::Polygon, {P(m.x0, m.y1), P(m.x1, m.y0)}}};
    case 5:
        return {m.oben, m.links};
    case 6:
        return {m.unten, m.links};
    case 7:
        return {m.unten, m.rechts};
    case 8:
        return {m.oben, m.rechts};
    case 9:
        return {m.oben, m.unten};
    case 10:
        return {m.rechts, m.links};
    case 11:
        return {m.mitteH, m.mitteV};
    case 12:
        return {ecken({P(m.x0, m.y1), P(m.x1, m.y1), P(m.xm, m.y0)})};
    case 13:
        return {ecken({P(m.x0, m.y0), P(m.x1, m.ym), P(m.x0, m.y1)})};
    case 14:
        return {ecken({P(m.x0, m.y0), P(m.x1, m.y0), P(m.xm, m.y1)})};
    case 15:
        return {ecken({P(m.x1, m.y0), P(m.x1, m.y1), P(m.x0, m.ym)})};
    case 16:
        return {ecken({P(m.x0, m.y0), P(m.x1, m.y0), P(m.x1, m.y1), P(m.x0, m.y1)})};
    case 17:
        return {ecken({P(m.xm, m.y0), P(m.x1, m.ym), P(m.xm, m.y1), P(m.x0, m.ym)})};
    case 18:
        return {{Art::Ellipse, {P(m.x0, m.y0), P(m.x1, m.y1)}}};
    default:
        return {};
    }
}

// Frame X 100, Y 200, 500 x 200, stroke 10.
const Massstabsfall Bildschirm = {
    "Bildschirm 150 %",
    8.505,
    1.5,
    15,
    57,
    340,
    198,
    113,
    227,
    170, // 56.7, 340.2, 198.45; 113.4, 226.8, 170.1
    Rechteck(57, 167, 340, 173),
    Rechteck(196, 113, 201, 227), // hx = hy = 2.835
    Rechteck(57, 113, 340, 119),
    Rechteck(57, 227, 340, 221),
    Rechteck(57, 113, 62, 227),
    Rechteck(340, 113, 335, 227),
};
const Massstabsfall Drucker600 = {
    "Drucker 600 dpi",
    5.67,
    1,
    2.4,
    236,
    1418,
    827,
    472,
    945,
    709, // 236.25, 1417.5, 826.875; 472.5, 945, 708.75 (halves to even)
    Rechteck(236, 697, 1418, 721),
    Rechteck(815, 472, 839, 945), // hx = hy = 11.8125
    Rechteck(236, 472, 1418, 496),
    Rechteck(236, 945, 1418, 921),
    Rechteck(236, 472, 260, 945),
    Rechteck(1418, 472, 1394, 945),
};

ClassRahmen Rahmen(double x, double y, double b, double h) {
    ClassRahmen r;
    r.X = x;
    r.Y = y;
    r.Breite = b;
    r.Hoehe = h;
    return r;
}

} // namespace

TEST(Formgeometrie, AlleAchtzehnArtenInZweiMassstaeben) {
    const ClassRahmen rahmen = Rahmen(100, 200, 500, 200);
    for (const Massstabsfall& m : {Bildschirm, Drucker600}) {
        for (int form = 0; form <= 19; ++form) {
            for (bool gefuellt : {false, true}) {
                ClassLinie linie;
                linie.Form = int16_t(form);
                linie.Staerke = 10;
                linie.Fuellung = gefuellt ? -1 : 0;
                EXPECT_EQ(FormGeometrie(linie, rahmen, 0, 0, m.massstab, m.zoom, m.tpp, m.tpp),
                          Erwartet(m, form, gefuellt))
                    << m.name << ", Form " << form << (gefuellt ? ", gefuellt" : "");
            }
        }
    }
}

TEST(Formgeometrie, DuenneStricheUndVersatz) {
    ClassLinie linie;
    linie.Form = 1;
    linie.Staerke = 0; // half a pixel each side
    EXPECT_EQ(FormGeometrie(linie, Rahmen(100, 200, 500, 200), 0, 0, 8.505, 1.5, 15, 15),
              std::vector<Formfigur>{Rechteck(57, 170, 340, 171)});
    // A middle line on a whole pixel would round both edges onto it: it keeps one pixel.
    const ClassRahmen ganz = Rahmen(0, 0, 100, 340);
    EXPECT_EQ(FormGeometrie(linie, ganz, 0, 0, 15, 1, 15, 15),
              std::vector<Formfigur>{Rechteck(0, 170, 100, 171)});
    linie.Form = 2;
    EXPECT_EQ(FormGeometrie(linie, Rahmen(0, 0, 340, 100), 0, 0, 15, 1, 15, 15),
              std::vector<Formfigur>{Rechteck(170, 0, 171, 100)});
    linie.Form = 1;
    linie.Staerke = 1; // at zoom 10 % a real stroke is thinner than a pixel
    EXPECT_EQ(FormGeometrie(linie, ganz, 0, 0, 15, 0.1, 15, 15),
              std::vector<Formfigur>{Rechteck(0, 170, 100, 171)});
    linie.Form = 7;
    EXPECT_EQ(FormGeometrie(linie, ganz, 0, 0, 15, 0.1, 15, 15),
              (std::vector<Formfigur>{Rechteck(0, 340, 100, 339), Rechteck(100, 0, 99, 340)}));
    linie.Form = 5;
    linie.Staerke = -4; // a negative stroke counts as none
    EXPECT_EQ(FormGeometrie(linie, ganz, 0, 0, 15, 1, 15, 15),
              (std::vector<Formfigur>{Rechteck(0, 0, 100, 1), Rechteck(0, 0, 1, 340)}));

    // An offset of 70.7 twips moves every corner by 4.7 pixels before rounding.
    linie.Form = 18;
    linie.Staerke = 10;
    EXPECT_EQ(FormGeometrie(linie, Rahmen(100, 200, 500, 200), 70.7, -70.7, 8.505, 1.5, 15, 15),
              (std::vector<Formfigur>{{Art::Ellipse, {P(61, 109), P(345, 222)}}}));
}

TEST(Linienstift, BreiteNachArt) {
    struct Fall {
        int form, staerke;
        double zoom, tpp;
        int breite;
    };
    const Fall faelle[] = {
        {3, 10, 1.5, 15, 5},                        // 5.67 down to 5
        {1, 10, 1.5, 15, 1},                        // bars keep a one-pixel pen
        {11, 50, 1.5, 15, 1}, {12, 10, 1, 2.4, 23}, // 23.625 on the printer
        {18, 0, 1.5, 15, 1},  {16, 1, 1, 15, 1},    // 0.378 down to 0, and 1 then
        {17, -5, 1, 15, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Stiftbreite(int16_t(f.form), int16_t(f.staerke), f.zoom, f.tpp), f.breite)
            << f.form << " " << f.staerke;
}

TEST(Linienschatten, RichtungTiefeUndFarben) {
    ClassLinie linie;
    linie.ShadowDeep = 10;
    linie.ShadowAngle = 45;
    linie.ShadowType = 1;
    linie.ShadowColor1 = Grau;
    auto block = LinienschattenPaesse(linie, 100);
    ASSERT_EQ(block.size(), 1u);
    EXPECT_NEAR(block[0].VersatzX, 70.7, 0.05); // up and to the right
    EXPECT_NEAR(block[0].VersatzY, -70.7, 0.05);
    EXPECT_EQ(block[0].Farbe, Grau);

    linie.ShadowAngle = 0;
    block = LinienschattenPaesse(linie, 100);
    EXPECT_NEAR(block[0].VersatzX, 100, 1e-6);
    EXPECT_NEAR(block[0].VersatzY, 0.00463, 1e-4);

    linie.ShadowAngle = 300;
    linie.Angle = 90; // 480 is one turn more than 120
    block = LinienschattenPaesse(linie, 100);
    EXPECT_NEAR(block[0].VersatzX, std::sin(120 * 3.1415 / 180) * 100, 1e-9);
    EXPECT_NEAR(block[0].VersatzY, std::cos(120 * 3.1415 / 180) * 100, 1e-9);

    linie.Angle = 0;
    linie.ShadowAngle = 0;
    linie.ShadowType = 0;
    linie.ShadowColor2 = Rot;
    auto verlauf = LinienschattenPaesse(linie, 100);
    ASSERT_EQ(verlauf.size(), 100u);
    EXPECT_NEAR(verlauf[0].VersatzX, 99, 1e-6);
    EXPECT_EQ(verlauf[0].Farbe, Mischfarbe(Rot, Grau, 1, 100));
    EXPECT_EQ(verlauf[99].VersatzX, 0);
    EXPECT_EQ(verlauf[99].Farbe, Grau);

    linie.ShadowDeep = 0;
    EXPECT_TRUE(LinienschattenPaesse(linie, 100).empty());
}

TEST(Linienverlauf, StreifenJeArtUndRichtung) {
    const ClassRahmen rahmen = Rahmen(100, 200, 500, 200);
    ClassLinie linie;
    linie.Staerke = 10; // W = 85.05 twips = 5.67 pixels at zoom 150 %
    linie.Color1 = Rot;
    linie.Color2 = Blau;
    struct Fall {
        int form, richtung;
        Gdirechteck erster, letzter;
    };
    const Fall faelle[] = {
        {16, 1, {51, 108, 347, 233}, {335, 108, 347, 233}}, // widened by one stroke on every side
        {16, 2, {51, 108, 347, 233}, {51, 221, 347, 233}},
        {1, 1, {57, 167, 341, 174}, {340, 167, 341, 174}}, // along the line
        {1, 2, {57, 167, 341, 174}, {57, 173, 341, 174}},  // across its stroke
        {2, 1, {196, 113, 202, 228}, {201, 113, 202, 228}},
        {2, 2, {196, 113, 202, 228}, {196, 227, 202, 228}},
    };
    for (const Fall& f : faelle) {
        linie.Form = int16_t(f.form);
        linie.ColorCircle = int16_t(f.richtung);
        const auto streifen = LinienverlaufStreifen(linie, rahmen, 8.505, 1.5, 15, 15, 100);
        ASSERT_EQ(streifen.size(), 101u);
        EXPECT_EQ(streifen.front().Region, f.erster) << f.form << "/" << f.richtung;
        EXPECT_EQ(streifen.back().Region, f.letzter) << f.form << "/" << f.richtung;
        EXPECT_EQ(streifen.front().Farbe, Rot);
        EXPECT_EQ(streifen[50].Farbe, Mischfarbe(Rot, Blau, 50, 100));
        EXPECT_EQ(streifen.back().Farbe, Blau);
    }
    linie.ColorCircle = 3;
    EXPECT_TRUE(LinienverlaufStreifen(linie, rahmen, 8.505, 1.5, 15, 15, 100).empty());
}

// --- The drawer's call sequences ---

namespace {

class Liniendrawer : public ::testing::Test {
protected:
    Liniendrawer() {
        G.Einheitenfaktor = 5.67;
        G.Zoomfaktor = 1.5;
        G.TwipsProPixelX = 15;
        G.TwipsProPixelY = 15;
        G.Farbvorgabe = -1;
        G.Verlaufsschritte = 100;
        linie.Form = 16;
        linie.Staerke = 10;
        linie.Color1 = Rot;
        linie.Color2 = Blau;
        rahmen = Rahmen(100, 200, 500, 200);
    }

    std::vector<Flaechenaufruf> Figuren(const Protokollflaeche& f) const {
        std::vector<Flaechenaufruf> figuren;
        for (const auto& a : f.Aufrufe())
            if (a.Name == "Rectangle" || a.Name == "Polygon" || a.Name == "Polyline" || a.Name == "Ellipse")
                figuren.push_back(a);
        return figuren;
    }

    Programmumgebung umgebung;
    ClassLinie linie;
    ClassRahmen rahmen;
};

const QStringList Neutral = {"FillStyle 1", "FillColor 0", "DrawStyle 0", "DrawWidth 1"};

} // namespace

TEST_F(Liniendrawer, UngefuelltesRechteck) {
    Protokollflaeche ziel;
    LinieZeichnen(ziel, linie, rahmen);
    const QStringList erwartet =
        Neutral + QStringList{"DrawWidth 5",   "ForeColor 255",
                              "FillStyle 1",   "FillColor 255",
                              "DrawStyle 0",   "ForeColor 255",
                              "FillColor 255", "Polyline 57 113 340 113 340 227 57 227 57 113"} +
        Neutral;
    EXPECT_EQ(ziel.Protokollzeilen(), erwartet);
    const auto figur = Figuren(ziel).front();
    EXPECT_EQ(figur.Zustand.DrawWidth, 5);
    EXPECT_EQ(figur.Zustand.ForeColor, Rot);
}

TEST_F(Liniendrawer, GefuellteFigurUndBalken) {
    Protokollflaeche ziel;
    linie.Fuellung = -1;
    LinieZeichnen(ziel, linie, rahmen);
    auto figur = Figuren(ziel).front();
    EXPECT_EQ(figur.Name, QStringLiteral("Polygon"));
    EXPECT_EQ(figur.Zustand.FillStyle, 0);
    EXPECT_EQ(figur.Zustand.FillColor, Blau);
    EXPECT_EQ(figur.Zustand.ForeColor, Rot);

    ziel.Leeren();
    linie.Form = 9; // bars: one-pixel pen, filled in the stroke colour
    LinieZeichnen(ziel, linie, rahmen);
    const auto balken = Figuren(ziel);
    ASSERT_EQ(balken.size(), 2u);
    for (const auto& b : balken) {
        EXPECT_EQ(b.Name, QStringLiteral("Rectangle"));
        EXPECT_EQ(b.Zustand.FillStyle, 0);
        EXPECT_EQ(b.Zustand.FillColor, Rot);
        EXPECT_EQ(b.Zustand.DrawWidth, 1);
    }

    ziel.Leeren();
    linie.Form = 3; // a diagonal never fills
    LinieZeichnen(ziel, linie, rahmen);
    EXPECT_EQ(Figuren(ziel).front().Zustand.FillStyle, 1);
}

TEST_F(Liniendrawer, GedruckteBalkenSindGefuellt) {
    G.Druckmodus = -1;
    G.Zoomfaktor = 1;
    G.TwipsProPixelX = 2.4;
    G.TwipsProPixelY = 2.4;
    Protokollflaeche drucker(Protokollflaeche::Art::Drucker, 600);
    linie.Form = 11;
    LinieZeichnen(drucker, linie, rahmen);
    const auto balken = Figuren(drucker);
    ASSERT_EQ(balken.size(), 2u);
    EXPECT_EQ(balken[0].Zeile(), QStringLiteral("Rectangle 236 697 1418 721"));
    for (const auto& b : balken)
        EXPECT_EQ(b.Zustand.FillStyle, 0);
}

TEST_F(Liniendrawer, FarbvorgabeFuelltUndBleibtAusDemElement) {
    G.Farbvorgabe = Gruen;
    const ClassLinie vorher = linie;
    Protokollflaeche ziel;
    LinieZeichnen(ziel, linie, rahmen);
    const auto figur = Figuren(ziel).front();
    EXPECT_EQ(figur.Name, QStringLiteral("Polygon"));
    EXPECT_EQ(figur.Zustand.FillStyle, 0);
    EXPECT_EQ(figur.Zustand.FillColor, Gruen);
    EXPECT_EQ(figur.Zustand.ForeColor, Rot); // the stroke keeps its colour
    EXPECT_EQ(linie, vorher);

    // With a gradient the passes carry the gradient's colours; the override stands in for Color2,
    // so the gradient ends in it.
    ziel.Leeren();
    linie.ColorCircle = 1;
    LinieZeichnen(ziel, linie, rahmen);
    const auto figuren = Figuren(ziel);
    EXPECT_EQ(figuren.front().Zustand.FillColor, Rot);
    EXPECT_EQ(figuren.back().Zustand.FillColor, Gruen);
    EXPECT_EQ(linie.Color2, Blau);
}

TEST_F(Liniendrawer, VerlaufsstreifenMitClipAufDerKarte) {
    G.Druckmodus = -1;
    G.Zoomfaktor = 1;
    G.TwipsProPixelX = 2.4;
    G.TwipsProPixelY = 2.4;
    G.RegionversatzX = 850;
    G.RegionversatzY = 550;
    linie.ColorCircle = 2;
    linie.Fuellung = -1;
    Protokollflaeche drucker(Protokollflaeche::Art::Drucker, 600);
    LinieZeichnen(drucker, linie, rahmen);
    const auto regionen = drucker.Aufrufe(QStringLiteral("CreateRectRgn"));
    const auto figuren = Figuren(drucker);
    ASSERT_EQ(regionen.size(), 101u);
    ASSERT_EQ(figuren.size(), 101u);
    const auto verschiebungen = drucker.Aufrufe(QStringLiteral("OffsetClipRgn"));
    ASSERT_EQ(verschiebungen.size(), 101u);
    EXPECT_EQ(verschiebungen[0].Zeile(), QStringLiteral("OffsetClipRgn 2008 1299")); // 2008.125, 1299.375
    for (size_t i = 0; i < 101; ++i) {
        const auto& r = regionen[i].Zahlen;
        ASSERT_TRUE(figuren[i].Zustand.Clip);
        EXPECT_EQ(figuren[i].Zustand.Clipbereich,
                  QRegion(QRect(QPoint(int(r[0]), int(r[1])), QPoint(int(r[2]) - 1, int(r[3]) - 1)))
                      .translated(2008, 1299));
        EXPECT_EQ(figuren[i].Zustand.FillColor, Mischfarbe(Rot, Blau, int(i), 100));
        EXPECT_EQ(figuren[i].Zustand.ForeColor, figuren[i].Zustand.FillColor);
    }
    // Each region is deleted after its pass; the clip is off before the neutral pen.
    EXPECT_EQ(drucker.Aufrufe(QStringLiteral("DeleteObject")).size(), 101u);
    const QStringList zeilen = drucker.Protokollzeilen();
    EXPECT_EQ(zeilen.mid(zeilen.size() - 5), QStringList{"SelectClipRgn 0"} + Neutral);
    EXPECT_FALSE(drucker.Zustand().Clip);
}

TEST_F(Liniendrawer, VerlaufAufDemBildschirmOhneVerschiebung) {
    linie.ColorCircle = 1;
    Protokollflaeche ziel;
    LinieZeichnen(ziel, linie, rahmen);
    EXPECT_TRUE(ziel.Aufrufe(QStringLiteral("OffsetClipRgn")).empty());
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CreateRectRgn")).front().Zeile(),
              QStringLiteral("CreateRectRgn 51 108 347 233"));

    // A gradient of one colour fills a filled shape with that colour.
    ziel.Leeren();
    linie.Color2 = Rot;
    linie.Fuellung = -1;
    LinieZeichnen(ziel, linie, rahmen);
    for (const auto& f : Figuren(ziel))
        EXPECT_EQ(f.Zustand.FillColor, Rot);
}

TEST_F(Liniendrawer, SchattenVorDerFigur) {
    linie.ShadowDeep = 10;
    linie.ShadowAngle = 45;
    linie.ShadowType = 1;
    linie.ShadowColor1 = Grau;
    Protokollflaeche ziel;
    LinieZeichnen(ziel, linie, rahmen);
    auto figuren = Figuren(ziel);
    ASSERT_EQ(figuren.size(), 2u);
    EXPECT_EQ(figuren[0].Zustand.ForeColor, Grau);
    EXPECT_EQ(figuren[0].Zahlen[0], 61);  // 56.7 + 4.71
    EXPECT_EQ(figuren[0].Zahlen[1], 109); // 113.4 - 4.71
    EXPECT_EQ(figuren[1].Zustand.ForeColor, Rot);

    linie.ShadowType = 2;
    linie.ShadowColor2 = Gruen;
    ziel.Leeren();
    LinieZeichnen(ziel, linie, rahmen);
    figuren = Figuren(ziel);
    ASSERT_EQ(figuren.size(), 101u);
    EXPECT_EQ(figuren[99].Zahlen, figuren[100].Zahlen); // the last copy lies under the shape
    EXPECT_EQ(figuren[99].Zustand.ForeColor, Grau);

    // A gradient direction above 2 shows only the shadow.
    linie.ColorCircle = 3;
    ziel.Leeren();
    LinieZeichnen(ziel, linie, rahmen);
    EXPECT_EQ(Figuren(ziel).size(), 100u);

    // The angle is taken modulo 360 at the entry.
    linie.ColorCircle = 0;
    linie.ShadowType = 1;
    linie.Angle = 360 + 90;
    ziel.Leeren();
    LinieZeichnen(ziel, linie, rahmen);
    const auto mitWinkel = Figuren(ziel).front().Zahlen;
    linie.Angle = 90;
    ziel.Leeren();
    LinieZeichnen(ziel, linie, rahmen);
    EXPECT_EQ(Figuren(ziel).front().Zahlen, mitWinkel);
}

TEST_F(Liniendrawer, VorschauOhneZoomAberMitZoomStrich) {
    G.Vorschaumodus = -1;
    linie.Form = 12;
    Protokollflaeche box;
    LinieZeichnen(box, linie, rahmen);
    EXPECT_EQ(box.Namen().front(), QStringLiteral("Cls"));
    const auto figur = Figuren(box).front();
    // 5.67 twips per tenth of a millimetre: x0 = 37.8, x1 = 226.8, y0 = 75.6, y1 = 151.2.
    EXPECT_EQ(figur.Zeile(), QStringLiteral("Polyline 38 151 227 151 132 76 38 151"));
    EXPECT_EQ(figur.Zustand.DrawWidth, 5); // the stroke still follows Zoomfaktor
}

TEST_F(Liniendrawer, AndereArtenZeichnenNichts) {
    for (int16_t form : {int16_t(0), int16_t(19)}) {
        linie.Form = form;
        Protokollflaeche ziel;
        LinieZeichnen(ziel, linie, rahmen);
        EXPECT_TRUE(Figuren(ziel).empty());
        EXPECT_EQ(ziel.Protokollzeilen().mid(ziel.Protokollzeilen().size() - 4), Neutral);
    }
}

TEST_F(Liniendrawer, DuenneLinieBleibtAufDemBildSichtbar) {
    // Frame 0, 0, 100 x 20 at scale 1 on a 15-twips surface: the middle line lies on a whole pixel.
    G.Zoomfaktor = 1;
    G.Einheitenfaktor = 15;
    linie.Form = 1;
    linie.Staerke = 0;
    linie.Color1 = 0;
    Rasterflaeche bild(QSize(120, 40));
    LinieZeichnen(bild, linie, Rahmen(0, 0, 100, 20));
    const QImage& b = bild.Bild();
    int zeilen = 0;
    for (int y = 0; y < 40; ++y)
        zeilen += (b.pixel(50, y) & 0xFFFFFF) == 0 ? 1 : 0;
    EXPECT_EQ(zeilen, 1);
    EXPECT_EQ(b.pixel(50, 10) & 0xFFFFFF, 0u);
    EXPECT_EQ(bild.FillStyle(), 1);
    EXPECT_EQ(bild.DrawWidth(), 1);
}

TEST_F(Liniendrawer, GefuellteEllipseAufDemBild) {
    G.Zoomfaktor = 1;
    G.Einheitenfaktor = 15;
    linie.Form = 18;
    linie.Staerke = 0;
    linie.Fuellung = -1;
    Rasterflaeche bild(QSize(120, 80));
    LinieZeichnen(bild, linie, Rahmen(10, 10, 100, 60));
    const QImage& b = bild.Bild();
    EXPECT_EQ(b.pixel(60, 40) & 0xFFFFFF, 0x0000FFu); // Color2 blue inside
    EXPECT_EQ(b.pixel(10, 40) & 0xFFFFFF, 0xFF0000u); // Color1 red at the left edge
    EXPECT_EQ(b.pixel(12, 12) & 0xFFFFFF, 0xFFFFFFu); // the corner stays white
}

// --- Icons ---

TEST(Linienformsymbole, StricheJeArt) {
    using S = Symbolstrich;
    EXPECT_EQ(LinienformSymbol(1), (std::vector<S>{{S::Art::Linie, 40, 170, 280, 170}}));
    EXPECT_EQ(LinienformSymbol(10),
              (std::vector<S>{{S::Art::Linie, 40, 40, 40, 280}, {S::Art::Linie, 280, 40, 280, 280}}));
    EXPECT_EQ(LinienformSymbol(16), (std::vector<S>{{S::Art::Kasten, 40, 40, 280, 280}}));
    EXPECT_EQ(LinienformSymbol(18), (std::vector<S>{{S::Art::Kreis, 170, 170, 130, 0}}));
    const size_t anzahl[] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 1, 4, 1, 0};
    for (int form = 0; form <= 19; ++form)
        EXPECT_EQ(LinienformSymbol(form).size(), anzahl[form]) << form;
}

TEST(Linienformsymbole, InDieKaestchenOhneLoeschen) {
    std::vector<std::unique_ptr<Protokollflaeche>> kaestchen;
    std::vector<Zeichenflaeche*> Linienform(31, nullptr);
    for (int i = 1; i <= 30; ++i) {
        if (i == 7) continue; // a missing box is skipped
        kaestchen.push_back(
            std::make_unique<Protokollflaeche>(Protokollflaeche::Art::Bildfeld, 96, QSize(25, 25)));
        Linienform[size_t(i)] = kaestchen.back().get();
    }
    LinienformSymboleZeichnen(Linienform);
    auto box = [&](int i) { return static_cast<Protokollflaeche*>(Linienform[size_t(i)]); };
    EXPECT_EQ(box(1)->Protokollzeilen(), QStringList{"Line 40 170 280 170 -1 0"});
    EXPECT_EQ(box(16)->Protokollzeilen(), QStringList{"Line 40 40 280 280 -1 1"});
    EXPECT_EQ(box(18)->Protokollzeilen(), QStringList{"Circle 170 170 130 -1"});
    EXPECT_EQ(box(17)->Aufrufe().size(), 4u);
    for (int i = 19; i <= 30; ++i)
        EXPECT_TRUE(box(i)->Aufrufe().empty()) << i;
    LinienformSymboleZeichnen(Linienform); // the same strokes again, nothing cleared
    EXPECT_EQ(box(1)->Protokollzeilen(),
              (QStringList{"Line 40 170 280 170 -1 0", "Line 40 170 280 170 -1 0"}));
    EXPECT_FALSE(box(2)->Namen().contains(QStringLiteral("Cls")));
}

TEST_F(Liniendrawer, VerlaufLiegtAufDerVerschobenenKarte) {
    // A card printed at (100, 50): the origin moves the drawing, the region shift moves the clip
    // the same way, once.
    G.Zoomfaktor = 1;
    G.Einheitenfaktor = 15; // one tenth of a millimetre is one pixel here
    G.RegionversatzX = 100;
    G.RegionversatzY = 50;
    linie.Staerke = 0;
    linie.Fuellung = -1;
    linie.ColorCircle = 1;
    Rasterflaeche bild(QSize(200, 100));
    bild.OffsetWindowOrgEx(-100, -50);
    LinieZeichnen(bild, linie, Rahmen(0, 0, 40, 20));
    const QImage& b = bild.Bild();
    auto farbe = [&](int x, int y) { return QColor(b.pixel(x, y)); };
    EXPECT_EQ(farbe(5, 5), QColor(Qt::white)); // nothing where the card would be without its shift
    EXPECT_EQ(farbe(70, 60), QColor(Qt::white));
    EXPECT_GT(farbe(102, 60).red(), 230);  // Color1 at the left of the card
    EXPECT_GT(farbe(138, 60).blue(), 230); // Color2 at the right
    EXPECT_LT(farbe(138, 60).red(), 25);
    EXPECT_EQ(farbe(160, 60), QColor(Qt::white));
}

// A shadow's depth is a length on paper: the screen at 100 %, the page picture at any factor and
// the printer show the same offset for the same shape, measured against the shape's own size; a
// calendar printed smaller has its shadows as much smaller as its shapes.
TEST_F(Liniendrawer, SchattenGleichLangAufPapierBildUndSchirm) {
    struct Ziel {
        const char* name;
        float exportmodus, druckmodus;
        double exportfaktor, tpp;
        float kalender = 0;
        double skalierung = 100;
    };
    const Ziel ziele[] = {
        {"Bildschirm 100 %", 0, 0, 1, 15},
        {"Seitenbild Faktor 1", -1, 0, 1, 15},
        {"Seitenbild Faktor 4,17", -1, 0, 4.17, 15},
        {"Drucker 600 dpi", 0, -1, 1, 2.4},
        {"Kalender gedruckt zu 50 %", 0, -1, 1, 2.4, -1, 50},
        {"Kalender gedruckt zu 150 %", 0, -1, 1, 2.4, -1, 150},
    };
    linie.Form = 18;
    linie.Fuellung = -1;
    linie.ShadowDeep = 20; // 200 twips, 3.5 mm
    linie.ShadowAngle = 0; // straight to the right
    linie.ShadowType = 1;
    linie.ShadowColor1 = Grau;
    rahmen = Rahmen(100, 200, 400, 200);
    // On paper: 200 twips beside a shape 400 x 5.67 twips wide.
    const double papier = 200 / (400 * 5.67);
    for (const Ziel& z : ziele) {
        SCOPED_TRACE(z.name);
        G.Zoom = 100;
        G.Exportmodus = z.exportmodus;
        G.Druckmodus = z.druckmodus;
        G.Exportfaktor = z.exportfaktor;
        G.Zedazorimodus = z.kalender;
        G.Druckskalierung = z.skalierung;
        G.Zoomfaktor = PassZoomfaktor(G);
        G.TwipsProPixelX = G.TwipsProPixelY = z.tpp;
        Protokollflaeche ziel;
        LinieZeichnen(ziel, linie, rahmen);
        const auto figuren = Figuren(ziel);
        ASSERT_EQ(figuren.size(), 2u);
        ASSERT_EQ(figuren[0].Name, QStringLiteral("Ellipse"));
        const auto& schatten = figuren[0].Zahlen;
        const auto& form = figuren[1].Zahlen;
        const double breite = form[2] - form[0];
        EXPECT_NEAR((schatten[0] - form[0]) / breite, papier, 0.005);
        EXPECT_NEAR(schatten[1], form[1], 1); // straight across, up to rounding
    }
    G.Exportmodus = 0;
    G.Druckmodus = 0;
    G.Zedazorimodus = 0;
}
