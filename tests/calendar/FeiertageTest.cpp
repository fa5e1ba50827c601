/*
 * Checks the holiday computation against dates worked out independently with QDate and
 * GaussOstersonntag. Each test sets switches in G.Feiertagsschalter and a year in G.Zedazorijahr,
 * runs FeiertageBerechnen, and reads G.Feiertagtext back as a date-to-text map for comparison. The
 * fixture resets the start values and empties the calendar days before every test, so no entry
 * carries over from one test to the next. Beyond single holidays, the tests cover days where two
 * holidays fall together, switch values other than 1, out-of-range years, and what the computation
 * and KalendertageLeeren clear or leave standing.
 */
#include "support/Fakes.h"

#include "calendar/Gaussostern.h"
#include "calendar/modZedazori.h"

#include <QDate>
#include <gtest/gtest.h>
#include <map>

namespace {

// Each holiday by its switch, dated with Qt's calendar and the independent Easter rule.
struct Erwartung {
    // Index into G.Feiertagsschalter that turns this holiday on; switch 21 is missing from the
    // table because it stands for four dates, built by advent().
    int schalter;
    const char16_t* text;
    std::function<QDate(int)> datum;
};

// Buß- und Bettag is the Wednesday on or before 22 November. Qt counts Monday as 1, so 3 is
// Wednesday. Example: 22 Nov 2002 is a Friday, so the loop steps back two days to 20 Nov, the date
// BeispieleDesJahres expects.
QDate bettag(int jahr) {
    QDate d(jahr, 11, 22);
    while (d.dayOfWeek() != 3)
        d = d.addDays(-1); // Wednesday
    return d;
}

// The table is built once and shared by every test. Totensonntag is Bettag plus 4 days, which is
// always the following Sunday.
const std::vector<Erwartung>& erwartungen() {
    static const std::vector<Erwartung> e = {
        {1, u"Neujahr", [](int j) { return QDate(j, 1, 1); }},
        {2, u"Hl. 3 Könige", [](int j) { return QDate(j, 1, 6); }},
        {3, u"Rosenmontag", [](int j) { return GaussOstersonntag(j).addDays(-48); }},
        {4, u"Fastnacht", [](int j) { return GaussOstersonntag(j).addDays(-47); }},
        {5, u"Aschermittwoch", [](int j) { return GaussOstersonntag(j).addDays(-46); }},
        {6, u"Karfreitag", [](int j) { return GaussOstersonntag(j).addDays(-2); }},
        {7, u"Karsamstag", [](int j) { return GaussOstersonntag(j).addDays(-1); }},
        {8, u"Ostersonntag", [](int j) { return GaussOstersonntag(j); }},
        {9, u"Ostermontag", [](int j) { return GaussOstersonntag(j).addDays(1); }},
        {10, u"Maifeiertag", [](int j) { return QDate(j, 5, 1); }},
        {11, u"Chr. Himmelfahrt", [](int j) { return GaussOstersonntag(j).addDays(39); }},
        {12, u"Pfingstsonntag", [](int j) { return GaussOstersonntag(j).addDays(49); }},
        {13, u"Pfingstmontag", [](int j) { return GaussOstersonntag(j).addDays(50); }},
        {14, u"Fronleichnam", [](int j) { return GaussOstersonntag(j).addDays(60); }},
        {15, u"Maria Himmelf.", [](int j) { return QDate(j, 8, 15); }},
        {16, u"Tag der Dt. Einheit", [](int j) { return QDate(j, 10, 3); }},
        {17, u"Allerheiligen", [](int j) { return QDate(j, 11, 1); }},
        {18, u"Buß- und Bettag", [](int j) { return bettag(j); }},
        {19, u"Totensonntag", [](int j) { return bettag(j).addDays(4); }},
        {20, u"Nikolaus", [](int j) { return QDate(j, 12, 6); }},
        {22, u"Hl. Abend", [](int j) { return QDate(j, 12, 24); }},
        {23, u"Weihnachten", [](int j) { return QDate(j, 12, 25); }},
        {24, u"Weihnachten", [](int j) { return QDate(j, 12, 26); }},
        {25, u"Silvester", [](int j) { return QDate(j, 12, 31); }},
    };
    return e;
}

// The four Sundays of Advent share switch 21: the Sundays before 25 December.
std::map<QDate, QString> advent(int jahr) {
    // The fourth Advent is the Sunday (Qt day 7) on or before 24 December. In 2006, 24 Dec is
    // itself a Sunday, so the fourth Advent and Hl. Abend fall on the same day.
    QDate vierter(jahr, 12, 24);
    while (vierter.dayOfWeek() != 7)
        vierter = vierter.addDays(-1);
    std::map<QDate, QString> m;
    // The i-th Advent lies 7 x (4 - i) days before the fourth: 21 days for the first, 0 for the
    // fourth.
    for (int i = 1; i <= 4; ++i)
        m[vierter.addDays(-7 * (4 - i))] = QString::number(i) + QStringLiteral(". Advent");
    return m;
}

// The non-empty holiday texts of the table by date.
std::map<QDate, QString> eintraege(int jahr) {
    std::map<QDate, QString> m;
    // Indices 0 and 31 are scanned too, so entries outside the real calendar days also show up.
    // Any day/month pair that is not a valid date becomes the same invalid QDate key, which is how
    // "Rand" at month 0 appears under QDate().
    for (int monat = 0; monat <= 12; ++monat)
        for (int tag = 0; tag <= 31; ++tag)
            if (!G.Feiertagtext(tag, monat).isEmpty())
                m[QDate(jahr, monat, tag)] = G.Feiertagtext(tag, monat);
    return m;
}

class Feiertage : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        KalendertageLeeren();
    }
    void nurSchalter(std::initializer_list<int> an) {
        // All switches are cleared first, so the switch turned on in an earlier loop pass cannot
        // leak into the next expectation.
        std::fill(G.Feiertagsschalter.begin(), G.Feiertagsschalter.end(), int16_t(0));
        for (int k : an)
            G.Feiertagsschalter[size_t(k)] = 1;
    }
    // The year must be set before FeiertageBerechnen runs, because the computation reads it from
    // G.Zedazorijahr.
    std::map<QDate, QString> berechnen(int jahr) {
        G.Zedazorijahr = jahr;
        FeiertageBerechnen();
        return eintraege(jahr);
    }
    Programmumgebung u;
};

