#pragma once
// The calendar: tables and holidays, the calendar files and the calendar generator.

#include "calendar/Feiertage.h"
#include "calendar/Kalenderdateien.h"
#include "calendar/Kalenderrechnung.h"

#include <QString>

// Calendar options file zedazori.ini (holiday switches and four colours) in the program folder.
// A missing file changes nothing; a damaged one is reported and changes nothing, and the end
// writes beside it (files/Ersatzdatei.h).
void ZedazoriIniLesen();
bool ZedazoriIniSpeichern(QString* fehler = nullptr);

// Calendar dates file (".qxd") named by Datendatei. The writer shows the file in the status bar.
// The reader refuses a missing or damaged file whole with a message, and always refreshes the
// calendar panel (the title and footer boxes take Zedazorititel and Zedazoriunterschrift only from
// a file it read); true when a file was read.
bool TermineSpeichern(QString* fehler = nullptr);
bool TermineLaden();

// Page count of the calendar type (1: 2 pages; 2, 3: 1; 4, 5: 12; 6: the week pages of
// Zedazorijahr, 53 or 54; 7: 4; any other type leaves it), then the main window gives its page
// spinner that maximum and puts it back to 1 when it lies above it, and always for the week type.
void SeitenzahlSetzen();

// The design file of the current calendar type and variant: "kal" & Zedazorityp & Variantenzusatz
// & ".qxk" (in the program folder).
QString KalenderdesignName();

// Whether the page in memory may be saved as the design file `name`: it was loaded from or saved
// to that file, or it is a document opened by name that is no calendar type's design. The blank
// page before any load, a page that is another type's or variant's design, and any page while
// `name` is locked never go into this file.
bool KalenderdesignSpeicherbar(const QString& name);
// Locks (or frees) the design file `name` against saving for the rest of the run: the reader
// refused it, and the stand-in on the page must not replace it.
void KalenderdesignSperren(const QString& name, bool sperren);

// The calendar generator: draws the design element of a text or line frame once per cell of
// the current calendar type, year and page. Called by the frame pass in the calendar edition.
void ZedazoriTextZeichnen(double Rahmenindex);

// The surface and scale on which calendar texts are measured before they are set into their cells,
// one for every target (by default a picture as fine as a 1,200 dpi print). A test may measure on
// a surface of its own; nullptr gives the program's own back. The cells set so far are forgotten.
class Zeichenflaeche;
void ZelltextMessflaecheSetzen(Zeichenflaeche* flaeche, double zoom = 1);
void ZedazoriRahmenZeichnen(double Rahmenindex);
