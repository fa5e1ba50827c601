#include "mainwindow/Rahmenwahl.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

struct R {
    double X, Y, Breite, Hoehe;
    bool sichtbar = true;
    const char* typ = "Linie";
    double nummer = 1;
};

// A page of the given frames at 100 % (5.67 twips per 0.1 mm).
void Seite(const std::vector<R>& rahmen, double aktuell) {
    G.Rahmenliste.assign(rahmen.size() + 1, ClassRahmen{});
    for (size_t i = 0; i < rahmen.size(); ++i) {
        ClassRahmen& r = G.Rahmenliste[i + 1];
        r.X = rahmen[i].X;
        r.Y = rahmen[i].Y;
        r.Breite = rahmen[i].Breite;
        r.Hoehe = rahmen[i].Hoehe;
        r.Sichtbar = rahmen[i].sichtbar ? -1 : 0;
        r.Objekttyp = QString::fromLatin1(rahmen[i].typ);
        r.Objektnummer = Wert(rahmen[i].nummer);
    }
    G.AnzahlRahmen = double(rahmen.size());
    G.AktRahmen = aktuell;
    G.Zoom = 100;
    G.Einheitenfaktor = 5.67;
}

// Twips of a model length at 100 %.
float T(double v) {
    return float(v * 5.67);
}

TEST(Rahmenwahl, StapelWirdReihumDurchgegangen) {
    Programmumgebung u;
    Seite({{100, 100, 300, 300}, {150, 150, 300, 300}, {120, 120, 300, 300}}, 2);
    std::vector<int> folge;
    for (int i = 0; i < 4; ++i) {
        int k = NaechsterRahmenUnterPunkt(T(200), T(200));
        folge.push_back(k);
        RahmenAktivieren(k);
    }
    EXPECT_EQ(folge, (std::vector<int>{3, 1, 2, 3}));
}

TEST(Rahmenwahl, TrefferTabelle) {
    struct Fall {
        const char* was;
        std::vector<R> rahmen;
        double aktuell;
        float x, y;
        int erwartet;
    };
    const std::vector<Fall> faelle = {
        {"leere Stelle", {{100, 100, 100, 100}, {300, 300, 100, 100}}, 1, T(250), T(250), 0},
        {"nur der aktuelle Rahmen", {{100, 100, 100, 100}, {300, 300, 100, 100}}, 1, T(150), T(150), 0},
        {"ein einziger Rahmen", {{100, 100, 100, 100}}, 1, T(150), T(150), 0},
        {"linker Rand", {{0, 0, 10, 10}, {100, 100, 100, 100}}, 1, T(100), T(150), 0},
        {"rechter Rand", {{0, 0, 10, 10}, {100, 100, 100, 100}}, 1, T(200), T(150), 0},
        {"oberer Rand", {{0, 0, 10, 10}, {100, 100, 100, 100}}, 1, T(150), T(100), 0},
        {"unterer Rand", {{0, 0, 10, 10}, {100, 100, 100, 100}}, 1, T(150), T(200), 0},
        {"knapp innen", {{0, 0, 10, 10}, {100, 100, 100, 100}}, 1, T(100) + 0.5f, T(200) - 0.5f, 2},
        {"unsichtbarer Rahmen übersprungen",
         {{0, 0, 10, 10}, {100, 100, 100, 100, false}, {120, 120, 100, 100}},
         1,
         T(150),
         T(150),
         3},
        {"nur ein unsichtbarer Rahmen", {{0, 0, 10, 10}, {100, 100, 100, 100, false}}, 1, T(150), T(150), 0},
        {"Suche läuft über das Ende zu Rahmen 1",
         {{100, 100, 100, 100}, {0, 0, 10, 10}, {0, 0, 20, 20}},
         3,
         T(150),
         T(150),
         1},
        {"aktueller Rahmen außerhalb der Liste",
         {{100, 100, 100, 100}, {120, 120, 100, 100}},
         0,
         T(150),
         T(150),
         1},
        {"aktueller Rahmen hinter der Liste, kein Treffer", {{100, 100, 100, 100}}, 7, T(50), T(50), 0},
    };
    for (const Fall& f : faelle) {
        Programmumgebung u;
        Seite(f.rahmen, f.aktuell);
        EXPECT_EQ(NaechsterRahmenUnterPunkt(f.x, f.y), f.erwartet) << f.was;
    }
}

