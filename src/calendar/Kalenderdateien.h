#pragma once
// The calendar's own files besides the designs: the dates file (".qxd": appointments, holidays,
// month pictures, title and footer), the options file zedazori.ini (holiday switches and the four
// day colours) and the appointments of an earlier version's ".kal" file. All are Windows-1252 text
// with CR LF, one value per line, without tag or count: a file is taken by the position of its
// lines, so the readers check every line before they change anything.

#include <QString>
#include <QStringList>
#include <vector>

// Imports the appointments in line 31 of the earlier version's file at Datendatei when it exists,
// then redraws the page. Entries with a day outside 1 to 31 or a month outside 1 to 12 are
// skipped. A file that cannot be read or has fewer than 31 lines is reported and imports nothing.
// True when line 31 was read.
bool KalImportieren();

// The lines of the dates file for the current day tables, month pictures and the panel's title and
// footer boxes (2630 lines when no appointment holds a line break).
QStringList TermindateiZeilen();

// Takes the lines of a dates file into the day tables, month pictures, Zedazorititel and
// Zedazoriunterschrift. A file that ends before the format does or has a colour line that holds no
// whole number is refused whole: false with the reason in `fehler`, and nothing is changed.
// Lines after the footer are ignored.
bool TermindateiUebernehmen(const QStringList& zeilen, QString* fehler = nullptr);

// Reads the dates file at `pfad` and takes it over whole; false with the reason.
bool TermindateiLesen(const QString& pfad, QString* grund);

// The 34 lines of zedazori.ini: the switches 1 to 30, then FarbeSamstag, FarbeSonntag,
// FarbeFeiertag and FarbeTermin.
QStringList ZedazoriIniZeilen();

// Takes the lines of zedazori.ini, all or nothing as TermindateiUebernehmen: a switch must be a
// 16-bit whole number, a colour a 32-bit one.
bool ZedazoriIniUebernehmen(const QStringList& zeilen, QString* fehler = nullptr);

struct KalTermin {
    int Tag = 0;
    int Monat = 0;
    QString Text;
    bool operator==(const KalTermin&) const = default;
};

// The appointments of line 31 of a ".kal" file in the order they are written: entries end with
// "|" and one further character follows each "|"; an entry is the day in two digits, a point, the
// month in two digits and the text. The walk stops at an entry shorter than 5 characters.
// Entries whose day or month lies outside the tables' days 1 to 31 and months 1 to 12, and
// entries too short to hold the month after the point, are skipped.
std::vector<KalTermin> KalTermineLesen(const QString& zeile);
