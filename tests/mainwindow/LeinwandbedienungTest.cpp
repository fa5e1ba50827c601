#include "mainwindow/Leinwandbedienung.h"
#include "mainwindow/Rahmenanpassung.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

Markerrechteck Marker(float l, float t, float w, float h) {
    Markerrechteck m;
    m.Left = l;
    m.Top = t;
    m.Width = w;
    m.Height = h;
    return m;
}

TEST(Hoverzone, ZonenUndZeiger) {
    struct Fall {
        const char* was;
        Markerrechteck m;
        float x, y;
        bool verankert;
        double modus;
        Hoverzone z;
    };
    const Markerrechteck gross = Marker(1000, 1000, 1000, 600);
    const Markerrechteck klein = Marker(1000, 1000, 120, 120); // bands overlap below 160 twips
    const Fall faelle[] = {
        {"aussen", gross, 999, 1200, false, 0, {0, 1}},
        {"links oben", gross, 1010, 1010, false, 0, {1, 8}},
        {"rechts oben", gross, 1990, 1010, false, 0, {3, 6}},
        {"oben", gross, 1500, 1079, false, 0, {2, 7}},
        {"rechts unten", gross, 1990, 1590, false, 0, {5, 8}},
        {"links unten", gross, 1010, 1590, false, 0, {7, 6}},
        {"unten", gross, 1500, 1521, false, 0, {6, 7}},
        {"linke Kante", gross, 1019, 1300, false, 0, {8, 9}},
        {"ab 20 schieben", gross, 1020, 1300, false, 0, {10, 15}},
        {"rechte Kante", gross, 1921, 1300, false, 0, {4, 9}},
        {"Mitte", gross, 1500, 1300, false, 0, {10, 15}},
        {"Kanten gehoeren dazu", gross, 2000, 1600, false, 0, {5, 8}},
        {"verankert", gross, 1500, 1300, true, 0, {0, 1}},
        {"Einfuegen wartet", gross, 1500, 1300, false, 1, {0, 1}},
        {"Einfuegen laeuft", gross, 1500, 1300, false, 2, {0, 1}},
        {"klein: Mitte ist links oben", klein, 1060, 1060, false, 0, {1, 8}},
        {"klein: rechts oben", klein, 1100, 1050, false, 0, {3, 6}},
        {"klein: unten rechts", klein, 1100, 1100, false, 0, {5, 8}},
        {"klein: unten links", klein, 1010, 1110, false, 0, {7, 6}},
        // Narrower than 80: the right band covers the whole width, so the lower corner is the right one.
        {"schmal: unten", Marker(1000, 1000, 60, 600), 1030, 1590, false, 0, {5, 8}},
        {"flach: oben", Marker(1000, 1000, 600, 60), 1300, 1050, false, 0, {2, 7}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(HoverzoneBestimmen(f.m, f.x, f.y, f.verankert, f.modus), f.z) << f.was;
}

TEST(Gummiband, ZiehenJeZone) {
    const Gummiband b{100, 200, 500, 600};
    struct Fall {
        int modus;
        Gummiband erwartet;
    };
    const Fall faelle[] = {
        {1, {110, 220, 500, 600}}, {2, {100, 220, 500, 600}}, {3, {100, 220, 510, 600}},
        {4, {100, 200, 510, 600}}, {5, {100, 200, 510, 620}}, {6, {100, 200, 500, 620}},
        {7, {110, 200, 500, 620}}, {8, {110, 200, 500, 600}}, {10, {110, 220, 510, 620}},
        {0, {100, 200, 500, 600}}, {9, {100, 200, 500, 600}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BandZiehen(b, f.modus, 10, 20), f.erwartet) << f.modus;
}

TEST(Gummiband, AblegenMitMindestgroesseUndSeitenverhaeltnis) {
    struct Fall {
        const char* was;
        Gummiband b;
        bool proportional;
        double verhaeltnis;
        Markerrechteck m;
    };
    const Fall faelle[] = {
        {"normal", {100, 200, 700, 500}, false, 2, Marker(100, 200, 600, 300)},
        {"zu klein", {100, 200, 150, 260}, false, 2, Marker(100, 200, 100, 100)},
        // The left edge dragged past the right one: 100 wide from where it was released.
        {"links ueber rechts", {900, 200, 500, 600}, false, 1, Marker(900, 200, 100, 400)},
        {"proportional", {0, 0, 800, 100}, true, 2, Marker(0, 0, 800, 400)},
        {"ohne Verhaeltnis", {0, 0, 800, 300}, true, 0, Marker(0, 0, 800, 300)},
        {"unendlich", {0, 0, 800, 300}, true, INFINITY, Marker(0, 0, 800, 300)},
    };
    for (const Fall& f : faelle) {
        Markerrechteck m = BandAblegen(f.b, f.proportional, f.verhaeltnis);
        EXPECT_EQ(m.Left, f.m.Left) << f.was;
        EXPECT_EQ(m.Top, f.m.Top) << f.was;
        EXPECT_EQ(m.Width, f.m.Width) << f.was;
        EXPECT_EQ(m.Height, f.m.Height) << f.was;
    }
    // A marker without height has no aspect: 1, never a division by zero.
    EXPECT_EQ(Seitenverhaeltnis(Marker(0, 0, 500, 0)), 1);
    EXPECT_EQ(Seitenverhaeltnis(Marker(0, 0, 500, 250)), 2);
}

TEST(Gummiband, NeuerRahmenWaechstNachRechtsUnten) {
    Markerrechteck m = NeuerRahmenMarker(1000, 1000, 1600, 1300);
    EXPECT_EQ(m.Width, 600);
    EXPECT_EQ(m.Height, 300);
    m = NeuerRahmenMarker(1000, 1000, 500, 1050); // left and up: 100 x 100 at the press point
    EXPECT_EQ(m.Left, 1000);
    EXPECT_EQ(m.Top, 1000);
    EXPECT_EQ(m.Width, 100);
    EXPECT_EQ(m.Height, 100);
    EXPECT_EQ(Statuswert(1134, 100, 5.67), 200);
    EXPECT_EQ(Statuswert(1133, 100, 5.67), 199);
    EXPECT_EQ(Statuswert(1701, 150, 5.67), 200);
}

// Fitting at 100 % on an A4 page; the frame was 500 x 200 before.
struct Anpassfall {
    const char* was;
    Markerrechteck m;
    float magnet, ganzmm;
    int16_t proportional;
    double schrittX, schrittY;
    double x, y, breite, hoehe;
};

TEST(RahmenAnpassen, EinrastenUndRunden) {
    auto twips = [](double v) { return float(v * 5.67); };
    auto m = [&](double x, double y, double b, double h) {
        return Marker(twips(x), twips(y), twips(b), twips(h));
    };
    const Anpassfall faelle[] = {
        {"1134 twips sind 200", Marker(1134, 1134, twips(500), twips(200)), 0, 0, 0, 100, 50, 200, 200, 500,
         200},
        {"Magnet 257.4", m(257.4, 130, 500, 200), -1, 0, 0, 100, 50, 200, 100, 500, 200},
        {"Magnet 249.5 gerade", m(249.5, 100, 500, 200), -1, 0, 0, 100, 50, 200, 100, 500, 200},
        {"Magnet 1250", m(1250, 100, 500, 200), -1, 0, 0, 100, 50, 1200, 100, 500, 200},
        {"Magnet Groesse", m(300, 100, 577, 233), -1, 0, 0, 100, 50, 300, 100, 500, 200},
        {"Magnet nie unter einem Schritt", m(300, 100, 40, 20), -1, 0, 0, 100, 50, 300, 100, 100, 50},
        {"Magnet proportional", m(257.4, 100, 577, 233), -1, 0, -1, 100, 50, 200, 100, 577, 233},
        {"Schritt 0 rastet nicht", m(257.4, 130, 577, 233), -1, 0, 0, 0, 50, 257.4, 100, 577, 200},
        {"ganze mm 257.4", m(257.4, 100, 500, 200), 0, -1, 0, 100, 50, 250, 100, 500, 200},
        {"ganze mm 255", m(255, 100, 500, 200), 0, -1, 0, 100, 50, 250, 100, 500, 200},
        {"ganze mm 9.5", m(9.5, 100, 500, 200), 0, -1, 0, 100, 50, 10, 100, 500, 200},
        {"ganze mm nie unter 10", m(10, 100, 4, 3), 0, -1, 0, 100, 50, 10, 100, 10, 10},
        {"beide: nur der Magnet", m(257.4, 100, 500, 200), -1, -1, 0, 100, 50, 200, 100, 500, 200},
        {"nur -1 zaehlt", m(257.4, 100, 500, 200), 1, 1, 0, 100, 50, 257.4, 100, 500, 200},
        {"links und oben hinaus", m(-30, -10, 500, 200), 0, 0, 0, 100, 50, 0, 0, 500, 200},
        // The clamp uses the width before the call; the size is not limited.
        {"rechts hinaus", m(1800, 2900, 900, 300), 0, 0, 0, 100, 50, 1600, 2770, 900, 300},
    };
    for (const Anpassfall& f : faelle) {
        ClassRahmen r;
        r.X = 10;
        r.Y = 10;
        r.Breite = 500;
        r.Hoehe = 200;
        r.Proportional = f.proportional;
        Anpassungsvorgaben v;
        v.Zoom = 100;
        v.SeiteBreite = 2100;
        v.SeiteHoehe = 2970;
        v.Rastermagnet = f.magnet;
        v.Ganzmm = f.ganzmm;
        v.MagnetschrittX = f.schrittX;
        v.MagnetschrittY = f.schrittY;
        Anpassung a = RahmenAnpassenRechnen(f.m, r, v);
        EXPECT_NEAR(a.X, f.x, 1e-3) << f.was;
        EXPECT_NEAR(a.Y, f.y, 1e-3) << f.was;
        EXPECT_NEAR(a.Breite, f.breite, 1e-3) << f.was;
        EXPECT_NEAR(a.Hoehe, f.hoehe, 1e-3) << f.was;
        // A snapped value moves the marker with it.
        if ((f.magnet == -1 && f.schrittX != 0) || (f.magnet != -1 && f.ganzmm == -1)) {
            EXPECT_NEAR(a.Marker.Left, float(a.X * 5.67), 0.01) << f.was;
        }
    }
}

TEST(RahmenAnpassen, BreiterAlsDieSeiteUndUngueltigeWerte) {
    ClassRahmen r;
    r.Breite = 2250; // wider than the page: X = 2100 - 2250 = -150, the magnet truncates to -100
    r.Hoehe = 200;
    Anpassungsvorgaben v;
    v.Zoom = 100;
    v.SeiteBreite = 2100;
    v.SeiteHoehe = 2970;
    v.Rastermagnet = -1;
    v.MagnetschrittX = 100;
    v.MagnetschrittY = 100;
    Anpassung a = RahmenAnpassenRechnen(Marker(5000, 0, float(2250 * 5.67), float(200 * 5.67)), r, v);
    EXPECT_EQ(a.X, -100);
    // No infinite or undefined value reaches the frame.
    r.X = 33;
    v.Zoom = 0;
    a = RahmenAnpassenRechnen(Marker(100, 100, 100, 100), r, v);
    EXPECT_EQ(a.X, 33);
    EXPECT_EQ(a.Breite, 2250);
    v.Zoom = 150;
    a = RahmenAnpassenRechnen(Marker(NAN, 100, 100, 100), r, v);
    EXPECT_EQ(a.X, 33);
}

// At 150 %, at the zoom the program starts with.
TEST(RahmenAnpassen, Zoom150) {
    ClassRahmen r;
    r.Breite = 500;
    r.Hoehe = 200;
    Anpassungsvorgaben v;
    v.Zoom = 150;
    v.SeiteBreite = 2100;
    v.SeiteHoehe = 2970;
    Anpassung a = RahmenAnpassenRechnen(Marker(1701, 3402, 4252.5f, 1701), r, v);
    EXPECT_NEAR(a.X, 200, 1e-3);
    EXPECT_NEAR(a.Y, 400, 1e-3);
    EXPECT_NEAR(a.Breite, 500, 1e-3);
    EXPECT_NEAR(a.Hoehe, 200, 1e-3);
}

} // namespace
