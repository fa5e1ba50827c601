#include "dialogs/Schriftdialogregeln.h"

#include <gtest/gtest.h>

TEST(Schriftdialogregeln, GetippteWerteWerdenImFeldKorrigiert) {
    struct Fall {
        Korrektur (*regel)(const QString&);
        const char* getippt;
        const char* zeigt;
        int16_t wert;
    };
    const Fall faelle[] = {
        {GetippterWinkel, "400", "0", 0},
        {GetippterWinkel, "360", "360", 360},
        {GetippterWinkel, "45", "45", 45},
        {GetippterWinkel, "", "", 0},
        {GetippterAbstand, "20", "15", 15},
        {GetippterAbstand, "-9", "-5", -5},
        {GetippterAbstand, "-", "-", 0},
        {GetippterAbstand, "7", "7", 7},
        {GetippterSchattenwinkel, "360", "0", 0},
        {GetippterSchattenwinkel, "359", "359", 359},
        {GetippterSchattenwinkel, "100", "100", 100},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const Korrektur k = f.regel(QString::fromLatin1(f.getippt));
        EXPECT_EQ(k.Text, QString::fromLatin1(f.zeigt));
        EXPECT_EQ(k.Wert, f.wert);
    }
}

TEST(Schriftdialogregeln, Schattenkompass) {
    const std::pair<int, int> bilder[] = {{-45, 3}, {0, 3},   {44, 3},  {45, 2},  {100, 1}, {135, 8},
                                          {180, 7}, {225, 6}, {270, 5}, {315, 4}, {359, 4}};
    for (auto [winkel, bild] : bilder)
        EXPECT_EQ(Schattenrichtungsbild(winkel), bild) << winkel;
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(Schattenrichtungsbild(Schattenrichtungswinkel(i)), i);
    EXPECT_EQ(Schattenrichtungswinkel(1), 90);
    EXPECT_EQ(Schattenrichtungswinkel(4), 315);
}

TEST(Schriftdialogregeln, StilUndGroesse) {
    EXPECT_EQ(StilAusText(QStringLiteral("Fett")), std::make_pair(int16_t(-1), int16_t(0)));
    EXPECT_EQ(StilAusText(QStringLiteral("Kursiv")), std::make_pair(int16_t(0), int16_t(-1)));
    EXPECT_EQ(StilAusText(QStringLiteral("Standard")), std::make_pair(int16_t(0), int16_t(0)));
    EXPECT_EQ(StilAusText(QStringLiteral("Kursiv Fett")), std::make_pair(int16_t(-1), int16_t(-1)));
    EXPECT_EQ(StilAusText(QStringLiteral("Schräg")), std::make_pair(int16_t(-1), int16_t(-1)));
    EXPECT_EQ(Stilindex(-1, -1), 3);
    EXPECT_EQ(Stilindex(-1, 5), 1);
    EXPECT_EQ(Stilindex(1, 1), 2); // 1 is not the flag's "true"
    EXPECT_EQ(Stilindex(0, 0), 0);

    EXPECT_EQ(Schriftgroessen().size(), 33);
    const Groessenwahl liste = GroesseFuer(Wert(QStringLiteral("12")));
    EXPECT_EQ(liste.Listenindex, 2);
    EXPECT_EQ(liste.Punkte, 12);
    const Groessenwahl klein = GroesseFuer(Wert(2));
    EXPECT_EQ(klein.Listenindex, -1);
    EXPECT_EQ(klein.Text, QStringLiteral("2"));
    EXPECT_EQ(klein.Punkte, 4);
    EXPECT_EQ(GroesseFuer(Wert(13.5)).Text, QStringLiteral("13,5"));
    EXPECT_EQ(GroesseFuer(Wert(QStringLiteral("abc"))).Punkte, 4);
    EXPECT_EQ(GetippteGroesse(QStringLiteral("2")), 4);
    EXPECT_EQ(GetippteGroesse(QStringLiteral("72")), 72);
}

TEST(Schriftdialogregeln, NormalisierungBeimOeffnen) {
    ClassSchrift e;
    e.Textstring = QStringLiteral("Name");
    e.fontname = QStringLiteral("Nicht Installiert");
    e.FontSize = Wert(QStringLiteral("2"));
    e.Angle = 400;
    e.AusrichtungH = 5;
    e.AusrichtungV = -1;
    e.ColorCircle = 7;
    e.Bold = 1;
    e.Italic = 0;
    e.Sichtbar = 1;
    e.Strike = 3;
    e.Underline = 0;
    e.CharSpace = 20;
    e.ShadowAngle = 360;
    e.ShadowDeep = 150;
    e.ShadowType = 9;
    const ClassSchrift a = SchriftdialogNormalisieren(e);
    EXPECT_EQ(a.Textstring, QStringLiteral("Muster"));
    EXPECT_EQ(a.fontname, QStringLiteral("Nicht Installiert"));
    EXPECT_EQ(a.FontSize.AlsZahl().Wert, 4);
    EXPECT_EQ(a.Angle, 0);
    EXPECT_EQ(a.AusrichtungH, 2);
    EXPECT_EQ(a.AusrichtungV, 2);
    EXPECT_EQ(a.ColorCircle, 2);
    EXPECT_EQ(a.Bold, 0); // 1 is not the flag's "true": the style box shows "Standard"
    EXPECT_EQ(a.Italic, 0);
    EXPECT_EQ(a.Sichtbar, -1);
    EXPECT_EQ(a.Strike, -1);
    EXPECT_EQ(a.Underline, 0);
    EXPECT_EQ(a.CharSpace, 15);
    EXPECT_EQ(a.ShadowAngle, 0);
    EXPECT_EQ(a.ShadowDeep, 100);
    EXPECT_EQ(a.ShadowType, 9); // the type pictures show it without changing it

    struct Winkel {
        int16_t datei, zeigt;
    };
    for (Winkel w : {Winkel{-30, 330}, Winkel{-360, 0}, Winkel{-400, 320}, Winkel{360, 360}, Winkel{361, 0},
                     Winkel{45, 45}}) {
        e.Angle = w.datei;
        e.ShadowAngle = w.datei;
        const ClassSchrift n = SchriftdialogNormalisieren(e);
        EXPECT_EQ(n.Angle, w.zeigt) << w.datei;
        EXPECT_EQ(n.ShadowAngle, w.zeigt == 360 ? 0 : w.zeigt) << w.datei;
    }
    e.CharSpace = -9;
    EXPECT_EQ(SchriftdialogNormalisieren(e).CharSpace, -5);
}

TEST(Schriftdialogregeln, DrehregelZentriertFreiGedrehtenText) {
    struct Fall {
        int16_t winkel;
        bool zentriert;
    };
    for (Fall f : {Fall{45, true}, Fall{1, true}, Fall{359, true}, Fall{0, false}, Fall{90, false},
                   Fall{180, false}, Fall{270, false}}) {
        ClassSchrift e;
        e.Angle = f.winkel;
        e.AusrichtungH = 0;
        e.AusrichtungV = 2;
        DrehregelAnwenden(e);
        EXPECT_EQ(e.AusrichtungH, f.zentriert ? 1 : 0) << f.winkel;
        EXPECT_EQ(e.AusrichtungV, f.zentriert ? 1 : 2) << f.winkel;
    }
}
