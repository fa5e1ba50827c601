#pragma once
// The font list Schriftenliste: the font families installed for the screen, one entry per face
// name, filled once by the main window's load handler (SchriftenAufzaehlen) and unchanged for the
// rest of the run. The font boxes list it, the text drawer takes a face's character set from it,
// the document reader checks loaded font names against it.

#include "platform/Gdi.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct Schrifteintrag {
    QString Name;    // the face name without surrounding blanks, never cut
    uint8_t Art = 0; // low four bits of the metrics' pitch and family: 1 fixed, 2 vector, 4 outline, 8 device
    ::LogFont LogFont; // as the enumeration reported it; Zeichensatz and PitchUndFamilie are read back
    ::TextMetric TextMetric;
};

// Entries 1 to n in the order of the enumeration, entry n + 1 the end mark "-1"; entry 0 is never
// filled. With all 1000 entries filled there is no end mark.
constexpr int SchriftenlisteGroesse = 1001;
extern std::array<Schrifteintrag, SchriftenlisteGroesse> Schriftenliste;

// The enumeration callback: stores a face not yet listed (names compared without surrounding
// blanks, exact case) and always returns 1. A face reported when the list is full is dropped.
int SchriftartGefunden(const LogFont& lf, const TextMetric& tm, int FontType, intptr_t lParam);

// The main window's one enumeration of the screen fonts into Schriftenliste.
void SchriftenAufzaehlen();

// Back to the empty list of start-up (for tests).
void SchriftenlisteLeeren();

// The names the font boxes show: entries from 1 while the name does not start with "-1" and the
// index is below 1000, blanks removed, only faces whose logical font has the variable-pitch bit (2).
QStringList SchriftenFuerAuswahl();

// The stored character set of the first entry, up to the end mark, whose name equals `name`
// (both without surrounding blanks, exact case); -1 when no entry holds it.
int SchriftZeichensatz(const QString& name);

// The document reader's check: whether one of the entries 1 to 998 holds `name` (without
// surrounding blanks, exact case).
bool SchriftInListe(const QString& name);
