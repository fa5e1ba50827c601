// The computations of the print run: start position, copies, records of each address choice,
// calendar pages, calibration, sheet places and card origins.

#include "calendar/Kalenderrechnung.h"
#include "model/Zahlen.h"
#include "render/ModDrucken.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Druckrechnung, Startposition) {
    struct Fall {
        double start;
        int proBogen;
        int erwartet;
    };
    const Fall faelle[] = {
        {3, 8, 3},   {8, 8, 8}, // the last position of the sheet is taken (one label left)
        {9, 8, 1},   {1, 8, 1},   {0, 8, 1},   {-4, 8, 1}, {2.5, 8, 2},
        {2.6, 8, 3}, {7.5, 8, 8}, {8.5, 8, 8}, {2, 1, 1},  {1, 1, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Startposition(f.start, f.proBogen), f.erwartet) << f.start << "/" << f.proBogen;
}

TEST(Druckrechnung, KopienSindGanzeZahlenAbEins) {
    struct Fall {
        const char* text;
        long erwartet;
    };
    const Fall faelle[] = {{"2", 2},   {"0", 1},   {"", 1},    {"abc", 1}, {"-3", 1},   {" 4x", 4},
                           {"2.5", 2}, {"3.5", 4}, {"0.5", 1}, {"1,9", 1}, {"1e2", 100}};
    for (const Fall& f : faelle)
        EXPECT_EQ(KopienAusText(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

// Ten records; field 10 holds the category.
Tabelle<Wert> Adressen() {
    Tabelle<Wert> t(30, 10);
    for (int r = 1; r <= 10; ++r)
        t(1, r) = Wert(QStringLiteral("Name %1").arg(r));
    t(10, 3) = Wert(QStringLiteral("  Kunde "));
    t(10, 7) = Wert(QStringLiteral("KUNDE"));
    t(10, 8) = Wert(QStringLiteral("Kunden"));
    t(10, 9) = Wert(QStringLiteral("\tkunde")); // only blanks are trimmed
    return t;
}

TEST(Druckrechnung, DatensaetzeJeAdresswahl) {
    struct Fall {
        int option;
        const char* von;
        const char* bis;
        const char* kategorie;
        double anzahl;
        double aktuell;
        std::vector<double> erwartet;
    };
    const std::vector<Fall> faelle = {
        {1, "1", "2", "", 10, 6, {6}},
        {2, "2", "4", "", 10, 6, {2, 3, 4}},
        {2, "5", "3", "", 10, 6, {5}},    // last below first: the first alone
        {2, "3", "20", "", 10, 6, {3}},   // last beyond the table: the first alone
        {2, "0", "2", "", 10, 6, {1, 2}}, // first below 1 becomes 1
        {2, "11", "12", "", 10, 6, {1}},  // first beyond the table becomes 1
        {2, "abc", "", "", 10, 6, {1}},
        {2, "1.5", "3.5", "", 10, 6, {2, 3, 4}}, // whole numbers, halves to even
        {3, "", "", " kunde", 10, 6, {3, 7}},
        {3, "", "", "Lieferant", 10, 6, {}},         // no match: nothing
        {3, "", "", "", 10, 6, {1, 2, 4, 5, 6, 10}}, // an empty category matches the empty fields
        {4, "", "", "", 10, 6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {2, "1", "5", "", 0, 1, {1}}, // empty table: the current empty record once
        {3, "", "", "kunde", 0, 1, {1}},
        {4, "", "", "", 0, 0, {0}},
    };
    const Tabelle<Wert> t = Adressen();
    for (const Fall& f : faelle) {
        EXPECT_EQ(DruckDatensaetze(f.option, f.von, f.bis, f.kategorie, t, f.anzahl, f.aktuell), f.erwartet)
            << "Option" << f.option << " " << f.von << "-" << f.bis << " '" << f.kategorie << "'";
    }
}

// A serial print leaves out the records without a text (the empty record every import leaves at
// the table's end, a line of separators or blanks); the current record prints also when empty.
TEST(Druckrechnung, SeriendruckLaesstLeereDatensaetzeAus) {
    Tabelle<Wert> t(30, 7);
    t(1, 1) = Wert(QStringLiteral("Erika Muster"));
    t(30, 2) = Wert(QStringLiteral("nur Feld 30"));
    t(1, 3) = Wert(QStringLiteral("   "));
    t(2, 3) = Wert(QStringLiteral(" \t"));
    t(10, 4) = Wert(QStringLiteral("Kunde")); // a category alone is a text
    t(1, 6) = Wert(QStringLiteral("Jan Meier"));
    t(10, 6) = Wert(QStringLiteral("Kunde"));
    // Records 5 and 7 are empty.
    struct Fall {
        int option;
        const char *von, *bis, *kategorie;
        double aktuell;
        std::vector<double> erwartet;
    };
    const std::vector<Fall> faelle = {
        {4, "", "", "", 1, {1, 2, 4, 6}},
        {2, "2", "7", "", 1, {2, 4, 6}},
        {2, "5", "5", "", 1, {}},
        {2, "7", "7", "", 1, {}},
        {3, "", "", "kunde", 1, {4, 6}},
        {3, "", "", "", 1, {1, 2}}, // the empty category: records with a text and no category
        {1, "", "", "", 7, {7}},
        {1, "", "", "", 3, {3}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DruckDatensaetze(f.option, f.von, f.bis, f.kategorie, t, 7, f.aktuell), f.erwartet)
            << "Option" << f.option << " " << f.von << "-" << f.bis << " '" << f.kategorie << "'";
    const std::vector<std::pair<int, bool>> leere = {{1, false}, {2, false}, {3, true}, {4, false}, {5, true},
                                                     {7, true},  {8, true},  {0, true}, {-1, true}};
    for (auto [satz, leer] : leere)
        EXPECT_EQ(DatensatzLeer(t, satz), leer) << satz;
}

std::vector<int> Folge(int von, int bis) {
    std::vector<int> v;
    for (int p = von; p <= bis; ++p)
        v.push_back(p);
    return v;
}

TEST(Druckrechnung, Kalenderseiten) {
    struct Fall {
        double typ, seitenzahl, von, bis;
        int jahr;
        std::vector<int> erwartet;
    };
    const int wochen2002 = Wochenseiten(2002);
    const std::vector<Fall> faelle = {
        {4, 12, 0, 20, 2002, Folge(1, 12)},
        {4, 12, 5, 3, 2002, {5}},
        {4, 12, 3, 5, 2002, {3, 4, 5}},
        {4, 12, 2.5, 4.4, 2002, {2, 3, 4}},
        {4, 12, 13, 13, 2002, {12}},
        {1, 2, 1, 2, 2002, {1, 2}},
        {2, 1, 1, 1, 2002, {1}},
        {6, double(wochen2002), 1, 53, 2002, Folge(1, wochen2002)},
        // The week calendar ends with the year even when the page count says more.
        {6, 60, 50, 60, 2002, Folge(50, wochen2002)},
        {6, 54, 54, 54, 2012, {54}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Druckseiten(f.typ, f.seitenzahl, f.von, f.bis, f.jahr), f.erwartet)
            << "Typ " << f.typ << " " << f.von << "-" << f.bis;
}

TEST(Druckrechnung, Kalibrierung) {
    struct Fall {
        int32_t links, oben;
        double x, y;
        Randkalibrierung erwartet;
    };
    const Fall faelle[] = {
        {50, 100, 0, 0, {50, 100}},
        {50, 100, 15, -10, {65, 90}},
        {50, 100, 2.5, -1.5, {52, 98}}, // 52.5 and 98.5 round to even
        {0, 0, -20, 3.5, {-20, 4}},
    };
    for (const Fall& f : faelle) {
        ClassSeite s;
        s.Randlinks = f.links;
        s.Randoben = f.oben;
        EXPECT_EQ(Kalibrieren(s, f.x, f.y), f.erwartet) << f.x << "/" << f.y;
    }
}

TEST(Druckrechnung, BogenplaetzeAbDerStartposition) {
    struct Fall {
        long karte;
        int start, ax, ay;
        Bogenplatz erwartet;
    };
    const Fall faelle[] = {
        {0, 1, 2, 4, {1, 1, 1, 1}}, {1, 1, 2, 4, {1, 2, 1, 2}}, {2, 1, 2, 4, {1, 3, 2, 1}},
        {7, 1, 2, 4, {1, 8, 4, 2}}, {8, 1, 2, 4, {2, 1, 1, 1}}, {0, 3, 2, 4, {1, 3, 2, 1}},
        {5, 3, 2, 4, {1, 8, 4, 2}}, {6, 3, 2, 4, {2, 1, 1, 1}}, {0, 8, 2, 4, {1, 8, 4, 2}},
        {1, 8, 2, 4, {2, 1, 1, 1}}, {4, 1, 1, 1, {5, 1, 1, 1}}, {10, 1, 3, 3, {2, 2, 1, 2}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BogenplatzDerKarte(f.karte, f.start, f.ax, f.ay), f.erwartet)
            << f.karte << " ab " << f.start;
}

TEST(Druckrechnung, KartenDesLaufs) {
    EXPECT_EQ(KartenDesLaufs(1, 2, 3, 8, false), 2);
    EXPECT_EQ(KartenDesLaufs(3, 3, 1, 9, false), 9);
    EXPECT_EQ(KartenDesLaufs(1, 20, 1, 10, false), 20);
    // One sheet only (pocket calendar): the run stops at the sheet's end.
    EXPECT_EQ(KartenDesLaufs(1, 20, 1, 10, true), 10);
    EXPECT_EQ(KartenDesLaufs(1, 10, 4, 10, true), 7);
    EXPECT_EQ(KartenDesLaufs(1, 3, 1, 10, true), 3);
}

// A length in 0.1 mm as printer pixels, rounded as the renderer shifts the printer's origin.
int Pixel(double zehntelmm, double tpp) {
    return int(RundenGerade(zehntelmm * 5.67 / tpp));
}

// Each card's corner is computed from the margins, so it stays within half a pixel of its exact
// place on the whole sheet even where a step is not a whole number of pixels.
TEST(Druckrechnung, KartenursprungOhneDrift) {
    ClassEtikett e;
    e.Breite = 700;
    e.Hoehe = 371;
    e.Abstand_x = 3;
    e.Abstand_y = 10; // 381 tenths down: 900.1125 pixels at 600 dpi
    const double tpp = 1440.0 / 600, E = 5.67;
    int summiert = Pixel(100, tpp);
    for (int zeile = 1; zeile <= 8; ++zeile) {
        for (int spalte = 1; spalte <= 3; ++spalte) {
            const QPointF o = Kartenursprung(50, 100, e, zeile, spalte);
            EXPECT_DOUBLE_EQ(o.x(), 50 + (spalte - 1) * 703.0);
            EXPECT_DOUBLE_EQ(o.y(), 100 + (zeile - 1) * 381.0);
            EXPECT_LE(std::abs(Pixel(o.x(), tpp) - o.x() * E / tpp), 0.5);
            EXPECT_LE(std::abs(Pixel(o.y(), tpp) - o.y() * E / tpp), 0.5);
        }
        if (zeile > 1) summiert += Pixel(381, tpp);
    }
    // Summed single steps would have drifted a pixel by the last row.
    EXPECT_EQ(Pixel(Kartenursprung(50, 100, e, 8, 1).y(), tpp) - summiert, 1);
}

} // namespace
