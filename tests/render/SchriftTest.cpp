/*
 * Checks the text-element drawer SchriftZeichnen and the pure helpers it is built from: rotation
 * offsets, angle normalising, placeholder expansion, font description, start point, colour mixing,
 * shadow copies and gradient strips. The helpers are called directly with traced numbers. The
 * drawer is run against Protokollflaeche, which logs each call together with the surface state at
 * that moment, so cases can check call order, arguments, clip and colour. It is also run against
 * Rasterflaeche, whose pixels are compared with a picture drawn by hand. The fixture puts the
 * global pass state G into a screen pass at zoom 1.5, and Druckpass turns that into a 600 dpi
 * print pass.
 */
#include "render/modSchrift.h"

#include "model/modinit.h"
#include "platform/Protokollflaeche.h"
#include "platform/Rasterflaeche.h"
#include "render/modFonts.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Colours use the 0xBBGGRR layout with red in the low byte, so Blau drawn on a raster surface
// reads back as the QRgb 0x0000FF.
constexpr int32_t Rot = 0x0000FF;
constexpr int32_t Gruen = 0x00FF00;
constexpr int32_t Blau = 0xFF0000;
constexpr int32_t Weiss = 0xFFFFFF;

// The pass state of a screen pass at zoom 150 %.
class Textdrawer : public ::testing::Test {
protected:
    // Sets every value of G that the expectations below are traced from. Einheitenfaktor 5.67
    // turns frame units into twips, as in CurrentX = 100 * 1.5 * 5.67. 15 twips per pixel is 96
    // dpi. Verlaufsschritte 100 gives the 100 strips and 100 blended shadow copies counted later.
    Textdrawer() {
        G.Einheitenfaktor = 5.67;
        G.Zoomfaktor = 1.5;
        G.TwipsProPixelX = 15;
        G.TwipsProPixelY = 15;
        // -1 means no override: the element's own colour and angle apply, and the drawer sets
        // Winkelvorgabe back to this value after a call.
        G.Farbvorgabe = -1;
        G.Winkelvorgabe = -1;
        G.Verlaufsschritte = 100;
        G.GDIDruck = 255;
        G.Seriennummer = 1;
        element.Textstring = QStringLiteral("Hallo");
        element.fontname = QStringLiteral("Arial");
        // FontSize is a Wert that may hold a number or a string; Schriftgrad reads 12 from it.
        element.FontSize = Wert(12);
        // -1 is visible; with 0 the drawer still calls Print, but with the empty text.
        element.Sichtbar = -1;
        // Color1 is the text colour and the start of a gradient; Color2 is the end of the
        // gradient, as the Mischfarbe(Gruen, Rot, ...) expectation shows.
        element.Color1 = Blau;
        element.Color2 = Rot;
        // The frame in frame units: 100..600 across and 200..500 down, so its centre lies at 350,
        // 350, the point the centred cases are traced from.
        rahmen.X = 100;
        rahmen.Y = 200;
        rahmen.Breite = 500;
        rahmen.Hoehe = 300;
    }

    // The printer at 600 dpi during a print pass at scale 1.
    void Druckpass() {
        // 2.4 twips per pixel is 1440 / 600, the printer's 600 dpi. Zoom 1 is needed because a
        // print pass draws at scale 1.
        G.Druckmodus = -1;
        G.Zoomfaktor = 1;
        G.TwipsProPixelX = 2.4;
        G.TwipsProPixelY = 2.4;
    }

    Programmumgebung umgebung;
    ClassSchrift element;
    ClassRahmen rahmen;
};

} // namespace

// --- Rotation helpers ---

TEST_F(Textdrawer, DrehversatzUndPunktDrehen) {
    struct Fall {
        int winkel;
        int x, y;
    };
    // Offsets for a text 1000 wide and 200 high. At 180 degrees they are 176 and 35, which are the
    // width and the height divided by the fixture's 5.67 (176.4 and 35.3), rounded.
    const Fall faelle[] = {{0, 0, 0},       {180, 176, 35}, {90, 71, 106},
                           {270, 106, -71}, {30, 3, 46},    {-30, 21, 46}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(DrehversatzX(1000, 200, f.winkel), f.x) << f.winkel;
        EXPECT_EQ(DrehversatzY(1000, 200, f.winkel), f.y) << f.winkel;
    }
    // Pi is 3.1415: the end of a text turned by 90 degrees lies above its start, not exactly.
    EXPECT_NEAR(PunktDrehen(1000, 0, 90, QStringLiteral("x")), 0.0463, 0.0001);
    // The end point turned by 90 degrees has a negative y: screen y grows downwards, so "above"
    // means smaller y.
    EXPECT_NEAR(PunktDrehen(1000, 0, 90, QStringLiteral("y")), -1000, 0.001);
    EXPECT_NEAR(PunktDrehen(0, 300, 90, QStringLiteral("x")), 300, 0.001);
    // The axis letter is matched in either case: "Y" selects y. The value is 300 times the cosine
    // of 90 degrees computed with pi as 3.1415.
    EXPECT_NEAR(PunktDrehen(0, 300, 90, QStringLiteral("Y")), 0.0139, 0.0001);
}

// The result lies far beyond the 16-bit range. It must come back as a whole int and must not wrap.
TEST_F(Textdrawer, DrehversatzLaeuftBeiHohemZoomNichtUeber) {
    // A text far wider than 32767 twips turned by 180 degrees.
    EXPECT_EQ(DrehversatzX(1e6, 2e5, 180), 176365);
    EXPECT_EQ(DrehversatzY(1e6, 2e5, 180), 35281);
}

TEST(Winkel, ModuloDreihundertsechzig) {
    // Any angle is mapped into 0..359. Negative angles wrap upwards (-725 becomes 355), and halves
    // round to even (44.5 gives 44, 45.5 gives 46).
    const std::pair<double, int> faelle[] = {{0, 0},    {359, 359},  {360, 0},   {400, 40}, {-30, 330},
                                             {-360, 0}, {-725, 355}, {44.5, 44}, {45.5, 46}};
    for (auto [ein, aus] : faelle)
        EXPECT_EQ(WinkelNormal(ein), aus) << ein;
}

// --- Placeholders ---

