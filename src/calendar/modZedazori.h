#pragma once
// The calendar: tables and holidays, the calendar files and the calendar generator.

#include <QString>

// Calendar options file zedazori.ini (holiday switches and four colours).
void ZedazoriIniLesen();
bool ZedazoriIniSpeichern(QString* fehler = nullptr);

// Calendar dates file (".qxd") named by Datendatei.
bool TermineSpeichern(QString* fehler = nullptr);
bool TermineLaden();

// Page count of the calendar type (1: 2 pages; 2, 3: 1; 4, 5: 12; 6: the weeks of the year; 7: 4),
// shown in the main window's page spinner.
void SeitenzahlSetzen();

// The calendar generator: draws the design element of a text or line frame once per cell of
// the current calendar type, year and page. Called by the frame pass in the calendar edition.
void ZedazoriTextZeichnen(double Rahmenindex);
void ZedazoriRahmenZeichnen(double Rahmenindex);
