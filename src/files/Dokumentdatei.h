#pragma once
// Documents, templates and calendar designs in the program's document format ("QX Datenfile").

#include <QString>

// Writes the current document to AktuelleDatei, replacing the file atomically.
bool DateiSpeichern(QString* fehler = nullptr);

// Loads LadeDatei ("neu": the template neu.lay) or, when that is empty, AktuelleDatei. A file that
// is refused leaves the document in memory exactly as it was; false then.
bool DateiLaden();

// Why the last load was refused ("" after a load that succeeded or found no file).
QString LetzterLadefehler();