TEST(Platzhalter, InIhrerReihenfolge) {
    // Entries 1..30 are addressable fields. Entry 0 and any index outside that range expand to the
    // empty text.
    std::array<QString, 31> felder;
    felder[1] = QStringLiteral("eins");
    // A field may itself hold a placeholder: "#Feld02" yields "#Feld03", which is expanded again
    // to "drei".
    felder[2] = QStringLiteral("#Feld03");
    felder[3] = QStringLiteral("drei");
    felder[5] = QStringLiteral("Berlin");
    felder[30] = QStringLiteral("dreissig");
    // A fixed moment, so that #Datum can be checked as dd.MM.yyyy and #Zeit as HH:mm without
    // seconds.
    const QDateTime jetzt(QDate(2024, 3, 5), QTime(14, 7, 9));
    struct Fall {
        const char* ein;
        double nummer;
        const char* aus;
    };
    // #Datum, #Zeit and #Seriennummer are replaced at their first occurrence only. The number is
    // written without trailing zeros. #Feld always takes the next two characters, which are read
    // as a number, so "5 " selects field 5 and swallows the blank, and ".4" rounds to 0. With
    // fewer than two characters left, or with lower-case "#feld", the text stays as written.
    const Fall faelle[] = {
        {"Am #Datum und #Datum", 1, "Am 05.03.2024 und #Datum"},
        {"#Zeit Uhr #Zeit", 1, "14:07 Uhr #Zeit"},
        {"Nr. #Seriennummer/#Seriennummer", 12.5, "Nr. 12.5/#Seriennummer"},
        {"#Seriennummer", 1, "1"},
        {"#Seriennummer", -3, "-3"},
        {"Ort: #Feld05!", 1, "Ort: Berlin!"},
        {"#Feld5 Strasse", 1, "BerlinStrasse"}, // the blank goes with the placeholder
        {"#Feld30#Feld01", 1, "dreissigeins"},
        {"#Feld02", 1, "drei"}, // a field holding "#Feld" is expanded too
        {"Ende #Feld", 1, "Ende #Feld"},
        {"Ende #Feld1", 1, "Ende #Feld1"},
        {"a#Feld31b", 1, "ab"}, // selects no field: the empty text, never a stale one
        {"a#Feld00b", 1, "ab"},
        {"a#Feld-1b", 1, "ab"},
        {"a#Feldxyb", 1, "ab"},
        {"a#Feld.4b", 1, "ab"}, // 0.4 rounds to no field
        {"#feld05", 1, "#feld05"},
        {"#Datum #Zeit #Seriennummer #Feld01", 7, "05.03.2024 14:07 7 eins"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(PlatzhalterErsetzen(QString::fromUtf8(f.ein), jetzt, f.nummer, felder),
                  QString::fromUtf8(f.aus))
            << f.ein;
}

// Field expansion stops after 99 replacements. Of 101 copies, 99 become "A" and the last 2 stay
// literal, which bounds the loop even when fields refer to each other.
TEST(Platzhalter, HoechstensNeunundneunzigFelder) {
    std::array<QString, 31> felder;
    felder[1] = QStringLiteral("A");
    const QString text = QStringLiteral("#Feld01").repeated(101);
    const QString ergebnis = PlatzhalterErsetzen(text, QDateTime::currentDateTime(), 1, felder);
    EXPECT_EQ(ergebnis, QStringLiteral("A").repeated(99) + QStringLiteral("#Feld01").repeated(2));
}

// --- Font ---

TEST(Schriftwerte, GradUndLogischeSchrift) {
    // Only a number or a numeric string is taken as the size. A word or the empty string falls
    // back to 10 points.
    ClassSchrift e;
    e.FontSize = Wert(12);
    EXPECT_EQ(Schriftgrad(e), 12);
    e.FontSize = Wert(QStringLiteral("14"));
    EXPECT_EQ(Schriftgrad(e), 14);
    e.FontSize = Wert(QStringLiteral("gross"));
    EXPECT_EQ(Schriftgrad(e), 10);
    e.FontSize = Wert(QString());
    EXPECT_EQ(Schriftgrad(e), 10);

    struct Fall {
        double punkte, zoom;
        int dpi;
        int hoehe;
    };
    // The height is negative, -(points * zoom * dpi / 72), rounded half to even. 12 * 1.5 * 96 /
    // 72 = 24, and 11 * 600 / 72 = 91.67 gives 92. 7.875 points gives 10.5, which becomes 10, and
    // 8.625 gives 11.5, which becomes 12. 10 * 0.5 * 96 / 72 = 6.67 gives 7.
    const Fall faelle[] = {
        {12, 1.5, 96, -24}, {11, 1, 600, -92}, {7.875, 1, 96, -10}, {8.625, 1, 96, -12}, {10, 0.5, 96, -7}};
    for (const Fall& f : faelle) {
        e.FontSize = Wert(f.punkte);
        EXPECT_EQ(SchriftBeschreiben(e, 0, f.zoom, f.dpi, 0).Hoehe, f.hoehe) << f.punkte;
    }

    e.FontSize = Wert(12);
    e.Bold = -1;
    e.Italic = -1;
    e.Underline = -1;
    e.Strike = 0;
    e.fontname = QStringLiteral("Eine sehr lange Schriftfamilie mit mehr als 32 Zeichen");
    // The arguments are angle 30, zoom 1, 96 dpi and charset 2. Escapement and orientation are in
    // tenths of a degree (300). Bold gives weight 800, and a true flag is 255. Width 0 leaves the
    // width to the font mapper.
    const LogFont lf = SchriftBeschreiben(e, 30, 1, 96, 2);
    EXPECT_EQ(lf.Escapement, 300);
    EXPECT_EQ(lf.Orientierung, 300);
    EXPECT_EQ(lf.Gewicht, 800);
    EXPECT_EQ(lf.Kursiv, 255);
    EXPECT_EQ(lf.Unterstrichen, 255);
    EXPECT_EQ(lf.Durchgestrichen, 0);
    EXPECT_EQ(lf.Zeichensatz, 2);
    EXPECT_EQ(lf.Breite, 0);
    EXPECT_EQ(lf.Name, e.fontname); // never cut
}

// --- Start point ---

TEST_F(Textdrawer, StartpunktNachAusrichtungUndWinkel) {
    // Frame 100, 200, 500 x 300; text 1000 x 300 twips at scale 1 (k = 5.67).
    struct Fall {
        int h, v, winkel;
        bool vorschau;
        double px, py;
    };
    // 0, 1 and 2 are start, centre and end on each axis. For {1, 1, 0}: 100 + (500 - 1000 / 5.67)
    // / 2 = 261.8, which rounds to 262, and 200 + (300 - 300 / 5.67) / 2 = 323.5, which gives 324.
    // An alignment of 3 matches no case and leaves 0, 0. A preview centres whatever the alignment,
    // so {0, 2, true} equals {1, 1}.
    const Fall faelle[] = {
        {0, 0, 0, false, 100, 200},   {1, 1, 0, false, 262, 324},   {2, 2, 0, false, 424, 447},
        {0, 0, 90, false, 113, 390},  {1, 1, 90, false, 324, 439},  {2, 2, 90, false, 534, 487},
        {0, 0, 180, false, 600, 500}, {2, 2, 180, false, 276, 253}, {0, 0, 270, false, 649, 425},
        {2, 2, 270, false, 228, 328}, {1, 1, 30, false, 261, 372},  {3, 3, 0, false, 0, 0},
        {0, 2, 0, true, 262, 324},    {0, 0, 30, true, 261, 372},
    };
    for (const Fall& f : faelle) {
        const Textstart s =
            StartpunktBerechnen(int16_t(f.h), int16_t(f.v), f.winkel, rahmen, 1000, 300, 1, 5.67, f.vorschau);
        EXPECT_EQ(s, (Textstart{f.px, f.py})) << f.h << " " << f.v << " " << f.winkel << " " << f.vorschau;
    }
    // The offsets are divided by the zoom: the same text at zoom 2 measures twice as much.
    EXPECT_EQ(StartpunktBerechnen(1, 1, 30, rahmen, 2000, 600, 2, 5.67, false), (Textstart{260, 372}));
}

// --- Shadow and gradient ---

TEST(Mischfarben, KanaeleInSingleGenauigkeit) {
    struct Fall {
        int32_t von, nach;
        int i, n;
        int32_t farbe;
    };
    // Mixing goes channel by channel from von at i = 0 to nach at i = n. Equal colours stay
    // unchanged at every step.
    const Fall faelle[] = {
        {0, 0xFF, 50, 100, 0x80},   // 2.55f x 50 is 127.5 in single precision: even, 128
        {Weiss, 0, 1, 4, 0xBFBFBF}, // 191.25
        {Weiss, 0, 2, 4, 0x808080}, // 127.5 to even
        {Weiss, 0, 3, 4, 0x404040}, // 63.75
        {Weiss, 0, 4, 4, 0},         {Rot, Blau, 0, 100, Rot},
        {Rot, Blau, 100, 100, Blau}, {0x102030, 0x102030, 37, 100, 0x102030},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Mischfarbe(f.von, f.nach, f.i, f.n), f.farbe) << f.i;
}

TEST(Textschatten, VersatzUndFarben) {
    ClassSchrift e;
    e.ShadowDeep = 50;
    e.ShadowAngle = 0;
    e.ShadowType = 1;
    e.ShadowColor1 = Rot;
    e.ShadowColor2 = Gruen;
    // H = 300 twips at scale 1: depth 26.455 tenths of a millimetre, to the right.
    auto block = TextschattenKopien(e, 0, 100, 200, 300, 1, 5.67, 100);
    ASSERT_EQ(block.size(), 1u);
    EXPECT_NEAR(block[0].X, 717, 0.01);
    EXPECT_NEAR(block[0].Y, 1134, 0.01);
    EXPECT_EQ(block[0].Farbe, Rot);

    e.ShadowAngle = 90; // above the text, and the shadow turns with the text
    auto oben = TextschattenKopien(e, 0, 100, 200, 300, 1, 5.67, 100);
    EXPECT_NEAR(oben[0].X, 567, 0.05);
    // A shadow angle of 90 moves the copy up by the depth, since y grows downwards.
    EXPECT_NEAR(oben[0].Y, 1134 - 150, 0.01);
    // The text angle is added to the shadow angle, so 90 + 90 points the shadow to the left of the
    // text.
    auto gedreht = TextschattenKopien(e, 90, 100, 200, 300, 1, 5.67, 100);
    EXPECT_NEAR(gedreht[0].X, 567 - 150, 0.05);
    EXPECT_NEAR(gedreht[0].Y, 1134, 0.05);

    e.ShadowAngle = 300; // 300 + 90 + 90 = 480: one turn less, 120 degrees
    auto ueber = TextschattenKopien(e, 90, 100, 200, 300, 1, 5.67, 100);
    EXPECT_NEAR(ueber[0].X, 567 + std::sin(120 * 3.1415 / 180) * 150, 0.01);
    EXPECT_NEAR(ueber[0].Y, 1134 + std::cos(120 * 3.1415 / 180) * 150, 0.01);

    e.ShadowDeep = 100; // a full text height away
    e.ShadowAngle = 0;
    // The depth is a share of H alone: 100 % of 300 is 300, even at zoom 1.5.
    EXPECT_NEAR(TextschattenKopien(e, 0, 0, 0, 300, 1.5, 5.67, 100)[0].X, 300, 0.01);

    e.ShadowType = 2;
    e.ShadowDeep = 50;
    e.ShadowColor1 = 0;
    e.ShadowColor2 = Weiss;
    // A blended shadow gives one copy per step. The first lies farthest out, at 3/4 of the depth,
    // in Mischfarbe(ShadowColor2, ShadowColor1, 1, 4); each later copy comes one step closer.
    auto verlauf = TextschattenKopien(e, 0, 100, 200, 300, 1, 5.67, 4);
    ASSERT_EQ(verlauf.size(), 4u);
    EXPECT_NEAR(verlauf[0].X, 567 + 150 * 0.75, 0.01);
    EXPECT_EQ(verlauf[0].Farbe, 0xBFBFBF);
    EXPECT_EQ(verlauf[1].Farbe, 0x808080);
    EXPECT_NEAR(verlauf[3].X, 567, 1e-9); // the last copy lies under the text in ShadowColor1
    EXPECT_NEAR(verlauf[3].Y, 1134, 1e-9);
    EXPECT_EQ(verlauf[3].Farbe, 0);

    e.ShadowDeep = 0;
    // With depth 0 there is nothing to draw, so the drawer writes no shadow copy at all.
    EXPECT_TRUE(TextschattenKopien(e, 0, 100, 200, 300, 1, 5.67, 4).empty());
}

TEST(Textverlauf, StreifenRechteckig) {
    // x0, y0 = 150, 300 twips; W x H = 600 x 300; 15 twips per pixel: box 10, 20 to 50, 40.
    const Textverlauf laengs = TextverlaufBerechnen(0, 1, 150, 300, 600, 300, 0, 15, 15, Rot, Blau, 4);
    ASSERT_EQ(laengs.Boxen.size(), 5u);
    ASSERT_EQ(laengs.Farben.size(), 4u);
    const int links[] = {10, 20, 30, 40, 50};
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(laengs.Boxen[size_t(i)], (Verlaufsbox{true, {QPoint(links[i], 20), QPoint(50, 40)}})) << i;
    EXPECT_EQ(laengs.Farben.front(), Mischfarbe(Rot, Blau, 1, 4));
    EXPECT_EQ(laengs.Farben.back(), Blau);

    // Across (kreis 2) the top edge moves down by 20 / 4 = 5 pixels per step, while the bottom
    // stays at 40.
    const Textverlauf quer = TextverlaufBerechnen(0, 2, 150, 300, 600, 300, 0, 15, 15, Rot, Blau, 4);
    EXPECT_EQ(quer.Boxen[1], (Verlaufsbox{true, {QPoint(10, 25), QPoint(50, 40)}}));
    EXPECT_EQ(quer.Boxen[4], (Verlaufsbox{true, {QPoint(10, 40), QPoint(50, 40)}}));

    // An italic text's box is wider by the letter i.
    const Textverlauf kursiv = TextverlaufBerechnen(0, 1, 150, 300, 600, 300, 30, 15, 15, Rot, Blau, 4);
    EXPECT_EQ(kursiv.Boxen[0].Punkte[1], QPoint(52, 40));

    // Zero steps produce no boxes, so the drawer has no strips to write.
    EXPECT_TRUE(TextverlaufBerechnen(0, 1, 150, 300, 600, 300, 0, 15, 15, Rot, Blau, 0).Boxen.empty());
}

TEST(Textverlauf, StreifenGedreht) {
    // Turned by 90 degrees: the text runs upwards from (100, 100) and hangs to the right.
    const Textverlauf laengs = TextverlaufBerechnen(90, 1, 1500, 1500, 600, 300, 0, 15, 15, Rot, Blau, 2);
    ASSERT_EQ(laengs.Boxen.size(), 3u);
    using P = QPoint;
    EXPECT_EQ(laengs.Boxen[0], (Verlaufsbox{false, {P(100, 100), P(100, 60), P(120, 60), P(120, 100)}}));
    EXPECT_EQ(laengs.Boxen[1], (Verlaufsbox{false, {P(100, 80), P(100, 40), P(120, 40), P(120, 80)}}));
    EXPECT_EQ(laengs.Boxen[2], (Verlaufsbox{false, {P(100, 60), P(100, 20), P(120, 20), P(120, 60)}}));
    const Textverlauf quer = TextverlaufBerechnen(90, 2, 1500, 1500, 600, 300, 0, 15, 15, Rot, Blau, 2);
    // Across the turned text a step moves the box 10 pixels to the right, half of the 20-pixel
    // height.
    EXPECT_EQ(quer.Boxen[1], (Verlaufsbox{false, {P(110, 100), P(110, 60), P(130, 60), P(130, 100)}}));
}

// --- The drawer's call sequences ---

TEST_F(Textdrawer, BildfeldFolgeMitAbstandVorDemMessen) {
    Protokollflaeche ziel;
    element.CharSpace = 3;
    // In a screen pass the spacing is set after the font is selected and before the text is
    // measured, so the extent includes it. After Print, the previous font is restored with
    // SelectObject 0 before the created font is deleted.
    SchriftZeichnen(ziel, element, rahmen);
    const QStringList erwartet = {"FontName",
                                  "FontSize",
                                  "GetDeviceCaps",
                                  "CreateFontIndirect",
                                  "SelectObject",
                                  "SetTextCharacterExtra",
                                  "GetTextExtentPoint32",
                                  "GetDeviceCaps",
                                  "GetDeviceCaps",
                                  "ForeColor",
                                  "CurrentX",
                                  "CurrentY",
                                  "Print",
                                  "SelectObject",
                                  "DeleteObject"};
    EXPECT_EQ(ziel.Namen(), erwartet);
    const auto zeilen = ziel.Protokollzeilen();
    // The surface font size is the point size times the zoom: 12 * 1.5.
    EXPECT_EQ(zeilen[1], QStringLiteral("FontSize 18"));
    EXPECT_EQ(zeilen[3], QStringLiteral("CreateFontIndirect -24 0 400 0 0 0 1 \"Arial\""));
    EXPECT_EQ(zeilen[5], QStringLiteral("SetTextCharacterExtra 3"));
    const Flaechenaufruf print = ziel.Aufrufe(QStringLiteral("Print")).front();
    EXPECT_EQ(print.Text, QStringLiteral("Hallo"));
    EXPECT_EQ(print.Zustand.ForeColor, Blau);
    // The position is in twips: frame unit times zoom times 5.67.
    EXPECT_DOUBLE_EQ(print.Zustand.CurrentX, 100 * 1.5 * 5.67);
    EXPECT_DOUBLE_EQ(print.Zustand.CurrentY, 200 * 1.5 * 5.67);
    EXPECT_EQ(print.Schrift.Hoehe, -24); // the created font, not the surface's own
    EXPECT_EQ(print.Zustand.Zeichenabstand, 3);
    const int schrift = int(ziel.Aufrufe(QStringLiteral("SelectObject"))[0].Zahlen[0]);
    EXPECT_EQ(zeilen[13], QStringLiteral("SelectObject 0"));
    EXPECT_EQ(zeilen[14], QStringLiteral("DeleteObject ") + QString::number(schrift));
    // The drawer leaves the spacing set after it returns. The next case shows that each element is
    // still measured with its own value.
    EXPECT_EQ(ziel.GetTextCharacterExtra(), 3); // the spacing stays on the surface
}

TEST_F(Textdrawer, MessenMitDemEigenenAbstand) {
    // Two elements with spacing 5 and 0 on one surface: each is measured with its own spacing.
    Protokollflaeche ziel;
    element.CharSpace = 5;
    element.AusrichtungH = 2;
    SchriftZeichnen(ziel, element, rahmen);
    ClassSchrift zweites = element;
    zweites.CharSpace = 0;
    SchriftZeichnen(ziel, zweites, rahmen);
    const auto messungen = ziel.Aufrufe(QStringLiteral("GetTextExtentPoint32"));
    ASSERT_EQ(messungen.size(), 2u);
    EXPECT_EQ(messungen[0].Zustand.Zeichenabstand, 5);
    EXPECT_EQ(messungen[1].Zustand.Zeichenabstand, 0);
    // Right-aligned: the unspaced text starts 5 x 5 pixels further right.
    const auto prints = ziel.Aufrufe(QStringLiteral("Print"));
    const double k = 1.5 * 5.67;
    // Five characters with 5 extra pixels each make the spaced text 25 pixels = 375 twips wider.
    // Right-aligned, the unspaced one therefore starts that much further right, within one frame
    // unit of rounding.
    EXPECT_NEAR(prints[1].Zustand.CurrentX - prints[0].Zustand.CurrentX, 25 * 15, k);
}

TEST_F(Textdrawer, DruckerSchreibtMitTextOutAufGanzenPixeln) {
    Druckpass();
    Protokollflaeche drucker(Protokollflaeche::Art::Drucker, 600);
    element.AusrichtungH = 1;
    SchriftZeichnen(drucker, element, rahmen);
    // A print pass sets neither the surface font name nor calls Print. It writes with TextOut
    // using the created, selected font.
    EXPECT_FALSE(drucker.Namen().contains(QStringLiteral("FontName")));
    EXPECT_FALSE(drucker.Namen().contains(QStringLiteral("Print")));
    const auto schrift = drucker.Aufrufe(QStringLiteral("CreateFontIndirect")).front();
    // 12 points at 600 dpi is 12 * 600 / 72 = 100 pixels.
    EXPECT_EQ(schrift.Zahlen[0], -100); // 12 points at 600 dpi
    const auto text = drucker.Aufrufe(QStringLiteral("TextOut"));
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].Zustand.Schrift, drucker.Aufrufe(QStringLiteral("SelectObject"))[0].Zahlen[0]);
    // W = 5 x 50 pixels at 600 dpi = 600 twips; px = 100 + 250 - 600 / 5.67 / 2 = 297.09 -> 297.
    EXPECT_EQ(text[0].Zahlen[0], 702); // 701.66
    // Pixel coordinates are rounded half to even.
    EXPECT_EQ(text[0].Zahlen[1], 472); // 472.5, half to even
    EXPECT_EQ(text[0].Zustand.ForeColor, Blau);

    // A printer without a print pass writes with its own text output.
    G.Druckmodus = 0;
    // Leeren empties the log so that the second call can be counted on its own.
    drucker.Leeren();
    SchriftZeichnen(drucker, element, rahmen);
    EXPECT_EQ(drucker.Aufrufe(QStringLiteral("Print")).size(), 1u);
    EXPECT_TRUE(drucker.Aufrufe(QStringLiteral("TextOut")).empty());
}

