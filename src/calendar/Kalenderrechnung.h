#pragma once
// Calendar arithmetic on whole days in the Gregorian calendar (carried on before 1582), without any
// shared state: day numbers, weekdays, Easter, ISO 8601 weeks and the pages of the week calendar.

#include <cstdint>

struct Datum {
    int Jahr = 0;
    int Monat = 0; // 1 to 12
    int Tag = 0;   // 1 to 31
    bool operator==(const Datum&) const = default;
};

// The years the calendar covers, as far as the program's date handling ever went.
constexpr int ErstesKalenderjahr = 100;
constexpr int LetztesKalenderjahr = 9999;
// Zedazorijahr as a whole number (rounded half to even), or 0 when it lies outside those years.
int Kalenderjahr(double zedazorijahr);

bool IstSchaltjahr(int jahr);
// Days of month 1 to 12 of the year.
int Monatslaenge(int jahr, int monat);

// Day number of a date (0 = 1 January 1970). Like the program's date building, a month outside
// 1 to 12 rolls into the neighbouring years and a day outside the month into the neighbouring
// months: day 0 of a month is the last day of the month before.
int64_t Tagnummer(int jahr, int monat, int tag);
Datum AusTagnummer(int64_t tagnummer);

// Weekday counted Sunday = 1 to Saturday = 7, as the whole calendar counts it.
int Wochentag(int64_t tagnummer);
int Wochentag(int jahr, int monat, int tag);

// Easter Sunday of the year by the full Gregorian computus (any year from 1 on).
Datum Ostersonntag(int jahr);

// ISO 8601 (DIN 1355) weeks: weeks start on Monday, week 1 holds the year's first Thursday.
// IsoWoche gives 1 to 53; the week may belong to the year before or after (IsoWochenjahr).
int IsoWoche(int jahr, int monat, int tag);
int IsoWochenjahr(int jahr, int monat, int tag);
// 53 when the year has a week 53 (it starts on a Thursday, or is a leap year starting on a
// Wednesday), else 52.
int IsoWochenImJahr(int jahr);

// Week calendar: page 1 runs from 1 January to the first Sunday, every further page from Monday
// to Sunday, so the year has 53 pages, or 54 when a leap year starts on a Sunday (2012, 2040).
int Wochenseiten(int jahr);

// The start of week page `seite` (from 1) as the calendar generator takes it: the day before the
// page's first day, as day `Tag` of month `Monat` of the year, where day 0 of a month is the last
// day of the month before (so a month's last day is written as day 0 of the next month). Page 1
// gives month 1, day 0; a month above 12 means the page lies after the year.
struct Wochenstart {
    int Tag = 0;
    int Monat = 1;
    bool operator==(const Wochenstart&) const = default;
};
Wochenstart Wochenseitenstart(int jahr, int seite);
