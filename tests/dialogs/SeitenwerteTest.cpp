#include "dialogs/Seitenwerte.h"

#include "model/modinit.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

TEST(Seitenwerte, BlattkaestenSchreibenIhrFeld) {
    ClassSeite s;
    ClassEtikett e;
    for (int i = 0; i < Blattkastenzahl; ++i)
        BlattfeldSetzen(s, e, Blattkastenart(i).Spalte, 100 + i);
    EXPECT_EQ(s.Randlinks, 100);
    EXPECT_EQ(s.Randoben, 101);
    EXPECT_EQ(e.Breite, 102);
    EXPECT_EQ(e.Hoehe, 103);
    EXPECT_EQ(e.Anzahl_x, 104);
    EXPECT_EQ(e.Anzahl_y, 105);
    EXPECT_EQ(e.Abstand_x, 106);
    EXPECT_EQ(e.Abstand_y, 107);
    for (int i = 0; i < Blattkastenzahl; ++i)
        EXPECT_EQ(Blattfeld(s, e, Blattkastenart(i).Spalte), 100 + i);
}

TEST(Seitenwerte, NurDieErstenFuenfVorgabenNehmenAenderungenZurueck) {
    Tabelle<Wert> t(400, 10);
    for (int index : {0, 1, 3, 5, 6, 7, 400}) {
        bool geschrieben = VorgabeZurueckschreiben(t, index, 1, 500);
        EXPECT_EQ(geschrieben, index >= 1 && index <= 5) << index;
        EXPECT_EQ(t(index, 1) == Wert(500.0), geschrieben) << index;
    }
    EXPECT_TRUE(VorgabeZurueckschreiben(t, 2, 9, 1));
    EXPECT_EQ(t(2, 9).Zahl(), 1);
}

TEST(Seitenwerte, RasterUndExport) {
    EXPECT_EQ(Rasterabstand(QStringLiteral("1.5")), std::optional<double>(1.5));
    EXPECT_EQ(Rasterabstand(QStringLiteral("1,5")), std::optional<double>(1.5));
    EXPECT_EQ(Rasterabstand(QStringLiteral("0")), std::nullopt);
    EXPECT_EQ(Rasterabstand(QStringLiteral("-5")), std::nullopt);
    EXPECT_EQ(Rasterabstand(QStringLiteral("abc")), std::nullopt);
    EXPECT_DOUBLE_EQ(Exportmassstab(QStringLiteral("0.3")), 0.5);
    EXPECT_DOUBLE_EQ(Exportmassstab(QStringLiteral("")), 0.5);
    EXPECT_DOUBLE_EQ(Exportmassstab(QStringLiteral("1,5")), 1.5);
    EXPECT_DOUBLE_EQ(Exportmassstab(QStringLiteral("2")), 2);
}

// What a printer takes: each side from 10 to 1200 mm; each margin from 0 to less than half the
// paper across or down (an odd side as well).
TEST(Seitenwerte, DruckbarePapiergroesseUndRaender) {
    struct Fall {
        int32_t breite, hoehe, links, oben, rechts, unten;
        bool groesse, raender;
    };
    const Fall faelle[] = {
        {2100, 2970, 150, 130, 100, 120, true, true},
        {100, 12000, 0, 0, 49, 5999, true, true},
        {99, 2970, 0, 0, 0, 0, false, true},
        {2100, 12001, 0, 0, 0, 0, false, true},
        {0, 0, 0, 0, 0, 0, false, false},
        {2100, 2970, -1, 0, 0, 0, true, false},
        {2100, 2970, 0, 0, 1050, 0, true, false},
        {2100, 2971, 0, 1485, 0, 1485, true, true},
        {2100, 2971, 0, 0, 0, 1486, true, false},
        {-2100, 2970, 0, 0, 0, 0, false, false},
    };
    for (const Fall& f : faelle) {
        ClassSeite s;
        s.Breite = f.breite;
        s.Hoehe = f.hoehe;
        s.Randlinks = f.links;
        s.Randoben = f.oben;
        s.Randrechts = f.rechts;
        s.Randunten = f.unten;
        EXPECT_EQ(PapiergroesseDruckbar(s), f.groesse) << f.breite << " x " << f.hoehe;
        EXPECT_EQ(SeitenraenderDruckbar(s), f.raender)
            << f.links << " " << f.oben << " " << f.rechts << " " << f.unten;
    }
}