TEST_F(Textdrawer, VorschauLoeschtZentriertUndBleibtBeiMassstabEins) {
    // In a preview the drawer clears the box first, ignores Sichtbar, centres whatever the
    // alignment and works at zoom 1. It also leaves G.Zoomfaktor at 1 afterwards.
    G.Vorschaumodus = -1;
    element.Sichtbar = 0; // drawn in the preview all the same
    element.AusrichtungH = 2;
    Protokollflaeche box;
    SchriftZeichnen(box, element, rahmen);
    EXPECT_EQ(box.Namen().front(), QStringLiteral("Cls"));
    EXPECT_EQ(G.Zoomfaktor, 1);
    const auto print = box.Aufrufe(QStringLiteral("Print")).front();
    EXPECT_EQ(print.Text, QStringLiteral("Hallo"));
    // 12 points at scale 1: 16 pixels, 5 x 8 = 40 pixels = 600 twips wide, 20 pixels = 300 high.
    EXPECT_DOUBLE_EQ(print.Zustand.CurrentX, std::round(350 - 600 / 5.67 / 2) * 5.67);
    EXPECT_DOUBLE_EQ(print.Zustand.CurrentY, std::round(350 - 300 / 5.67 / 2) * 5.67);
}

TEST_F(Textdrawer, UnsichtbarSchreibtDenLeerenText) {
    element.Sichtbar = 0;
    Protokollflaeche ziel;
    SchriftZeichnen(ziel, element, rahmen);
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("Print")).front().Text, QString());
}

