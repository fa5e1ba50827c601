// Placeholders until the document, layout, address table and preset files are written.
// Delete this file when implementing them (a second definition will not link).

#include "files/modDaten.h"

bool DateiSpeichern(QString* fehler) {
    if (fehler) *fehler = QStringLiteral("nicht verfügbar");
    return false;
}
bool DateiLaden() { return false; }
void LayoutLaden() {}
void DatenbankLaden() {}
bool DatenbankSpeichern(QString*) { return true; }
void EtikettVorgabenLaden() {}
bool EtikettVorgabenSpeichern(QString*) { return true; }
