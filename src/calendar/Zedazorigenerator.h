#pragma once
// The calendar generator as pure expansions: a calendar design (the frames and elements of the
// shared lists) and a calendar state in, the cells of one design frame out. Drawing the cells is
// a loop in the caller; nothing here draws or changes the shared state, except
// KalenderseiteVorbereiten.
//
// Design convention: text element k in frame k (1 title, 2 month name, 3 day number, 4 weekday,
// 5 appointment text, 6 week number, 7 footer, 8 month picture caption), line element k in frame
// 31 + k (1 background, 2 title frame, 3 month frame, 4 day frame, 5 appointment frame, 6 week
// separator line, 7 month group frame, 8 planner strip). The generator chooses by the element
// index of the frame; the cell steps come from frames 32 and 38 by their index.

#include "calendar/Kalenderzellen.h"
#include "model/modinit.h"

// The calendar state of the shared variables: type, year, page, week start, edition flag, the texts
// of the title and footer boxes (TextTitel, TextUnterschrift), the edit mode ZedazoriEditieren.
Kalenderstand KalenderstandAus(const Programmzustand& z);

// Cell steps, month picture and next week start of the page, from the design alone.
Kalenderseite KalenderseiteBerechnen(const Programmzustand& z, const Kalenderstand& k);

// Applies the page values to the shared state before the frame pass: the month picture into
// image element 1 (types 4 and 5, when the design has one) and, in type 6, NaechsterStarttag and
// NaechsterStartmonat.
void KalenderseiteVorbereiten();

// The cells of frame `rahmen` (index in Rahmenliste) holding a line element: one per calendar cell
// of the page, the appointment frame with the day's background colour. Empty for a frame or
// element that does not exist.
Zellenliste ZedazoriRahmenZellen(const Programmzustand& z, const Kalenderstand& k, const Kalenderseite& s,
                                 int rahmen);

// The cells of frame `rahmen` holding a text element: one per calendar cell whose text is not
// empty, with the day's colour and, in type 2, the upright angle of the turned half.
Zellenliste ZedazoriTextZellen(const Programmzustand& z, const Kalenderstand& k, const Kalenderseite& s,
                               int rahmen);

// Week calendar pages by date arithmetic. Page 1 runs from 1 January to the first Sunday, every
// further page from Monday to Sunday, the last one to 31 December.
int Wochenseitenzahl(int jahr);
// The start of week page `seite` (page 1 and below: day 0 of January); month 13 past the last page.
Wochenstart WochenseiteStart(int jahr, int seite);
// The start of the page after the page that starts at `start`; month 13 when that page reaches
// 31 December.
Wochenstart NaechsterWochenstart(int jahr, Wochenstart start);
