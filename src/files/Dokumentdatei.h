#pragma once
// Documents, templates and calendar designs in the program's document format ("QX Datenfile").

#include "files/Dokumentformat.h"

#include <QString>

// Writes the current document to AktuelleDatei, replacing the file atomically.
bool DateiSpeichern(QString* fehler = nullptr);

// A digest (16 hexadecimal digits) of the open document as DateiSpeichern would write it, made as
// it is written, for telling whether it changed. Left out is what the end saves anyway or what only
// shows the current address record: the data fields' texts (21 to 30) in the card and label
// editions and the records in the business-card edition (daten.dat keeps them). In the label
// edition the records belong to the document.
QString DokumentPruefsumme();
// The document as it stands now counts as unchanged: after it was opened, made new or saved.
void DokumentstandMerken();
// The document changed since DokumentstandMerken; false while nothing was noted.
bool DokumentGeaendert();
// The document on the page counts as changed until it is saved, opened or made new (a page
// brought back from a recovery file has not been saved anywhere yet).
void DokumentGeaendertMerken();

// Loads LadeDatei ("neu": the template neu.lay) or, when that is empty, AktuelleDatei. A file that
// is refused leaves the document in memory exactly as it was; false then.
bool DateiLaden();

// A document file read and checked as DateiLaden reads it, not yet taken over: "Öffnen" looks at
// what it holds before it loads it, and the file is read once.
struct Dokumentlesung {
    QString datei;
    bool gefunden = false; // the file exists
    bool lesbar = false;   // read and checked: `inhalt` holds it
    QString meldung;       // what the load says when it refuses the file ("": nothing)
    QString grund;         // why it was refused
    Dokumentinhalt inhalt;
};
Dokumentlesung DokumentdateiLesen(const QString& datei);
// DateiLaden with the file already read (AktuelleDatei names it).
bool DateiLaden(Dokumentlesung lesung);

// Business-card edition with the template on the page: the phone field Text1(25) and its text
// element show "Tel.:" while the current record has no phone number. The address record itself is
// never written. The load shows it; the window's load handler shows it again after it has shown the
// current record.
void TelefonVorgeben();

// The calendar sets the page count of a loaded design's type; the reader lies below the calendar
// and reaches it through this hook, which the calendar registers when the program is linked.
void SeitenzahlDienstSetzen(void (*seitenzahlSetzen)());

// Why the last load was refused ("" after a load that succeeded or found no file).
QString LetzterLadefehler();