TEST_F(Textdrawer, PlatzhalterAusDenDatenfeldern) {
    // Placeholders take their fields from G.Text1 and the number from G.Seriennummer. The
    // element's own text is left unexpanded, so a later call expands it again.
    G.Text1[5] = QStringLiteral("Berlin");
    G.Seriennummer = 42;
    element.Textstring = QStringLiteral("#Seriennummer in #Feld05");
    Protokollflaeche ziel;
    SchriftZeichnen(ziel, element, rahmen);
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("Print")).front().Text, QStringLiteral("42 in Berlin"));
    EXPECT_EQ(element.Textstring, QStringLiteral("#Seriennummer in #Feld05"));
}

TEST_F(Textdrawer, FehlendeSchriftUndUngueltigeGroesse) {
    Protokollflaeche ziel;
    // An empty font name is replaced by Arial and the size is written back as "20" into the
    // element. This gives -(20 * 1.5 * 96 / 72) = -40.
    element.fontname.clear();
    SchriftZeichnen(ziel, element, rahmen);
    EXPECT_EQ(element.fontname, QStringLiteral("Arial"));
    EXPECT_EQ(element.FontSize, Wert(QStringLiteral("20")));
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CreateFontIndirect")).front().Zahlen[0], -40);

    ziel.Leeren();
    element.fontname = QStringLiteral("Times New Roman");
    // An invalid size draws at 10 points: -20 for the font, and 15 = 10 * 1.5 on the surface. The
    // element keeps its own name and size.
    element.FontSize = Wert(QStringLiteral("gross"));
    SchriftZeichnen(ziel, element, rahmen);
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CreateFontIndirect")).front().Zahlen[0], -20); // 10 points
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("FontSize")).front().Zahlen[0], 15);
    EXPECT_EQ(element.fontname, QStringLiteral("Times New Roman")); // never rewritten
    EXPECT_EQ(element.FontSize, Wert(QStringLiteral("gross")));
}

