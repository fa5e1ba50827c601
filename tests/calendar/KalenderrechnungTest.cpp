/*
 * Checks the date arithmetic in Kalenderrechnung against QDate and against independent counts: day
 * numbers from 1 January 1970, weekdays with Sunday as 1, rollover of days and months outside
 * their range, month lengths, year limits, Gregorian Easter, ISO weeks and the pages of a week
 * calendar. A Wochenstart names the day before a page's first day, so its day 0 is the last day of
 * the month before; each page then starts at Tagnummer(jahr, Monat, Tag) + 1.
 */
#include "calendar/Kalenderrechnung.h"

#include "calendar/Gaussostern.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>

// googletest uses these overloads to print Datum and Wochenstart in failed assertions.
void PrintTo(const Datum& d, std::ostream* os) {
    *os << d.Jahr << '-' << d.Monat << '-' << d.Tag;
}
void PrintTo(const Wochenstart& s, std::ostream* os) {
    *os << "Monat " << s.Monat << " Tag " << s.Tag;
}

namespace {

// Since the tests compare this with daysTo from 1 January 1970, that date is day 0 and earlier
// dates are negative.
int64_t nummer(const QDate& d) {
    return Tagnummer(d.year(), d.month(), d.day());
}

TEST(Kalenderrechnung, TagnummerUndWochentagWieQDate) {
    const QDate epoche(1970, 1, 1);
    // Going day by day crosses 1900 and 2100, which are not leap years, and 2000, which is.
    for (QDate d(1899, 12, 1); d <= QDate(2101, 1, 31); d = d.addDays(1)) {
        const int64_t n = nummer(d);
        ASSERT_EQ(n, epoche.daysTo(d)) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(AusTagnummer(n), (Datum{d.year(), d.month(), d.day()}));
        // QDate numbers Monday 1 to Sunday 7, and % 7 + 1 turns that into Sunday 1, Monday 2 …
        // Saturday 7.
        ASSERT_EQ(Wochentag(n), d.dayOfWeek() % 7 + 1); // Sunday = 1
    }
    // Far years and the era boundaries.
    for (int jahr : {1, 100, 400, 1600, 2000, 9999}) {
        for (int monat = 1; monat <= 12; ++monat) {
            QDate d(jahr, monat, Monatslaenge(jahr, monat));
            ASSERT_TRUE(d.isValid());
            EXPECT_EQ(nummer(d), epoche.daysTo(d));
            EXPECT_EQ(AusTagnummer(nummer(d)), (Datum{jahr, monat, d.day()}));
        }
    }
}

// For example, month -11 of 2002 is January 2001 (-11 + 12 = 1), and day 400 of December 2002 is 1
// December plus 399 days: 365 days to 1 December 2003, then 34 more days to 4 January 2004.
TEST(Kalenderrechnung, TageUndMonateAusserhalbRollenWeiter) {
    struct Fall {
        int jahr, monat, tag;
        Datum ergebnis;
    } faelle[] = {
        {2002, 1, 0, {2001, 12, 31}},  {2002, 3, 0, {2002, 2, 28}},  {2004, 3, 0, {2004, 2, 29}},
        {2002, 1, 32, {2002, 2, 1}},   {2002, 13, 1, {2003, 1, 1}},  {2002, 13, 0, {2002, 12, 31}},
        {2002, 0, 1, {2001, 12, 1}},   {2002, -11, 1, {2001, 1, 1}}, {2002, 2, 31, {2002, 3, 3}},
        {2002, 12, 400, {2004, 1, 4}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AusTagnummer(Tagnummer(f.jahr, f.monat, f.tag)), f.ergebnis)
            << f.jahr << '-' << f.monat << '-' << f.tag;
}

TEST(Kalenderrechnung, Monatslaengen) {
    EXPECT_EQ(Monatslaenge(1900, 2), 28);
    EXPECT_EQ(Monatslaenge(2000, 2), 29);
    EXPECT_EQ(Monatslaenge(2024, 2), 29);
    EXPECT_EQ(Monatslaenge(2100, 2), 28);
    EXPECT_EQ(Monatslaenge(2002, 4), 30);
    EXPECT_EQ(Monatslaenge(2002, 12), 31);
    // Unlike Tagnummer, Monatslaenge gives 0 for a month outside 1 to 12 and does not roll it
    // over.
    EXPECT_EQ(Monatslaenge(2002, 0), 0);
    EXPECT_EQ(Monatslaenge(2002, 13), 0);
}

TEST(Kalenderrechnung, KalenderjahrRundetUndBegrenzt) {
    EXPECT_EQ(Kalenderjahr(2002), 2002);
    // Halves round to the even year (2002.5 becomes 2002, 2003.5 becomes 2004); anything outside
    // 100 to 9999, including NaN and infinity, gives 0.
    EXPECT_EQ(Kalenderjahr(2002.4), 2002);
    EXPECT_EQ(Kalenderjahr(2002.5), 2002);
    EXPECT_EQ(Kalenderjahr(2003.5), 2004);
    EXPECT_EQ(Kalenderjahr(100), 100);
    EXPECT_EQ(Kalenderjahr(9999), 9999);
    EXPECT_EQ(Kalenderjahr(99), 0);
    EXPECT_EQ(Kalenderjahr(10000), 0);
    EXPECT_EQ(Kalenderjahr(-2002), 0);
    EXPECT_EQ(Kalenderjahr(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Kalenderjahr(std::numeric_limits<double>::infinity()), 0);
}

// The short rule the program once used, right only from 1894 to 2203.
QDate kurzeOsterregel(int jahr) {
    int g = jahr % 19;
    const int t[] = {14, 4, 24};
    int d = t[g % 3] - g;
    if (d == 19) d = 18;
    if (d == 22) d = 23;
    if (d == -12) d = 17;
    // A d below 1 wraps by 31 days; a d up to 19 is read as an April date and a larger one as a
    // March date.
    if (d < 1) d += 31;
    QDate vollmond = d <= 19 ? QDate(jahr, 4, d) : QDate(jahr, 3, d);
    int w = vollmond.dayOfWeek() % 7 + 1;
    // w has Sunday as 1, so 8 - w is the next Sunday strictly after the full moon: a Sunday full
    // moon moves 7 days and a Saturday one moves 1.
    return vollmond.addDays(8 - w);
}

TEST(Kalenderrechnung, OstersonntagGregorianisch) {
    struct Fall {
        int jahr, monat, tag;
    } bekannt[] = {
        {2002, 3, 31}, {2008, 3, 23}, {2010, 4, 4},  {2014, 4, 20}, {1990, 4, 15}, {1818, 3, 22},
        {2285, 3, 22}, {1943, 4, 25}, {2038, 4, 25}, {1893, 4, 2},  {2204, 4, 22}, {2026, 4, 5},
        {1981, 4, 19}, {1954, 4, 18}, {2049, 4, 18}, {1583, 4, 10},
    };
    for (const Fall& f : bekannt)
        EXPECT_EQ(Ostersonntag(f.jahr), (Datum{f.jahr, f.monat, f.tag})) << f.jahr;

    // Every year is also checked to fall on a Sunday, where Wochentag gives 1.
    for (int jahr = 1583; jahr <= 9999; ++jahr) {
        QDate g = GaussOstersonntag(jahr);
        ASSERT_EQ(Ostersonntag(jahr), (Datum{jahr, g.month(), g.day()})) << jahr;
        ASSERT_EQ(Wochentag(jahr, g.month(), g.day()), 1);
    }
    // The short rule agrees exactly within its range and fails just outside it.
    for (int jahr = 1894; jahr <= 2203; ++jahr)
        ASSERT_EQ(kurzeOsterregel(jahr), GaussOstersonntag(jahr)) << jahr;
    EXPECT_NE(kurzeOsterregel(1893), GaussOstersonntag(1893));
    EXPECT_NE(kurzeOsterregel(2204), GaussOstersonntag(2204));
}

TEST(Kalenderrechnung, IsoWochenWieQDate) {
    for (QDate d(1899, 12, 1); d <= QDate(2101, 1, 31); d = d.addDays(1)) {
        int wochenjahr = 0;
        const int woche = d.weekNumber(&wochenjahr);
        ASSERT_EQ(IsoWoche(d.year(), d.month(), d.day()), woche) << d.toString(Qt::ISODate).toStdString();
        ASSERT_EQ(IsoWochenjahr(d.year(), d.month(), d.day()), wochenjahr);
    }
    // ISO weeks start on Monday, so 3 January 2027 is still in week 53 of 2026, and 30 December
    // 2024 is in week 1 of 2025.
    EXPECT_EQ(IsoWoche(2026, 12, 28), 53); // a Monday
    EXPECT_EQ(IsoWoche(2027, 1, 3), 53);
    EXPECT_EQ(IsoWochenjahr(2027, 1, 3), 2026);
    EXPECT_EQ(IsoWoche(2024, 12, 30), 1);
    EXPECT_EQ(IsoWochenjahr(2024, 12, 30), 2025);
    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        // 53 weeks exactly when the year starts on a Thursday, or is a leap year starting on a Wednesday.
        const int erster = QDate(jahr, 1, 1).dayOfWeek();
        const bool lang = erster == 4 || (erster == 3 && QDate::isLeapYear(jahr));
        ASSERT_EQ(IsoWochenImJahr(jahr), lang ? 53 : 52) << jahr;
    }
    EXPECT_EQ(IsoWochenImJahr(2026), 53);
    EXPECT_EQ(IsoWochenImJahr(2020), 53);
    EXPECT_EQ(IsoWochenImJahr(2021), 52);
}

// The week start as the page renderer walks it day by day.
Wochenstart tagweiserGang(int jahr, int seite) {
    Wochenstart s{0, 1};
    if (seite == 1) return s;
    int p = 1;
    // n is the weekday of the day last reached. It starts at 31 December of the year before, which
    // is day 0 of January.
    int n = QDate(jahr - 1, 12, 31).dayOfWeek() % 7; // Sunday 0 to Saturday 6
    for (;;) {
        // n reaches 7 right after a Sunday, so the next page begins on the Monday after s. In
        // 2002, 31 December 2001 is a Monday (n = 1), and Sunday 6 January brings n to 7, which
        // gives {6, 1} for page 2.
        if (n == 7) {
            n = 0;
            if (++p == seite) return s;
        } else {
            ++n;
            ++s.Tag;
            // A month's last day is stored as day 0 of the next month, the same form as in
            // Wochenseitenstart.
            if (s.Tag == QDate(jahr, s.Monat, 1).daysInMonth()) {
                s.Tag = 0;
                ++s.Monat;
            }
        }
    }
}

TEST(Kalenderrechnung, Wochenseiten) {
    EXPECT_EQ(Wochenseiten(2002), 53);
    // 2012 starts on a Sunday and is a leap year. 1 January gets a page of its own, and 53 Mondays
    // follow, the last one on 31 December.
    EXPECT_EQ(Wochenseiten(2012), 54);
    EXPECT_EQ(Wochenseiten(2040), 54);
    EXPECT_EQ(Wochenseiten(2017), 53); // starts and ends on a Sunday
    EXPECT_EQ(Wochenseiten(2001), 53); // starts on a Monday
    EXPECT_EQ(Wochenseitenstart(2002, 1), (Wochenstart{0, 1}));
    EXPECT_EQ(Wochenseitenstart(2002, 2), (Wochenstart{6, 1}));
    EXPECT_EQ(Wochenseitenstart(2002, 3), (Wochenstart{13, 1}));
    EXPECT_EQ(Wochenseitenstart(2001, 2), (Wochenstart{7, 1})); // first Sunday 7 January
    EXPECT_EQ(Wochenseitenstart(2010, 6), (Wochenstart{0, 2})); // Sunday 31 January is day 0 of February
    EXPECT_EQ(Wochenseitenstart(2012, 54), (Wochenstart{30, 12}));
    // Pages past the year use month 13: {6, 13} is Sunday 6 January 2013, so page 55 begins on 7
    // January.
    EXPECT_EQ(Wochenseitenstart(2012, 55), (Wochenstart{6, 13}));
    EXPECT_EQ(Wochenseitenstart(2017, 54), (Wochenstart{0, 13})); // Sunday 31 December: the year is over

    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        const int seiten = Wochenseiten(jahr);
        // Counted independently: 1 January's page plus one page for every later Monday.
        int erwartet = 1;
        for (QDate d(jahr, 1, 2); d.year() == jahr; d = d.addDays(1))
            erwartet += d.dayOfWeek() == 1;
        ASSERT_EQ(seiten, erwartet) << jahr;

        auto ersterTag = [jahr](int seite) {
            Wochenstart s = Wochenseitenstart(jahr, seite);
            return Tagnummer(jahr, s.Monat, s.Tag) + 1;
        };
        ASSERT_EQ(ersterTag(1), Tagnummer(jahr, 1, 1));
        for (int seite = 2; seite <= seiten + 1; ++seite) {
            ASSERT_EQ(Wochentag(ersterTag(seite)), 2) << jahr << " Seite " << seite; // Monday
            // Page 2 starts on the first Monday after 1 January, every further page a week later.
            const int abstand = seite == 2 ? (8 - Wochentag(jahr, 1, 1)) % 7 + 1 : 7;
            ASSERT_EQ(ersterTag(seite) - ersterTag(seite - 1), abstand) << jahr << " Seite " << seite;
            if (seite <= seiten) {
                ASSERT_EQ(Wochenseitenstart(jahr, seite), tagweiserGang(jahr, seite))
                    << jahr << " Seite " << seite;
                ASSERT_LE(Wochenseitenstart(jahr, seite).Monat, 12);
            }
        }
        // The last page holds 31 December, the page after it lies in the next year.
        ASSERT_LE(ersterTag(seiten), Tagnummer(jahr, 12, 31));
        ASSERT_GT(ersterTag(seiten + 1), Tagnummer(jahr, 12, 31));
        // The page after the last one has a month above 12, which is how the year's end shows.
        ASSERT_GT(Wochenseitenstart(jahr, seiten + 1).Monat, 12);
    }
}

} // namespace
