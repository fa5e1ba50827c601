#pragma once
// The standard calendar designs that ship with the program: two variants of each calendar type 1
// to 7 for the A4 page (2100 x 2970 tenths of a millimetre), built from tables of geometry. The
// tool that writes the factory files and the tests build them here.
//
// Every design keeps the generator's convention: text element k in frame k (1 to 8), frames 9 to
// 30 empty and hidden, frame 31 the hidden RTF frame, line element k in frame 31 + k (1 to 7); the
// month calendars hold the month picture (image element 1) in frame 39, the planner its strip (line
// element 8) in frame 39; further line elements are decoration drawn once.

#include <QString>

// "kal" & type & suffix & ".qxk": "kal4.qxk" for variant 1, "kal4v2.qxk" for variant 2.
QString StandarddesignDatei(int typ, int variante);

// Replaces the current document of the shared state by the standard design of `typ` (1 to 7) and
// `variante` (1 or 2), and sets Zedazorityp and the A4 page. False, and nothing changed, for a type
// or variant that has none.
bool StandarddesignAnlegen(int typ, int variante);

// Writes the fourteen standard designs into `ordner` and their factory copies into `ordner`/daten
// through the document writer, in the calendar edition. Leaves the last design as the current
// document. False with the error text at the first file that cannot be written.
bool StandarddesignsSchreiben(const QString& ordner, QString* fehler = nullptr);
