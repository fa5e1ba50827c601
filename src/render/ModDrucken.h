#pragma once
// The print run: calendar page ranges, single pages, and sheets of cards and labels from a start
// position, with copies, serial printing over address records, printer calibration and the
// turn-over prompt of the two-sided half-year calendar. The run sets the print-pass state and
// calls the page renderer once per page or card. For the length of the run the printer surface of
// the target (G.Druckausgabe) is the renderer's printer G.Drucker: the run puts its window origin
// on the paper's corner before each card or page, and the renderer shifts it by the print offset
// DruckversatzX/Y and draws the cut frame and marks.
//
// The pure computations below return what the run does; Drucken carries it out.

#include "model/ClassEtikett.h"
#include "model/ClassSeite.h"
#include "model/Tabelle.h"
#include "model/Wert.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class Druckziel;

// The print dialog's controls as the run reads them (texts as typed).
struct Druckauftrag {
    QString Text1 = QStringLiteral("1");            // copies
    QString TextSeriennummer = QStringLiteral("1"); // first serial number
    bool Option6 = false;                           // "Seite drucken": copies count whole sheets
    int Adressoption = 1;                           // Option1 current, 2 range, 3 category, 4 all
    QString Text2 = QStringLiteral("1");            // first record of the range
    QString Text3 = QStringLiteral("2");            // last record of the range
    QString Text4;                                  // category (field 10 of a record)
};

// How the edition lays out its output.
enum class Drucklayout {
    Keins,       // no edition: the document is opened and ended with nothing drawn
    Einzelseite, // letterhead, and the calendar but the pocket calendar: one page per page
    Bogen,       // business cards, labels, pocket calendar: the page once per card position
};
Drucklayout DrucklayoutWaehlen();

// ---- Pure computations ----

// Copies, a start label, a record number: the leading number, rounded to a whole number (halves
// to even), so no loop of the run can wait for a fraction.
double GanzeZahl(const QString& text);

// Copies from the dialog's text: whole, below 1 becomes 1.
long KopienAusText(const QString& text);

// The first position to print on the first sheet, 1 to proBogen: a start label of 2 up to and
// including the last position is taken, anything else starts at 1.
int Startposition(double startetikett, int proBogen);

// A record none of whose fields holds more than blanks (a record outside the table counts as empty).
bool DatensatzLeer(const Tabelle<Wert>& tabelle, int satz);

// The records a run prints, in order (each once; the run prints its copies). Option1 the current
// record; Option2 the range text2 to text3 (a first record outside 1 to anzahl becomes 1, a last
// one below the first or beyond anzahl becomes the first); Option3 every record whose field 10,
// upper-cased and without surrounding blanks, equals text4 likewise (none: empty list); Option4
// all. A serial print (Option2 to Option4) leaves out the empty records (DatensatzLeer); the
// current record prints also when it is empty. An empty table (anzahl below 1) gives the current
// record once for every option.
std::vector<double> DruckDatensaetze(int option, const QString& text2, const QString& text3,
                                     const QString& text4, const Tabelle<Wert>& tabelle, double anzahl,
                                     double aktueller);

// The calendar pages of a run: von to bis within 1 to seitenzahl, whole numbers, at least von.
// The week calendar (typ 6) ends before a page that starts after the year of `jahr`.
std::vector<int> Druckseiten(double typ, double seitenzahl, double von, double bis, int jahr);

// The sheet margins with the user's calibration (0.1 mm across and down). The printer is used
// full-page, so no printable-area offset is subtracted.
struct Randkalibrierung {
    int32_t Randlinks = 0;
    int32_t Randoben = 0;
    bool operator==(const Randkalibrierung&) const = default;
};
Randkalibrierung Kalibrieren(const ClassSeite& seite, double abgleichX, double abgleichY);

// Where card k (from 0) of a run lands: its sheet (from 1), position on the sheet (from 1, row
// by row) and row and column (from 1). The first sheet starts at `startposition`.
struct Bogenplatz {
    long Bogen = 1;
    int Position = 1;
    int Zeile = 1;
    int Spalte = 1;
    bool operator==(const Bogenplatz&) const = default;
};
Bogenplatz BogenplatzDerKarte(long karte, int startposition, int anzahlX, int anzahlY);

// Cards of a run: every record `kopien` times; one sheet only (pocket calendar) stops at its end.
long KartenDesLaufs(long datensaetze, long kopien, int startposition, long proBogen, bool einBogen);

// The top left corner of the card in `zeile`, `spalte` (from 1) in 0.1 mm from the paper's
// corner, computed from the margins for every position, so no rounding adds up across a sheet.
QPointF Kartenursprung(int32_t randlinks, int32_t randoben, const ClassEtikett& etikett, int zeile,
                       int spalte);

// ---- The run ----

// One print run on `ziel` (the system's printers without it). Reports through the services: a
// sheet without card positions, a printer that refuses and a failed renderer get a message; every
// message raised during the run is shown once after it. The shared state it changes is back on
// every way out, except Seriennummer, which keeps the number after the last printed card.
void Drucken(const Druckauftrag& auftrag, Druckziel& ziel);
void Drucken(const Druckauftrag& auftrag);

// The files a print of the current page range into the PDF file `erste` writes: `erste`, and for
// the half-year calendar the back in its own file beside it ("-2").
QStringList Druckdateien(const QString& erste);

// A run is under way (G.Drucklauf): screen passes must not render.
bool DrucklaufAktiv();

// The renderer the run calls per page or card; SeiteZeichnen unless a test sets another.
void SeitenzeichnerSetzen(std::function<void()> zeichner);