TEST_F(Textdrawer, ZeichensatzAusDerSchriftenliste) {
    // The font list is global, so it is emptied before the case and again after it, to keep the
    // entry from reaching other cases.
    SchriftenlisteLeeren();
    LogFont symbol;
    symbol.Name = QStringLiteral("Symbolschrift");
    symbol.Zeichensatz = 2;
    SchriftartGefunden(symbol, TextMetric{}, 4, 0);
    Protokollflaeche ziel;
    // The name is matched with its surrounding blanks trimmed. An unknown name gets the default
    // charset, which is field 6 of the logged CreateFontIndirect.
    element.fontname = QStringLiteral(" Symbolschrift ");
    SchriftZeichnen(ziel, element, rahmen);
    element.fontname = QStringLiteral("Unbekannt");
    SchriftZeichnen(ziel, element, rahmen);
    const auto schriften = ziel.Aufrufe(QStringLiteral("CreateFontIndirect"));
    EXPECT_EQ(schriften[0].Zahlen[6], 2);
    EXPECT_EQ(schriften[1].Zahlen[6], Gdi::DEFAULT_CHARSET);
    SchriftenlisteLeeren();
}

TEST_F(Textdrawer, VorgabenGeltenNurFuerDenAufruf) {
    element.Angle = 30;
    // A colour override replaces Color1 for the text and for the start of the gradient. An angle
    // override of 0 draws the text upright. Both apply only to the drawing; the element itself is
    // not changed.
    G.Farbvorgabe = Gruen;
    G.Winkelvorgabe = 0;
    element.ColorCircle = 1;
    Protokollflaeche ziel;
    SchriftZeichnen(ziel, element, rahmen);
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CreateFontIndirect")).front().Zahlen[1], 0); // upright
    const auto prints = ziel.Aufrufe(QStringLiteral("Print"));
    EXPECT_EQ(prints.front().Zustand.ForeColor, Gruen);                     // the text in the override colour
    EXPECT_EQ(prints[1].Zustand.ForeColor, Mischfarbe(Gruen, Rot, 1, 100)); // and the gradient's start
    EXPECT_EQ(element.Color1, Blau);
    EXPECT_EQ(element.Angle, 30);
    EXPECT_EQ(G.Winkelvorgabe, -1);
    EXPECT_EQ(G.Farbvorgabe, Gruen); // its setter resets it

    // The next element keeps its own angle; a fractional override is rounded.
    ziel.Leeren();
    G.Farbvorgabe = -1;
    SchriftZeichnen(ziel, element, rahmen);
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CreateFontIndirect")).front().Zahlen[1], 300);
    // A fractional override is rounded: 44.6 gives 45 degrees, which is 450 tenths.
    G.Winkelvorgabe = 44.6;
    ziel.Leeren();
    SchriftZeichnen(ziel, element, rahmen);
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CreateFontIndirect")).front().Zahlen[1], 450);
}

