#include "calendar/Zedazorigenerator.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// The week start walk of the page renderer, day by day (day 0 = last day of the month before).
Wochenstart TageweiseGezaehlt(int jahr, int seite) {
    if (seite == 1) return {0, 1};
    int m = 1, d = 0, p = 1;
    int n = QDate(jahr - 1, 12, 31).dayOfWeek() % 7; // Sunday 0 to Saturday 6
    for (;;) {
        if (n == 7) {
            n = 0;
            if (++p == seite) return {d, m};
            continue;
        }
        ++n;
        ++d;
        if (d == QDate(jahr, m, 1).daysInMonth()) {
            d = 0;
            if (++m > 12) return {0, 13};
        }
    }
}

// The date that a week start names: the day before the page's first day.
QDate Vortag(int jahr, Wochenstart w) {
    return QDate(jahr, w.Monat, 1).addDays(w.Tag - 1);
}

TEST(Wochenseiten, BeispieleDesSeitenbeginns) {
    struct Fall {
        int jahr, seite;
        Wochenstart start;
    } faelle[] = {
        {2002, 1, {0, 1}},    {2002, 2, {6, 1}},   {2002, 3, {13, 1}}, // 2002 starts on a Tuesday
        {2007, 2, {7, 1}},                                             // first Sunday 7 January
        {2010, 6, {0, 2}},                                             // Sunday 31 January
        {2002, 53, {29, 12}}, {2002, 54, {0, 13}},                     // Monday 30 December
        {2012, 54, {30, 12}}, {2012, 55, {0, 13}},                     // Monday 31 December alone
        {2002, 0, {0, 1}},    {2002, -3, {0, 1}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(WochenseiteStart(f.jahr, f.seite), f.start) << f.jahr << " page " << f.seite;
}

TEST(Wochenseiten, SeitenzahlDecktDasGanzeJahr) {
    struct Fall {
        int jahr, seiten;
    } faelle[] = {{2002, 53}, {2012, 54}, {2040, 54}, {2026, 53}, {2017, 53}, {2000, 53}, {2007, 53}};
    for (const Fall& f : faelle)
        EXPECT_EQ(Wochenseitenzahl(f.jahr), f.seiten) << f.jahr;
}

// Every page start agrees with the day walk, the pages follow each other without gap or overlap,
// the next start that a page reports is the following page's start, and the last page shows
// 31 December. 54 pages exactly in leap years that begin on a Sunday.
TEST(Wochenseiten, AlleJahre1900Bis2100) {
    for (int jahr = 1900; jahr <= 2100; ++jahr) {
        const int seiten = Wochenseitenzahl(jahr);
        const QDate neujahr(jahr, 1, 1);
        EXPECT_EQ(seiten == 54, QDate::isLeapYear(jahr) && neujahr.dayOfWeek() == 7) << jahr;
        Wochenstart start = WochenseiteStart(jahr, 1);
        for (int p = 1; p <= seiten; ++p) {
            ASSERT_EQ(WochenseiteStart(jahr, p), TageweiseGezaehlt(jahr, p)) << jahr << " page " << p;
            ASSERT_EQ(WochenseiteStart(jahr, p), start) << jahr << " page " << p;
            EXPECT_GE(start.Tag, 0);
            EXPECT_LT(start.Tag, QDate(jahr, start.Monat, 1).daysInMonth());
            const QDate erster = Vortag(jahr, start).addDays(1);
            EXPECT_EQ(erster.year(), jahr);
            if (p > 1) {
                EXPECT_EQ(erster.dayOfWeek(), 1) << jahr << " page " << p;
            }
            start = NaechsterWochenstart(jahr, start);
        }
        EXPECT_EQ(start, (Wochenstart{0, 13})) << jahr;
        EXPECT_EQ(WochenseiteStart(jahr, seiten + 1), (Wochenstart{0, 13})) << jahr;
        const QDate letzterMontag = Vortag(jahr, WochenseiteStart(jahr, seiten)).addDays(1);
        EXPECT_LE(letzterMontag.daysTo(QDate(jahr, 12, 31)), 6) << jahr;
    }
}

TEST(Wochenseiten, NaechsterBeginnNachDerErstenSeite) {
    // 2003 starts on a Wednesday: the first page shows 1 to 5 January.
    EXPECT_EQ(NaechsterWochenstart(2003, {0, 1}), (Wochenstart{5, 1}));
    // A page that ends on the last day of a month hands over day 0 of the next month.
    EXPECT_EQ(NaechsterWochenstart(2010, {24, 1}), (Wochenstart{0, 2}));
    // A start written the other way round (day 31 of January) is the same day.
    EXPECT_EQ(NaechsterWochenstart(2010, {31, 1}), (Wochenstart{7, 2}));
    // A start past the year gives no next page.
    EXPECT_EQ(NaechsterWochenstart(2010, {0, 13}), (Wochenstart{0, 13}));
}

} // namespace