// Covers 201 years x 24 table holidays, plus Advent. ASSERT stops at the first wrong year, so the
// message names the year and the switch.
TEST_F(Feiertage, JederFeiertagAllein1900Bis2100) {
    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        for (const Erwartung& e : erwartungen()) {
            nurSchalter({e.schalter});
            // Exactly one entry is expected, so a holiday written on a second day, or a missing
            // one, also fails.
            const std::map<QDate, QString> soll = {{e.datum(jahr), QString::fromUtf16(e.text)}};
            ASSERT_EQ(berechnen(jahr), soll) << jahr << " Schalter " << e.schalter;
        }
        // Switch 21 alone must give exactly the four Advent Sundays.
        nurSchalter({21});
        ASSERT_EQ(berechnen(jahr), advent(jahr)) << jahr;
        // Nothing but the texts: the colours stay -1.
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d)
                ASSERT_TRUE(G.Feiertagtextfarbe(d, m) == -1 && G.Feiertaghintergrund(d, m) == -1);
    }
}

TEST_F(Feiertage, AlleAnUndZusammenfallendeTage1900Bis2100) {
    // These counters prove that each collision really occurs between 1900 and 2100, for example
    // Ascension on 1 May 2008, so the overwrite checks are not vacuous.
    int himmelfahrtAm1Mai = 0, nikolausAdvent = 0, heiligabendAdvent = 0;
    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        // Every switch is set to 1, including 0 and 26 to 30, which NurGenau1SchaltetEin shows
        // switch nothing.
        std::fill(G.Feiertagsschalter.begin(), G.Feiertagsschalter.end(), int16_t(1));
        auto ist = berechnen(jahr);
        // 28 holidays; only the three pairs below can share a day, and the later one wins.
        std::map<QDate, QString> soll;
        for (const Erwartung& e : erwartungen())
            soll[e.datum(jahr)] = QString::fromUtf16(e.text);
        const QDate himmelfahrt = GaussOstersonntag(jahr).addDays(39);
        if (himmelfahrt == QDate(jahr, 5, 1)) ++himmelfahrtAm1Mai;
        soll[himmelfahrt] = QStringLiteral("Chr. Himmelfahrt");
        // The Advent texts are written last, so on a shared day they replace Nikolaus (6 Dec) and
        // Hl. Abend (24 Dec), as the code under test must.
        for (const auto& [datum, text] : advent(jahr)) {
            if (datum == QDate(jahr, 12, 6)) ++nikolausAdvent;
            if (datum == QDate(jahr, 12, 24)) ++heiligabendAdvent;
            soll[datum] = text;
        }
        ASSERT_EQ(ist, soll) << jahr;
    }
    EXPECT_GT(himmelfahrtAm1Mai, 0);
    EXPECT_GT(nikolausAdvent, 0);
    EXPECT_GT(heiligabendAdvent, 0);
}

