/*
 * Converts dates to and from day numbers counted from 1 January 1970 with March-based 400-year era
 * arithmetic, and derives weekdays, Easter, ISO weeks and week-calendar pages from them.
 * Tagnummer, AusTagnummer and montagDavor are the base every week function builds on; nothing
 * keeps state.
 */
#include "calendar/Kalenderrechnung.h"

#include "model/Zahlen.h"

namespace {

// Rounds toward minus infinity for positive b: bodenDiv(−1, 400) is −1, not 0.
int64_t bodenDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// Always 0 to b − 1 for positive b: bodenRest(−1, 7) is 6.
int64_t bodenRest(int64_t a, int64_t b) {
    return a - b * bodenDiv(a, b);
}

// Days from 1 January 1970 to the first of the month (month 1 to 12); the era arithmetic works
// for every year, negative ones included.
int64_t ersterDesMonats(int64_t jahr, int monat) {
    // January and February count to the year before, so the leap day ends the shifted year; m runs
    // from 0 for March to 11 for February, and (153 × m + 2) / 5 gives the days from 1 March, e.g.
    // 31 for April. An era has 400 × 365 + 97 = 146097 days. For 1 January 1970 the sum before the
    // subtraction is 719468, so that day is 0.
    int64_t j = monat <= 2 ? jahr - 1 : jahr;
    int64_t aera = bodenDiv(j, 400);
    int64_t jahrDerAera = j - aera * 400;
    int64_t m = monat > 2 ? monat - 3 : monat + 9;
    int64_t tagDesJahres = (153 * m + 2) / 5;
    int64_t tagDerAera = jahrDerAera * 365 + jahrDerAera / 4 - jahrDerAera / 100 + tagDesJahres;
    return aera * 146097 + tagDerAera - 719468;
}

// Monday on or before the day: ISO weeks and week pages start there.
int64_t montagDavor(int64_t n) {
    // Day 0 is a Thursday, so (n + 3) mod 7 is 0 on Mondays; n = 0 gives −3, Monday 29 December
    // 1969.
    return n - bodenRest(n + 3, 7);
}

} // namespace

int Kalenderjahr(double zedazorijahr) {
    // Rounding comes first: 9999.4 becomes 9999 and is kept, 99.4 becomes 99 and gives 0.
    double j = RundenGerade(zedazorijahr);
    return j >= ErstesKalenderjahr && j <= LetztesKalenderjahr ? int(j) : 0;
}

bool IstSchaltjahr(int jahr) {
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int Monatslaenge(int jahr, int monat) {
    static const int laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12) return 0;
    return monat == 2 && IstSchaltjahr(jahr) ? 29 : laengen[monat - 1];
}

int64_t Tagnummer(int jahr, int monat, int tag) {
    int64_t m0 = int64_t(monat) - 1;
    // Month 13 becomes January of the next year and month 0 December of the year before; the day
    // is added afterwards, so day 0 lands on the month before.
    int64_t j = int64_t(jahr) + bodenDiv(m0, 12);
    return ersterDesMonats(j, int(bodenRest(m0, 12)) + 1) + tag - 1;
}

Datum AusTagnummer(int64_t tagnummer) {
    int64_t z = tagnummer + 719468;
    int64_t aera = bodenDiv(z, 146097);
    int64_t tagDerAera = z - aera * 146097;
    // The divisions take out the era's leap days so that jahrDerAera is 0 to 399; m again starts
    // at March, so January and February add 1 to the year.
    int64_t jahrDerAera = (tagDerAera - tagDerAera / 1460 + tagDerAera / 36524 - tagDerAera / 146096) / 365;
    int64_t tagDesJahres = tagDerAera - (365 * jahrDerAera + jahrDerAera / 4 - jahrDerAera / 100);
    int64_t m = (5 * tagDesJahres + 2) / 153;
    Datum d;
    d.Tag = int(tagDesJahres - (153 * m + 2) / 5 + 1);
    d.Monat = int(m < 10 ? m + 3 : m - 9);
    d.Jahr = int(jahrDerAera + aera * 400 + (d.Monat <= 2 ? 1 : 0));
    return d;
}

// 1 January 1970 was a Thursday.
int Wochentag(int64_t tagnummer) {
    // Day 0 gives bodenRest(4, 7) + 1 = 5, Thursday with Sunday = 1.
    return int(bodenRest(tagnummer + 4, 7)) + 1;
}

int Wochentag(int jahr, int monat, int tag) {
    return Wochentag(Tagnummer(jahr, monat, tag));
}

Datum Ostersonntag(int jahr) {
    // Gregorian computus with the solar and lunar corrections of the century (Meeus, Jones, Butcher).
    int a = jahr % 19;
    int b = jahr / 100;
    int c = jahr % 100;
    int d = b / 4;
    int e = b % 4;
    int f = (b + 8) / 25;
    int g = (b - f + 1) / 3;
    int h = (19 * a + b - d - g + 15) % 30;
    int i = c / 4;
    int k = c % 4;
    int l = (32 + 2 * e + 2 * i - h - k) % 7;
    int m = (a + 11 * h + 22 * l) / 451;
    int s = h + l - 7 * m + 114;
    // s / 31 is the month (3 or 4) and s % 31 + 1 the day.
    return Datum{jahr, s / 31, s % 31 + 1};
}

int IsoWochenjahr(int jahr, int monat, int tag) {
    // The week belongs to the year of its Thursday.
    return AusTagnummer(montagDavor(Tagnummer(jahr, monat, tag)) + 3).Jahr;
}

int IsoWoche(int jahr, int monat, int tag) {
    int64_t donnerstag = montagDavor(Tagnummer(jahr, monat, tag)) + 3;
    int wochenjahr = AusTagnummer(donnerstag).Jahr;
    // Example: 1 January 2021 is a Friday; its Thursday is 31 December 2020, 365 days after 1
    // January 2020, so it is week 365 / 7 + 1 = 53 of 2020.
    return int((donnerstag - Tagnummer(wochenjahr, 1, 1)) / 7) + 1;
}

int IsoWochenImJahr(int jahr) {
    // 28 December always lies in the year's last ISO week.
    return IsoWoche(jahr, 12, 28);
}

int Wochenseiten(int jahr) {
    int64_t erste = montagDavor(Tagnummer(jahr, 1, 1));
    int64_t letzte = montagDavor(Tagnummer(jahr, 12, 31));
    return int((letzte - erste) / 7) + 1;
}

Wochenstart Wochenseitenstart(int jahr, int seite) {
    if (seite <= 1) return Wochenstart{0, 1};
    // sonntag is the day before the page's first Monday. Example for 2024, which starts on a
    // Monday: page 14 gives Sunday 31 March, the month's last day, so {0, 4}.
    int64_t sonntag = montagDavor(Tagnummer(jahr, 1, 1)) + 7 * int64_t(seite - 1) - 1;
    Datum d = AusTagnummer(sonntag);
    // A Sunday in the next year gives a month above 12.
    int monat = (d.Jahr - jahr) * 12 + d.Monat;
    if (d.Tag == Monatslaenge(d.Jahr, d.Monat)) return Wochenstart{0, monat + 1};
    return Wochenstart{d.Tag, monat};
}
