#pragma once
// The address table file daten.dat ("QX Datenbank").

#include <QString>

void DatenbankLaden();
bool DatenbankSpeichern(QString* fehler = nullptr);
