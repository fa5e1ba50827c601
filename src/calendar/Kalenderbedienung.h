#pragma once
// What the calendar panel's commands do to the shared state, without any window: the year and the
// variant read from their boxes, loading and saving the design of a type and variant (a missing
// design file stands in for by its factory copy, else by the built-in design), restoring the
// standard design, and the per-day edits of the appointment and holiday tables.

#include "model/Kalenderjahre.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The year box's text as a year: a whole number from 1583 to 9999, blanks around it allowed;
// nothing for any other text.
std::optional<int> JahrLesen(const QString& text);
// The message for a year box text that is no such year.
QString JahrFehlertext(const QString& text);

// The design variant suffix for the variant box's text: n = the leading number of its last two
// characters; "v" and n for n above 1, else "" (also for no number).
QString VariantenzusatzAus(const QString& text);
// The variant number of a suffix: 1 for "", n for "v" and n.
int Variantennummer(const QString& zusatz);

// Where the design on the page came from.
enum class Designherkunft {
    Datei,      // the design file kal<t><s>.qxk in the program folder
    Werkskopie, // its factory copy daten/kal<t><s>.qxk (the design file was missing or refused)
    Eingebaut,  // the built-in standard design (no usable file at all)
    Keine,      // no design for this type and variant: the page stays and is not saved under its name
};

// Loads the design of Zedazorityp and Variantenzusatz into the page through the document reader.
// A missing design file is replaced by its factory copy, and that by the built-in design when it is
// missing or refused too; the page then goes into the design file at the next save (type change,
// program end). A design file that exists but is refused (the reader said so) is never written over
// in this run: the stand-in is shown and the user is told.
Designherkunft KalenderdesignLaden();

// Saves the page as the design of the current type and variant, unless the page is not that
// design (KalenderdesignSpeicherbar). A failed save is reported; false then.
bool KalenderdesignSichern();

// "Standard": copies the factory copy of the current type and variant over the design file and
// loads it. Without a factory copy the user is told and nothing changes. False when nothing was
// restored.
bool StandarddesignWiederherstellen();

// The question that "Standard" asks first.
QString StandardFrage();

// The dates the program end wrote last time ("auto.qxd" in the program folder), read at start-up
// so that appointments, holidays, month pictures, title and footer outlive a restart. A missing
// file (the first start) changes nothing; a damaged one is reported and kept: the end then writes
// beside it (files/Ersatzdatei.h). Datendatei stays as it was.
void LetzteTermineLaden();

// ---- Day editing ------------------------------------------------------------------------------

// The day a month view has selected, with the selection it spans (both ends inclusive). A view
// that selects one day at a time has Von = Bis = the day.
struct Tagwahl {
    int Tag = 0, Monat = 0;
    int VonTag = 0, VonMonat = 0;
    int BisTag = 0, BisMonat = 0;
};
Tagwahl EinTag(int tag, int monat);

// The further days of the selection that share an edit of the selected day: the other days of the
// selection when it lies within the selected day's month; none when it crosses a month's end.
std::vector<int> WeitereTage(const Tagwahl& w);

// The appointment text typed for the selection: the selected day and its further days take it;
// an empty text resets their colours to -1. False (nothing changed) when the selected day holds
// the text already.
bool TermintextSetzen(const Tagwahl& w, const QString& text);
// The holiday text typed for one day; an empty text resets its colours. False when unchanged.
bool FeiertagtextSetzen(int tag, int monat, const QString& text);

enum class Tagesfarbe { Termintext, Terminhintergrund, Feiertagtext, Feiertaghintergrund };

// The colour the colour dialog starts with: the day's own, else white, and for the holiday text
// colour FarbeFeiertag.
int32_t Farbvorschlag(Tagesfarbe art, int tag, int monat);

// A colour chosen for the selected day (`farbe` below 0: the dialog was cancelled). Taken only
// when the day has a text of its kind; then the appointment colours go to the further days of the
// selection as well. True when the selected day took it.
bool TagesfarbeSetzen(Tagesfarbe art, const Tagwahl& w, int32_t farbe);

// The stored colour of the day, -1 when it has none of its own.
int32_t TagesfarbeVon(Tagesfarbe art, int tag, int monat);
// What a swatch shows for a stored colour: white for -1.
int32_t Feldfarbe(int32_t eintrag);

// The texts of a day; a day is shown bold when its text is not empty.
QString TermintextVon(int tag, int monat);
QString FeiertagtextVon(int tag, int monat);

// ---- Design elements ----------------------------------------------------------------------------

// The page frame that holds element `nummer` of the list named by `objekttyp` ("Schrift" or
// "Linie"): the frame of the design convention (k for texts, 31 + k for lines) when it holds that
// element, else the first frame that does; 0 when no frame holds it (the element may not exist).
int DesignelementRahmen(const QString& objekttyp, int nummer);

// Whether the design dialog may edit the element in the current calendar type: the week separator
// line (line element 6) is repeated only in the half year, year and planner calendars (1, 2, 7).
bool DesignelementBearbeitbar(const QString& objekttyp, int nummer);
