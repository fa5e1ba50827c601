#pragma once
// The holiday computation: the 25 switchable holidays of a year (fixed dates, dates counted from
// Easter Sunday and from the day of prayer before 23 November) into the holiday table.

#include <QString>
#include <cstdint>
#include <vector>

struct Feiertag {
    int Tag = 0;
    int Monat = 0;
    int Schalter = 0; // the element of Feiertagsschalter that switches it
    QString Text;
    bool operator==(const Feiertag&) const = default;
};

// The holidays of the year whose switch is exactly 1 (none for a year outside 100 to 9999), in
// the order they are written: where two fall on one day, the later one's text is the one that stays.
std::vector<Feiertag> Feiertagsliste(int jahr, const std::vector<int16_t>& schalter);

// Every holiday of the year with its switch (on or off), in writing order; for the options
// dialog and for tests.
std::vector<Feiertag> AlleFeiertage(int jahr);

// The computation for Zedazorijahr and Feiertagsschalter: clears the holiday texts and colours of
// days 1 to 31 of months 1 to 12 (holidays typed by hand are lost), then writes the texts of the
// switched-on holidays; colours stay -1 and appointments are not touched. The holiday pane is
// refreshed by its caller.
void FeiertageBerechnen();

// Empties the day tables as a new calendar starts: for days 1 to 31 of months 1 to 12 the
// holiday and appointment texts become "" and their four colours -1; index 0 is not touched.
void KalendertageLeeren();
