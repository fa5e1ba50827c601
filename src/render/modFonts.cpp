#include "render/modFonts.h"

std::array<Schrifteintrag, SchriftenlisteGroesse> Schriftenliste;

// Follows in the next commits.
int SchriftartGefunden(const LogFont&, const TextMetric&, int, intptr_t) { return 1; }
void SchriftenAufzaehlen() {}
void SchriftenlisteLeeren() {}
QStringList SchriftenFuerAuswahl() { return {}; }
int SchriftZeichensatz(const QString&) { return -1; }
bool SchriftInListe(const QString&) { return false; }
