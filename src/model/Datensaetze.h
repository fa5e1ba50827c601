#pragma once
// The record commands of the card and label address table on the shared table G.Datentabelle
// (fields 0 to 30, records 1 to G.Datensatzanzahl) and the current record G.AktuellerDatensatz.
// No window: the data panel calls them and shows the current record afterwards.

#include <QString>

namespace Datensaetze {

// A table without records gets one empty record, so that a typed data field is always stored;
// a current record outside the table becomes record 1 (or the last one when it lies above).
void MindestensEiner();

void Erster();  // ComData1 "|<"
void Zurueck(); // ComData2 "<": never before record 1
void Letzter(); // Comdata4 ">|"
// Comdata3 ">": the next record; past the last one the table grows by one empty record when the
// last record holds something in its fields 1 to 20, else the last record stays current.
void Vor();
// A record number typed into TextData: the number the text starts with when it names a record,
// else record 1.
void Nummer(const QString& text);
// Command3 "V": an empty record at the current place, the records from there on one place up.
void Einfuegen();
// Command2 "X" after the user said yes: the current record goes, the ones after it move down; a
// single record is emptied (fields 1 to 20) instead.
void Loeschen();
// Command1 " Suchen": the next record after the current one (wrapping round, the current one
// never) with a field 1 to 20 that holds the search text, compared letter by letter without case.
// True when one was found; it is then current. An empty search text finds nothing.
bool Suchen(const QString& suchtext);

// The text in capitals letter by letter: "ß" stays "ß" (a whole-string upper case would make "SS"
// of it and shift every later letter).
QString Grossbuchstaben(const QString& text);

} // namespace Datensaetze