TEST_F(Textdrawer, WinkelAusserhalbNullBis359) {
    Protokollflaeche ziel;
    // Out-of-range angles are normalised only for the font: -30 gives 330 degrees (3300), and 400
    // gives 40 degrees (400). The element keeps the angle it was given.
    const std::pair<int16_t, int> faelle[] = {{-30, 3300}, {400, 400}, {360, 0}, {-90, 2700}};
    for (auto [winkel, escapement] : faelle) {
        ziel.Leeren();
        element.Angle = winkel;
        SchriftZeichnen(ziel, element, rahmen);
        EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CreateFontIndirect")).front().Zahlen[1], escapement) << winkel;
        EXPECT_EQ(element.Angle, winkel);
    }
}

TEST_F(Textdrawer, SchattenkopienVorDemText) {
    // Shadow copies are printed before the text, so the text lies on top. With depth 20 the
    // shadow's CurrentX is larger than the text's, i.e. to the right.
    element.ShadowDeep = 20;
    element.ShadowType = 1;
    element.ShadowColor1 = Gruen;
    Protokollflaeche ziel;
    SchriftZeichnen(ziel, element, rahmen);
    auto prints = ziel.Aufrufe(QStringLiteral("Print"));
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].Zustand.ForeColor, Gruen);
    EXPECT_GT(prints[0].Zustand.CurrentX, prints[1].Zustand.CurrentX); // to the right
    EXPECT_EQ(prints[1].Zustand.ForeColor, Blau);

    element.ShadowType = 2;
    element.ShadowColor2 = Weiss;
    ziel.Leeren();
    SchriftZeichnen(ziel, element, rahmen);
    prints = ziel.Aufrufe(QStringLiteral("Print"));
    // One blended copy per Verlaufsschritte step plus the text makes 101 prints. The 100th copy
    // sits exactly at the text's position, in ShadowColor1.
    ASSERT_EQ(prints.size(), 101u);
    EXPECT_EQ(prints[0].Zustand.ForeColor, Mischfarbe(Weiss, Gruen, 1, 100));
    EXPECT_EQ(prints[99].Zustand.ForeColor, Gruen);
    EXPECT_DOUBLE_EQ(prints[99].Zustand.CurrentX, prints[100].Zustand.CurrentX);
}

// Each strip is written through its own band of the box only: the bands lie side by side, without
// overlapping, and together make the box of the first strip, moved onto the printed card.
TEST_F(Textdrawer, VerlaufsstreifenJederInSeinemBandAufDerGedrucktenKarte) {
    Druckpass();
    // The region offset is in frame units and is converted to printer pixels: 100 * 5.67 / 2.4 =
    // 236.25 and 50 * 5.67 / 2.4 = 118.125.
    G.RegionversatzX = 100;
    G.RegionversatzY = 50;
    element.ColorCircle = 1;
    element.Textstring = QStringLiteral("Müller-Lüdenscheid");
    Protokollflaeche drucker(Protokollflaeche::Art::Drucker, 600);
    SchriftZeichnen(drucker, element, rahmen);
    const auto regionen = drucker.Aufrufe(QStringLiteral("CreateRectRgn"));
    const auto texte = drucker.Aufrufe(QStringLiteral("TextOut"));
    ASSERT_EQ(texte.size(), 101u);
    EXPECT_FALSE(texte[0].Zustand.Clip); // the text itself
    const auto verschiebungen = drucker.Aufrufe(QStringLiteral("OffsetClipRgn"));
    ASSERT_EQ(verschiebungen.size(), 100u);
    EXPECT_EQ(verschiebungen[0].Zeile(), QStringLiteral("OffsetClipRgn 236 118")); // 236.25, 118.125
    ASSERT_FALSE(regionen.empty());
    const auto& b = regionen[0].Zahlen; // the first box
    // CreateRectRgn excludes its right and bottom edge, hence the -1 when building the QRect. The
    // offset shift is then applied, as the clip offset does.
    const QRegion box = QRegion(QRect(QPoint(int(b[0]), int(b[1])), QPoint(int(b[2]) - 1, int(b[3]) - 1)))
                            .translated(236, 118);
    QRegion bisher;
    for (int i = 1; i <= 100; ++i) {
        ASSERT_TRUE(texte[size_t(i)].Zustand.Clip) << i;
        const QRegion band = texte[size_t(i)].Zustand.Clipbereich;
        EXPECT_EQ(band.rectCount(), 1) << i;
        // Each band is at most one hundredth of the box width, plus one pixel for rounding.
        EXPECT_LE(band.boundingRect().width(), box.boundingRect().width() / 100 + 1) << i;
        EXPECT_TRUE((band & bisher).isEmpty()) << i;
        EXPECT_TRUE(band.boundingRect().left() >= bisher.boundingRect().right()) << i; // left to right
        bisher |= band;
        EXPECT_EQ(texte[size_t(i)].Zustand.ForeColor, Mischfarbe(Blau, Rot, i, 100)) << i;
        // Every strip is written at the same pixel position as the text; only the clip and the
        // colour change.
        EXPECT_EQ(texte[size_t(i)].Zahlen, texte[0].Zahlen) << i;
    }
    EXPECT_EQ(bisher, box);
    // Every region is deleted and the clip is gone at the end.
    const size_t erzeugt = regionen.size();
    // One DeleteObject for each region created, plus one for the font.
    EXPECT_EQ(drucker.Aufrufe(QStringLiteral("DeleteObject")).size(), erzeugt + 1); // and the font
    EXPECT_FALSE(drucker.Zustand().Clip);
    EXPECT_EQ(drucker.Zustand().Schrift, 0);
}

