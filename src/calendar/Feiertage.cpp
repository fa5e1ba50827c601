#include "calendar/Feiertage.h"

#include "calendar/Kalenderrechnung.h"
#include "model/modinit.h"

namespace {

struct FesterFeiertag {
    int schalter, tag, monat;
    const char16_t* text;
};

// Fixed dates in writing order.
const FesterFeiertag festeFeiertage[] = {
    {1, 1, 1, u"Neujahr"},          {2, 6, 1, u"Hl. 3 Könige"},    {10, 1, 5, u"Maifeiertag"},
    {15, 15, 8, u"Maria Himmelf."}, {17, 1, 11, u"Allerheiligen"}, {16, 3, 10, u"Tag der Dt. Einheit"},
    {20, 6, 12, u"Nikolaus"},       {22, 24, 12, u"Hl. Abend"},    {23, 25, 12, u"Weihnachten"},
    {24, 26, 12, u"Weihnachten"},   {25, 31, 12, u"Silvester"},
};

struct BeweglicherFeiertag {
    int schalter, abstand; // days from the reference day
    const char16_t* text;
};

// Days from Easter Sunday, in writing order.
const BeweglicherFeiertag osterfeiertage[] = {
    {8, 0, u"Ostersonntag"},     {9, 1, u"Ostermontag"},        {6, -2, u"Karfreitag"},
    {7, -1, u"Karsamstag"},      {11, 39, u"Chr. Himmelfahrt"}, {3, -48, u"Rosenmontag"},
    {4, -47, u"Fastnacht"},      {5, -46, u"Aschermittwoch"},   {13, 50, u"Pfingstmontag"},
    {12, 49, u"Pfingstsonntag"}, {14, 60, u"Fronleichnam"},
};

// Days from the day of prayer, in writing order; one switch serves all four Sundays of Advent.
const BeweglicherFeiertag bettagsfeiertage[] = {
    {18, 0, u"Buß- und Bettag"}, {19, 4, u"Totensonntag"}, {21, 11, u"1. Advent"},
    {21, 18, u"2. Advent"},      {21, 25, u"3. Advent"},   {21, 32, u"4. Advent"},
};

Feiertag amTag(int64_t tagnummer, int schalter, const char16_t* text) {
    Datum d = AusTagnummer(tagnummer);
    return Feiertag{d.Tag, d.Monat, schalter, QString::fromUtf16(text)};
}

} // namespace

std::vector<Feiertag> AlleFeiertage(int jahr) {
    std::vector<Feiertag> liste;
    if (jahr < ErstesKalenderjahr || jahr > LetztesKalenderjahr) return liste;
    for (const auto& f : festeFeiertage)
        liste.push_back(amTag(Tagnummer(jahr, f.monat, f.tag), f.schalter, f.text));

    Datum ostern = Ostersonntag(jahr);
    int64_t e = Tagnummer(ostern.Jahr, ostern.Monat, ostern.Tag);
    for (const auto& f : osterfeiertage)
        liste.push_back(amTag(e + f.abstand, f.schalter, f.text));

    // Buß- und Bettag: the last Wednesday (weekday 4) on or before 22 November.
    int64_t b = Tagnummer(jahr, 11, 22);
    while (Wochentag(b) != 4)
        --b;
    for (const auto& f : bettagsfeiertage)
        liste.push_back(amTag(b + f.abstand, f.schalter, f.text));
    return liste;
}

std::vector<Feiertag> Feiertagsliste(int jahr, const std::vector<int16_t>& schalter) {
    std::vector<Feiertag> liste;
    for (Feiertag& f : AlleFeiertage(jahr)) {
        // Only exactly 1 is on; -1 (the program's usual "true") is off.
        if (f.Schalter < int(schalter.size()) && schalter[size_t(f.Schalter)] == 1)
            liste.push_back(std::move(f));
    }
    return liste;
}

void FeiertageBerechnen() {
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            G.Feiertagtext(d, m) = QString();
            G.Feiertaghintergrund(d, m) = -1;
            G.Feiertagtextfarbe(d, m) = -1;
        }
    }
    // A year outside the calendar's years only clears.
    const int jahr = Kalenderjahr(G.Zedazorijahr);
    for (const Feiertag& f : Feiertagsliste(jahr, G.Feiertagsschalter))
        G.Feiertagtext(f.Tag, f.Monat) = f.Text;
}

void KalendertageLeeren() {
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            G.Feiertagtext(d, m) = QString();
            G.Feiertaghintergrund(d, m) = -1;
            G.Feiertagtextfarbe(d, m) = -1;
            G.Termintexte(d, m) = Wert(QString());
            G.Terminhintergrund(d, m) = -1;
            G.Termintextfarbe(d, m) = -1;
        }
    }
}
