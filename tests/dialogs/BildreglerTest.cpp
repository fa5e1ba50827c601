#include "dialogs/Bildregler.h"

#include <gtest/gtest.h>

namespace {

TEST(Bildregler, JederReglerSpeichertMitSeinemMassstab) {
    struct Fall {
        int index, wert;
        int32_t gespeichert;
    };
    const Fall faelle[] = {
        {0, -100, -1000}, {1, 55, 550},   {2, -360, -3600}, {3, 100, 1000},
        {4, -7, -70},     {5, 100, 1000}, {6, 37, 37},
    };
    for (const Fall& f : faelle) {
        ClassBild b;
        ReglerSetzen(b, f.index, f.wert);
        EXPECT_EQ(ReglerFeld(b, f.index), f.gespeichert) << f.index;
        EXPECT_EQ(ReglerAnzeige(b, f.index), f.wert) << f.index;
    }
}

TEST(Bildregler, AnzeigeRundetHalbeZurGeradenZahlUndBleibtImBereich) {
    struct Fall {
        int index;
        int32_t feld;
        int anzeige;
    };
    const Fall faelle[] = {
        {0, 25, 2},       {0, 35, 4},  {0, -25, -2},  {0, 1500, 100},
        {2, -3700, -360}, {5, -10, 0}, {6, 250, 100}, {6, 37, 37},
    };
    for (const Fall& f : faelle) {
        ClassBild b;
        switch (f.index) {
        case 0:
            b.Helligkeit = int16_t(f.feld);
            break;
        case 2:
            b.Farbverschiebung = int16_t(f.feld);
            break;
        case 5:
            b.EffektPixel = f.feld;
            break;
        case 6:
            b.EffektMosaik = f.feld;
            break;
        }
        EXPECT_EQ(ReglerAnzeige(b, f.index), f.anzeige) << f.index << " " << f.feld;
    }
}

TEST(Bildregler, GetippteDrehung) {
    struct Fall {
        const char* text;
        int32_t rotate;
        const char* ersetzen; // nullptr: the text stays
        int regler;
    };
    const Fall faelle[] = {
        {"45.5", 4550, nullptr, 45},  {"45,5", 4550, nullptr, 45}, {"12.345", 1234, nullptr, 12},
        {"0.125", 12, nullptr, 0},    {"-1", 0, "0", 0},           {"361", 0, "0", 0},
        {"360", 36000, nullptr, 359}, {"abc", 0, nullptr, 0},      {" 90 Grad", 9000, nullptr, 90},
        {"", 0, nullptr, 0},
    };
    for (const Fall& f : faelle) {
        Dreheingabe d = DrehungGetippt(QString::fromUtf8(f.text));
        EXPECT_EQ(d.Rotate, f.rotate) << f.text;
        EXPECT_EQ(d.Ersetzen, f.ersetzen ? QString::fromUtf8(f.ersetzen) : QString()) << f.text;
        EXPECT_EQ(d.Regler, f.regler) << f.text;
    }
    EXPECT_EQ(Drehtext(35900), QStringLiteral("359"));
    EXPECT_EQ(Drehtext(4550), QStringLiteral("45"));
}

TEST(Bildregler, TrapezInHundertstelGrad) {
    ClassBild b;
    TrapezSetzen(b, -45);
    EXPECT_EQ(b.EffektTrapez, -4500);
    b.EffektTrapez = 1250;
    EXPECT_EQ(TrapezAnzeige(b), 12);
    b.EffektTrapez = 1350;
    EXPECT_EQ(TrapezAnzeige(b), 14);
}

TEST(Bildregler, GeladenesElementWirdAufDieReglerGebracht) {
    ClassBild b;
    b.Helligkeit = 25;  // 2.5 -> 2
    b.Kontrast = -1200; // beyond the slider
    b.EffektMosaik = 37;
    b.Rotate = 4550;       // 45.5 degrees -> 46
    b.EffektTrapez = 1234; // kept: its slider reacts to the user only
    BildNormalisieren(b);
    EXPECT_EQ(b.Helligkeit, 20);
    EXPECT_EQ(b.Kontrast, -1000);
    EXPECT_EQ(b.EffektMosaik, 37);
    EXPECT_EQ(b.Rotate, 4600);
    EXPECT_EQ(b.EffektTrapez, 1234);

    for (int32_t r : {36000, 0, 35900}) {
        b.Rotate = r;
        BildNormalisieren(b);
        EXPECT_EQ(b.Rotate, r);
    }
    b.Rotate = -500;
    BildNormalisieren(b);
    EXPECT_EQ(b.Rotate, 0);
}

TEST(Bildregler, HoeheNachDemSeitenverhaeltnis) {
    EXPECT_EQ(Bildhoehe(800, 400, 300), std::optional<double>(600));
    EXPECT_EQ(Bildhoehe(500, 100, 100), std::optional<double>(500));
    // A picture that could not be loaded has no size: no division by zero, the height stays.
    EXPECT_EQ(Bildhoehe(800, 0, 0), std::nullopt);
    EXPECT_EQ(Bildhoehe(800, 400, 0), std::nullopt);
}

TEST(Kastenzahl, PunktUndKommaAlsDezimalzeichen) {
    struct Fall {
        const char* text;
        double zahl;
        int32_t ganz;
    };
    const Fall faelle[] = {
        {"12,5", 12.5, 12}, {"12.5", 12.5, 12}, {"13.5", 13.5, 14}, {"1,5", 1.5, 2},
        {" -3", -3, -3},    {"x", 0, 0},        {"1.5,5", 1.5, 2},  {"2,5,7", 2.5, 2},
    };
    for (const Fall& f : faelle) {
        EXPECT_DOUBLE_EQ(Kastenzahl(QString::fromUtf8(f.text)), f.zahl) << f.text;
        EXPECT_EQ(KastenGanzzahl(QString::fromUtf8(f.text)), f.ganz) << f.text;
    }
    EXPECT_EQ(KastenText(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(KastenText(0.5), QStringLiteral("0,5"));
    EXPECT_EQ(KastenText(100), QStringLiteral("100"));
}

} // namespace