TEST_F(Textdrawer, VerlaufGedrehtUndKursiv) {
    element.ColorCircle = 2;
    element.Angle = 30;
    element.Textstring = QStringLiteral("Müller-Lüdenscheid");
    Protokollflaeche ziel;
    SchriftZeichnen(ziel, element, rahmen);
    // A turned gradient uses polygon regions. Each band but the last is combined from its box and
    // the next one. The region offset is applied only on the printer.
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CreatePolygonRgn")).size(), 100u); // the boxes of the strips
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("CombineRgn")).size(), 99u);        // the bands of all but the last
    EXPECT_TRUE(ziel.Aufrufe(QStringLiteral("OffsetClipRgn")).empty());       // no shift on the screen
    // Without italics the extra width is measured from the empty text; with italics it is measured
    // from "i".
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("TextWidth")).front().Text, QString());
    // Turned, a band is what the next box leaves of its box: together the bands of all strips but
    // the last cover the first box about once (the corners of each box are rounded to pixels on
    // their own, so a band may take a pixel of the edge that a later one takes again).
    const auto texte = ziel.Aufrufe(QStringLiteral("Print"));
    ASSERT_EQ(texte.size(), 101u);
    // Adds up the areas of the region's rectangles, so that overlaps between regions count more
    // than once.
    auto flaeche = [](const QRegion& r) {
        long n = 0;
        for (const QRect& q : r)
            n += long(q.width()) * q.height();
        return n;
    };
    const auto ecken = ziel.Aufrufe(QStringLiteral("CreatePolygonRgn")).front().Zahlen;
    QPolygon box;
    for (size_t e = 0; e + 1 < ecken.size(); e += 2)
        box << QPoint(int(ecken[e]), int(ecken[e + 1]));
    long baender = 0;
    for (size_t i = 1; i < 100; ++i)
        baender += flaeche(texte[i].Zustand.Clipbereich);
    // The bounds allow for pixels that neighbouring bands share or leave out at the rounded
    // corners.
    EXPECT_GT(baender, flaeche(QRegion(box)) / 2);
    EXPECT_LT(baender, flaeche(QRegion(box)) * 3 / 2);
    element.Angle = 0;
    element.Italic = -1;
    ziel.Leeren();
    SchriftZeichnen(ziel, element, rahmen);
    EXPECT_EQ(ziel.Aufrufe(QStringLiteral("TextWidth")).front().Text, QStringLiteral("i"));
}

// Written through bands, a gradient gives the pixels of the strips that each reach from their start
// to the far end of the text, written here by hand (text smoothing off): upright and turned, along
// and across, italic.
TEST_F(Textdrawer, VerlaufInBaendernWieStreifenBisZumEnde) {
    struct Fall {
        int16_t winkel;
        int16_t kreis;
        bool kursiv;
    } faelle[] = {{0, 1, false}, {0, 2, false}, {0, 1, true}, {30, 1, false}, {30, 2, true}, {345, 1, false}};
    element.Textstring = QString::fromUtf8("Müller-Lüdenscheid GmbH");
    element.FontSize = Wert(20);
    element.Color1 = Rot;
    element.Color2 = Blau;
    element.AusrichtungH = 1;
    element.AusrichtungV = 1;
    rahmen.Breite = 900;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.winkel << " " << fall.kreis << " " << fall.kursiv);
        element.Angle = fall.winkel;
        element.ColorCircle = fall.kreis;
        element.Italic = fall.kursiv ? -1 : 0;
        Rasterflaeche ist(QSize(800, 600)), soll(QSize(800, 600));
        ist.TextGlaetten(false);
        soll.TextGlaetten(false);
        SchriftZeichnen(ist, element, rahmen);

        // k converts frame units into twips at the current zoom, as the drawer does for CurrentX
        // and CurrentY.
        const double zoom = G.Zoomfaktor, k = zoom * G.Einheitenfaktor;
        const QString& text = element.Textstring;
        soll.FontName(element.fontname);
        soll.FontSize(20 * zoom);
        soll.FontItalic(fall.kursiv);
        const int schrift = soll.CreateFontIndirect(SchriftBeschreiben(
            element, fall.winkel, zoom, 96, uint8_t(std::max(0, SchriftZeichensatz(element.fontname)))));
        soll.SelectObject(schrift);
        const QSize ausdehnung = soll.GetTextExtentPoint32(text);
        // Pixel extents times 15 twips per pixel give W and H in twips, the units
        // StartpunktBerechnen expects.
        const double W = ausdehnung.width() * 15.0, H = ausdehnung.height() * 15.0;
        const Textstart start =
            StartpunktBerechnen(1, 1, fall.winkel, rahmen, W, H, zoom, G.Einheitenfaktor, false);
        soll.ForeColor(Rot);
        soll.CurrentX(start.px * k);
        soll.CurrentY(start.py * k);
        soll.Print(text);
        const double iw = soll.TextWidth(fall.kursiv ? QStringLiteral("i") : QString());
        const Textverlauf verlauf = TextverlaufBerechnen(fall.winkel, fall.kreis, start.px * k, start.py * k,
                                                         W, H, iw, 15, 15, Rot, Blau, 100);
        // The expected picture: each strip is clipped to its whole box, from its start to the far
        // end, and later strips overwrite earlier ones. The drawer's bands must give exactly these
        // pixels.
        for (int i = 1; i <= 100; ++i) {
            const Verlaufsbox& box = verlauf.Boxen[size_t(i - 1)];
            const int region = box.Rechteck ? soll.CreateRectRgn(box.Punkte[0].x(), box.Punkte[0].y(),
                                                                 box.Punkte[1].x(), box.Punkte[1].y())
                                            : soll.CreatePolygonRgn(box.Punkte);
            soll.SelectClipRgn(region);
            soll.ForeColor(verlauf.Farben[size_t(i - 1)]);
            soll.CurrentX(start.px * k);
            soll.CurrentY(start.py * k);
            soll.Print(text);
            soll.SelectClipRgn(0);
            soll.DeleteObject(region);
        }
        int abweichend = 0, farbig = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                // The alpha byte is masked off so that only colour is compared.
                const QRgb a = ist.Bild().pixel(x, y) & 0xFFFFFF;
                abweichend += a != (soll.Bild().pixel(x, y) & 0xFFFFFF);
                farbig += a != 0xFFFFFF;
            }
        EXPECT_EQ(abweichend, 0);
        EXPECT_GT(farbig, 2000) << "the text was drawn";
    }
}