TEST(Rahmenwahl, ZoomSkaliertDieTrefferflaeche) {
    Programmumgebung u;
    Seite({{0, 0, 10, 10}, {100, 100, 100, 100}}, 1);
    G.Zoom = 150;
    // At 150 % the frame covers 850.5 to 1701 twips.
    EXPECT_EQ(NaechsterRahmenUnterPunkt(860, 1690), 2);
    EXPECT_EQ(NaechsterRahmenUnterPunkt(840, 1000), 0);
    EXPECT_EQ(NaechsterRahmenUnterPunkt(1000, 1702), 0);
}

TEST(Rahmenwahl, AktivierenSetztDasElementDesTyps) {
    Programmumgebung u;
    Seite({{0, 0, 1, 1, true, "Schrift", 7},
           {0, 0, 1, 1, true, "Bild", 2},
           {0, 0, 1, 1, true, "Linie", 3},
           {0, 0, 1, 1, true, "RTF", 1}},
          1);
    G.Rahmenliste[2].Objektnummer = Wert(QStringLiteral("2")); // a loaded document keeps the text
    EXPECT_EQ(RahmenAktivieren(1), 7);
    EXPECT_EQ(G.AktRahmen, 1);
    EXPECT_EQ(G.AktSchrift, 7);
    EXPECT_EQ(RahmenAktivieren(2), 0);
    EXPECT_EQ(G.AktBild, 2);
    EXPECT_EQ(RahmenAktivieren(3), 0);
    EXPECT_EQ(G.AktLinie, 3);
    EXPECT_EQ(RahmenAktivieren(4), 0);
    EXPECT_EQ(G.AktRTF, 1);
    EXPECT_EQ(G.AktSchrift, 7);
    EXPECT_EQ(RahmenAktivieren(9), 0);
    EXPECT_EQ(G.AktRahmen, 4);
}

TEST(Rahmenwahl, MarkerLiegtUeberDemRahmen) {
    Programmumgebung u;
    Seite({{0, 0, 1, 1}, {100, 200, 300, 50}}, 2);
    G.Zoom = 150;
    auto m = MarkerFuerRahmen(2);
    ASSERT_TRUE(m);
    EXPECT_FLOAT_EQ(m->Left, float(1.5 * 100 * 5.67));
    EXPECT_FLOAT_EQ(m->Top, float(1.5 * 200 * 5.67));
    EXPECT_FLOAT_EQ(m->Width, float(1.5 * 300 * 5.67));
    EXPECT_FLOAT_EQ(m->Height, float(1.5 * 50 * 5.67));
    EXPECT_FALSE(MarkerFuerRahmen(0));
    EXPECT_FALSE(MarkerFuerRahmen(3));
}

TEST(Rahmenwahl, TextleisteNachElementtyp) {
    struct Fall {
        const char* typ;
        bool schrift, text, farbe;
        const char* bild;
        const char* beschriftung;
    };
    const Fall faelle[] = {
        {"Schrift", true, true, true, "Text", "Schriftart"}, {"Bild", false, false, false, "Bilder", "Bild"},
        {"Linie", false, false, true, "Linie", "Form"},      {"RTF", false, false, false, "Brief", "Brief"},
        {"Unbekannt", false, false, false, "", ""},
    };
    for (const Fall& f : faelle) {
        Textleistenzustand z = TextleisteFuer(QString::fromLatin1(f.typ));
        EXPECT_EQ(z.Schriftfelder, f.schrift) << f.typ;
        EXPECT_EQ(z.Textknoepfe, f.text) << f.typ;
        EXPECT_EQ(z.Farbknoepfe, f.farbe) << f.typ;
        EXPECT_EQ(z.EigenschaftBild, QString::fromLatin1(f.bild)) << f.typ;
        EXPECT_EQ(z.EigenschaftText, QString::fromLatin1(f.beschriftung)) << f.typ;
    }
}

} // namespace
