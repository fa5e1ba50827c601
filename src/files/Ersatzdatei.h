#pragma once
// Files of the program folder that the start reads and the end writes again (qx.ini, daten.dat,
// etikett.ini, zedazori.ini, auto.qxd). One the start could not read is never written over: the
// end writes into its "_neu" file beside it ("daten_neu.dat"), and while the original still cannot
// be read, the next start reads that "_neu" file in its place and the end writes it again. An
// original that can be read again wins, and its "_neu" file stays as it is and is named at start:
// nothing either holds is lost. When the "_neu" file cannot be read either, the end writes neither of them.

#include <QString>
#include <functional>

// "daten.dat" -> "daten_neu.dat".
QString Ersatzname(const QString& name);

// Reads the file at `pfad` and takes what it holds; false with the reason in German.
using Dateileser = std::function<bool(const QString& pfad, QString* grund)>;

struct Startlesung {
    bool gelesen = false;       // the original or its "_neu" file was read
    QString grund;              // why the original was refused; empty when it was read or is missing
    bool ersatzGelesen = false; // the "_neu" file was read in its place
    QString ersatzGrund;        // why the "_neu" file was refused; empty when it was read or is missing
    bool ersatzUebergangen = false; // the original was read, and a "_neu" file lies beside it unread
};

// Reads `name` of the program folder through `lesen` when it exists. A refused original is marked
// so that the end leaves it alone, and its "_neu" file, where there is one, is read in its place.
Startlesung BeimStartLesen(const QString& name, const Dateileser& lesen);

// For a file refused at start: where the data now comes from and where the end writes `was` (a
// plural, "die Adressen"), as the second half of the start's message.
QString Ersatzhinweis(const QString& name, const Startlesung& lesung, const QString& was);

// When the original was read again while its "_neu" file of the runs before is still there: says
// so in a note ("Hinweis") that names the "_neu" file, so that the user can take over what only it
// holds (`was`, a plural as above). Nothing when there is no such file.
void UebergangenenErsatzMelden(const QString& name, const Startlesung& lesung, const QString& was);

// The file of the program folder the end writes in place of `name`: `name` itself, its "_neu" file
// when the original was refused at start, "" when that was refused as well.
QString Endziel(const QString& name);

// Marks `name` of the program folder as refused: the end writes its "_neu" file instead.
void AlsUnlesbarMerken(const QString& name);