// A text of one line of 1 MiB at 400 % with a blended shadow and a gradient, which write it 201
// times: on a canvas of 1000 x 700 only the glyphs that reach it are painted, a few dozen a time.
TEST_F(Textdrawer, ZeileVonEinemMiBNurSoweitSieZuSehenIst) {
    // Zoom 4 enlarges each glyph, so that only a short start of the line fits on the canvas.
    G.Zoomfaktor = 4;
    const QString satz = QString::fromUtf8("Sehr geehrte Frau Müller, vielen Dank für Ihre Anfrage. ");
    QString zeile;
    while (zeile.size() < (1 << 20))
        zeile += satz;
    zeile.truncate(1 << 20);
    element.Textstring = zeile;
    element.ShadowDeep = 10;
    element.ShadowType = 2;
    element.ShadowColor1 = Gruen;
    element.ColorCircle = 1;
    rahmen.X = 20;
    rahmen.Y = 20;
    Rasterflaeche ziel(QSize(1000, 700));
    // GemalteGlyphen is a running count, so only the difference made by this one call is measured.
    const long vorher = Malerflaeche::GemalteGlyphen();
    SchriftZeichnen(ziel, element, rahmen);
    const long glyphen = Malerflaeche::GemalteGlyphen() - vorher;
    // 100 blended shadow copies, the text and 100 strips make 201 writes. Each may paint only the
    // glyphs in view, about 10 to 60 of them.
    EXPECT_GT(glyphen, 201 * 10);
    EXPECT_LT(glyphen, 201 * 60);
    // The start of the line shows.
    int farbig = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1000; ++x)
            farbig += (ziel.Bild().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(farbig, 5000);
}

TEST_F(Textdrawer, MehrzeiligerTextWirdNachDerBreitestenZeileAusgerichtet) {
    // CRLF separates the lines. The block is aligned by the widest line (6 characters = 720 twips)
    // and by the height of both lines (600 twips).
    element.Textstring = QStringLiteral("ab\r\nabcdef");
    element.AusrichtungH = 1;
    element.AusrichtungV = 1;
    G.Zoomfaktor = 1;
    Protokollflaeche ziel;
    SchriftZeichnen(ziel, element, rahmen);
    // 12 points at scale 1: 16 pixels; 6 characters of 8 = 48 pixels = 720 twips; 2 lines of 20.
    const auto print = ziel.Aufrufe(QStringLiteral("Print")).front();
    EXPECT_DOUBLE_EQ(print.Zustand.CurrentX, std::round(350 - 720 / 5.67 / 2) * 5.67);
    EXPECT_DOUBLE_EQ(print.Zustand.CurrentY, std::round(350 - 600 / 5.67 / 2) * 5.67);
}

TEST_F(Textdrawer, AufDemBildSitztDerZentrierteTextImRahmen) {
    G.Zoomfaktor = 1;
    element.AusrichtungH = 1;
    element.AusrichtungV = 1;
    // With smoothing off, every inked pixel must be exactly the text colour.
    element.Textstring = QStringLiteral("HHHH");
    Rasterflaeche bild(QSize(250, 250));
    bild.TextGlaetten(false);
    SchriftZeichnen(bild, element, rahmen);
    const QImage& b = bild.Bild();
    QRect tinte;
    bool nurBlau = true;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y) & 0xFFFFFF;
            if (p == 0xFFFFFF) continue;
            tinte |= QRect(x, y, 1, 1);
            nurBlau = nurBlau && p == 0x0000FF;
        }
    // The frame spans 37.8 to 226.8 pixels across and 75.6 to 189 down.
    ASSERT_FALSE(tinte.isNull());
    EXPECT_NEAR(tinte.center().x(), (37.8 + 226.8) / 2, 2);
    EXPECT_NEAR(tinte.center().y(), (75.6 + 189) / 2, 3);
    EXPECT_TRUE(nurBlau);
}

TEST_F(Textdrawer, VerlaufAufDemBildVonLinksNachRechts) {
    G.Zoomfaktor = 1;
    element.Textstring = QStringLiteral("HHHHHH");
    element.FontSize = Wert(30);
    element.Color1 = Rot;
    element.Color2 = Blau;
    element.ColorCircle = 1;
    Rasterflaeche bild(QSize(400, 300));
    bild.TextGlaetten(false);
    SchriftZeichnen(bild, element, rahmen);
    const QImage& b = bild.Bild();
    int links = b.width(), rechts = -1;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((b.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    ASSERT_LT(links, rechts);
    auto spalte = [&](int x) {
        for (int y = 0; y < b.height(); ++y)
            if ((b.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return QColor(b.pixel(x, y));
        return QColor();
    };
    // The gradient runs from Color1 at the left edge to Color2 at the right edge, each within a
    // tolerance of 35.
    EXPECT_GT(spalte(links).red(), 220);
    EXPECT_LT(spalte(links).blue(), 35);
    EXPECT_GT(spalte(rechts).blue(), 220);
    EXPECT_LT(spalte(rechts).red(), 35);
    // The last strip's clip is removed before the drawer returns.
    EXPECT_FALSE(bild.Zustand().Clip);
}
// A preview clears its box before it draws: drawn again, a gradient text with a blended shadow
// looks as on a new box, to the soft edges of its letters.
TEST_F(Textdrawer, VorschauNochmalsGezeichnetWieAufNeuemBild) {
    element.fontname = QStringLiteral("DejaVu Sans");
    element.FontSize = Wert(28);
    element.Textstring = QStringLiteral("Muster");
    element.Color1 = Rot;
    element.Color2 = Blau;
    element.ColorCircle = 1;
    element.ShadowDeep = 20;
    element.ShadowType = 2;
    element.ShadowAngle = 30;
    element.Angle = 15;
    G.Vorschaumodus = -1;
    Rasterflaeche zweimal(QSize(280, 140)), einmal(QSize(280, 140));
    // Each call gets its own copy of the element, since the drawer may rewrite fields such as the
    // font name.
    ClassSchrift erste = element, zweite = element, neue = element;
    SchriftZeichnen(zweimal, erste, rahmen);
    SchriftZeichnen(zweimal, zweite, rahmen);
    SchriftZeichnen(einmal, neue, rahmen);
    // Because a preview clears its box first, drawing twice gives the same pixels as drawing once.
    EXPECT_EQ(zweimal.Bild(), einmal.Bild());
}
