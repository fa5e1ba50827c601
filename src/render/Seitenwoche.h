#pragma once
// The first cell of a page of the week calendar, as a screen pass computes it before drawing.

// Day `Tag` of month `Monat` of the calendar year: the day before the page's first day, where day
// 0 of a month is the last day of the month before (a Sunday that ends its month is day 0 of the
// next). Page 1 starts at month 1, day 0; page 2 at the first Sunday of January; every further
// page 7 days later, also past the end of the year (months above 12).
struct Wochenbeginn {
    int Monat = 1;
    int Tag = 0;
    bool operator==(const Wochenbeginn&) const = default;
};

// For any page value: below 1 or fractional it is taken as the nearest whole page, at least 1 (the
// program's day-by-day walk never ended for such a page). A year outside the calendar's years
// gives the start of page 1.
Wochenbeginn WochenbeginnDerSeite(double jahr, double seite);

// Wochenstartmonat and Wochenstarttag for Zedazorijahr and Zedazoriseite.
void WochenstartSetzen();