TEST_F(Feiertage, BeispieleDesJahres) {
    nurSchalter({8});
    for (auto [jahr, monat, tag] :
         {std::tuple{2002, 3, 31}, {2008, 3, 23}, {2010, 4, 4}, {2014, 4, 20}, {1990, 4, 15}})
        EXPECT_EQ(berechnen(jahr), (std::map<QDate, QString>{{QDate(jahr, monat, tag), "Ostersonntag"}}))
            << jahr;
    nurSchalter({18});
    for (auto [jahr, tag] : {std::pair{2002, 20}, {2008, 19}, {2006, 22}})
        EXPECT_EQ(berechnen(jahr),
                  (std::map<QDate, QString>{{QDate(jahr, 11, tag), QString::fromUtf16(u"Buß- und Bettag")}}));

    // In 2008 Ascension is 1 May; with both switches on, the table must hold the Ascension text.
    nurSchalter({10, 11});
    berechnen(2008);
    EXPECT_EQ(G.Feiertagtext(1, 5), "Chr. Himmelfahrt");
    nurSchalter({20, 21});
    berechnen(2009);
    EXPECT_EQ(G.Feiertagtext(6, 12), "2. Advent");
    nurSchalter({21, 22});
    berechnen(2006);
    EXPECT_EQ(G.Feiertagtext(24, 12), "4. Advent");
    // Easter outside the short rule's years.
    nurSchalter({8});
    EXPECT_EQ(berechnen(1893), (std::map<QDate, QString>{{QDate(1893, 4, 2), "Ostersonntag"}}));
    EXPECT_EQ(berechnen(2204), (std::map<QDate, QString>{{QDate(2204, 4, 22), "Ostersonntag"}}));
}

// Only the value 1 turns a holiday on. Other non-zero values, including 257 and the int16
// extremes, must leave the table empty.
TEST_F(Feiertage, NurGenau1SchaltetEin) {
    for (int16_t wert :
         {int16_t(-1), int16_t(0), int16_t(2), int16_t(257), int16_t(-32768), int16_t(32767)}) {
        std::fill(G.Feiertagsschalter.begin(), G.Feiertagsschalter.end(), wert);
        EXPECT_TRUE(berechnen(2002).empty()) << wert;
    }
    // Switches 26 to 30 and 0 switch nothing.
    nurSchalter({0, 26, 27, 28, 29, 30});
    EXPECT_TRUE(berechnen(2002).empty());
    // A switch list shorter than 25 entries counts the missing ones as off.
    EXPECT_EQ(Feiertagsliste(2002, {0, 1}), (std::vector<Feiertag>{{1, 1, 1, "Neujahr"}}));
}