TEST(Seitenwerte, MusterUndBilddatei) {
    Programmumgebung umgebung;
    G.Programmordner = QStringLiteral("/prog/");
    ClassEtikett e;
    e.Bilddatei = QStringLiteral("/bilder/foto.jpg");
    // A picture kind keeps the chosen file.
    HintergrundartWaehlen(e, 4, 7);
    EXPECT_EQ(e.Farbueberlauf, 4);
    EXPECT_EQ(e.Bilddatei, QStringLiteral("/bilder/foto.jpg"));
    // The pattern kind writes the path of the scroll bar's pattern.
    HintergrundartWaehlen(e, 5, 7);
    EXPECT_EQ(e.Farbueberlauf, 5);
    EXPECT_EQ(e.Bilddatei, QStringLiteral("/prog/daten\\must7.jpg"));
    // Moving the scroll bar afterwards changes the number but not the file.
    MusterWaehlen(e, 9);
    EXPECT_EQ(e.Muster, 9);
    EXPECT_EQ(e.Bilddatei, QStringLiteral("/prog/daten\\must7.jpg"));
    EXPECT_EQ(Musterbeschriftung(9), QStringLiteral("Nr. 9"));
    // Back to the picture kind: the pattern path stays in Bilddatei.
    HintergrundartWaehlen(e, 4, 9);
    EXPECT_EQ(e.Bilddatei, QStringLiteral("/prog/daten\\must7.jpg"));
}

TEST(Seitenwerte, DesignbreiteInZehnerschritten) {
    ClassEtikett e;
    DesignbreiteSetzen(e, 8);
    EXPECT_EQ(e.Designbreite, 80);
    e.Designbreite = 85;
    EXPECT_EQ(DesignbreiteRegler(e), 8);
    e.Designbreite = 0;
    EXPECT_EQ(DesignbreiteRegler(e), 1);
    e.Designbreite = 5000;
    EXPECT_EQ(DesignbreiteRegler(e), 30);
}

TEST(Seitenwerte, AusEinerDateiGeladenWirdGeklemmt) {
    Programmumgebung umgebung;
    G.Programmordner = QStringLiteral("/prog/");
    struct Fall {
        int32_t design, muster, breite, form, art;
        int32_t design2, muster2, breite2, form2;
        const char* bilddatei;
    };
    const Fall faelle[] = {
        {3, 7, 80, 0, 1, 3, 7, 80, 0, "alt.jpg"},
        {-2, 0, 85, 1, 1, 0, 1, 80, 1, "alt.jpg"},
        {14, 51, 0, 2, 5, 13, 50, 10, 0, "/prog/daten\\must50.jpg"},
        {999, -7, 400, -1, 5, 13, 1, 300, 0, "/prog/daten\\must1.jpg"},
    };
    for (const Fall& f : faelle) {
        ClassEtikett e;
        e.Design = f.design;
        e.Muster = f.muster;
        e.Designbreite = f.breite;
        e.Form = f.form;
        e.Farbueberlauf = f.art;
        e.Bilddatei = QStringLiteral("alt.jpg");
        EtikettNormalisieren(e);
        EXPECT_EQ(e.Design, f.design2) << f.design;
        EXPECT_EQ(e.Muster, f.muster2) << f.muster;
        EXPECT_EQ(e.Designbreite, f.breite2) << f.breite;
        EXPECT_EQ(e.Form, f.form2) << f.form;
        EXPECT_EQ(e.Bilddatei, QString::fromUtf8(f.bilddatei));
    }
}

} // namespace
