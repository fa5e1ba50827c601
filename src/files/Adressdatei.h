#pragma once
// The address table file daten.dat ("QX Datenbank").

#include <QString>

// Reads Programmordner & "daten.dat" when it exists. A file that exists but cannot be read (wrong
// tag, early end, impossible count) changes nothing; the user is told once, and the file is
// marked so that program end does not overwrite it.
void DatenbankLaden();

// Writes the address table to "daten.dat", or beside it to "daten_neu.dat" when the user's file
// could not be read. Atomic; false with the reason on failure.
bool DatenbankSpeichern(QString* fehler = nullptr);

// The name DatenbankSpeichern writes to.
QString Datenbankdatei();