// The computation must clear the holiday texts and both holiday colours on days 1 to 31 of months
// 1 to 12. It must leave the index-0 entries and all appointment texts and colours unchanged.
TEST_F(Feiertage, LeertNurFeiertageUndLaesstTermineStehen) {
    G.Feiertagsschalter[1] = 1;
    G.Feiertagtext(5, 5) = "von Hand";
    G.Feiertagtextfarbe(5, 5) = 255;
    G.Feiertaghintergrund(7, 7) = 65280;
    G.Feiertagtextfarbe(0, 3) = 99; // index 0 lies outside the calendar days
    G.Feiertagtext(3, 0) = "Rand";
    G.Termintexte(5, 5) = Wert(QStringLiteral("Zahnarzt"));
    G.Termintextfarbe(5, 5) = 12;
    G.Terminhintergrund(5, 5) = 13;
    auto ist = berechnen(2002);
    // "Rand" sits at month 0, which eintraege maps to the invalid QDate key.
    EXPECT_EQ(ist, (std::map<QDate, QString>{{QDate(2002, 1, 1), "Neujahr"}, {QDate(), "Rand"}}));
    EXPECT_TRUE(G.Feiertagtext(5, 5).isEmpty());
    EXPECT_EQ(G.Feiertagtextfarbe(5, 5), -1);
    EXPECT_EQ(G.Feiertaghintergrund(7, 7), -1);
    EXPECT_EQ(G.Feiertagtextfarbe(0, 3), 99);
    EXPECT_EQ(G.Termintexte(5, 5), Wert(QStringLiteral("Zahnarzt")));
    EXPECT_EQ(G.Termintextfarbe(5, 5), 12);
    EXPECT_EQ(G.Terminhintergrund(5, 5), 13);
}

// For years outside 100 to 9999, or not a number, the old text "alt" must be removed and nothing
// new written.
TEST_F(Feiertage, JahrAusserhalbDesKalendersLeertNur) {
    std::fill(G.Feiertagsschalter.begin(), G.Feiertagsschalter.end(), int16_t(1));
    for (double jahr : {99.0, 10000.0, -5.0, 0.0, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        G.Feiertagtext(1, 1) = "alt";
        G.Zedazorijahr = jahr;
        FeiertageBerechnen();
        EXPECT_TRUE(eintraege(2002).empty()) << jahr;
    }
    // A year is taken as the nearest whole number, halves to even.
    nurSchalter({8});
    // 2008.5 rounds to 2008, whose Easter Sunday is 23 March.
    G.Zedazorijahr = 2008.5;
    FeiertageBerechnen();
    EXPECT_EQ(G.Feiertagtext(23, 3), "Ostersonntag");
    // 100 and 9999 are the accepted limits, each giving the one Easter entry.
    EXPECT_EQ(berechnen(100).size(), 1u);
    EXPECT_EQ(berechnen(9999).size(), 1u);
}

// KalendertageLeeren empties texts and sets colours to -1 for days 1 to 31 of months 1 to 12.
// Entries with day or month 0 keep their values.
TEST_F(Feiertage, KalendertageLeerenLaesstIndex0) {
    G.Termintexte(0, 1) = Wert(QStringLiteral("null"));
    G.Termintextfarbe(1, 0) = 7;
    G.Termintexte(31, 12) = Wert(QStringLiteral("x"));
    G.Terminhintergrund(30, 2) = 5;
    G.Feiertagtext(15, 8) = "y";
    KalendertageLeeren();
    EXPECT_EQ(G.Termintexte(0, 1), Wert(QStringLiteral("null")));
    EXPECT_EQ(G.Termintextfarbe(1, 0), 7);
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            ASSERT_TRUE(G.Termintexte(d, m).IstLeer() && G.Feiertagtext(d, m).isEmpty());
            ASSERT_TRUE(G.Termintextfarbe(d, m) == -1 && G.Terminhintergrund(d, m) == -1 &&
                        G.Feiertagtextfarbe(d, m) == -1 && G.Feiertaghintergrund(d, m) == -1);
        }
    }
}

} // namespace
