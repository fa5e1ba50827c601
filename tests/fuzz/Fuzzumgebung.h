#pragma once
// What every fuzz target shares: the application object, a program folder of its own in which the
// input is written where the program would read it, the scripted services, a fresh start state of
// an edition, and the checks of the readers' promises. A broken promise aborts with its reason, so
// that libFuzzer keeps the input as a finding.

#include "support/Fakes.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <map>

namespace Fuzz {

// Every edition the program knows, and a name that is none of them.
inline const char* const Editionen[] = {"DU Vodududez", "DE Vodezazedozi", "QX Etikett",
                                        "DU Vuzavedo",  "ZI RO-Zover",     ""};

// Once per process: the offscreen application and the program folder as the current directory.
void Starten();

// The services the readers talk to; their records are cleared by Neustart.
FakeAnsicht& Ansicht();
FakeNachrichten& Meldungen();

// Empties the program folder and sets up the start state of `edition` as start-up leaves it before
// the window loads (the program folder is the current directory, drawing is locked).
void Neustart(const QString& edition);

// The program folder, ending in "\" as the program writes it.
QString Programmordner();
// A file of the program folder, as a path the file service resolves.
QString Pfad(const QString& name);
void Schreiben(const QString& name, const uint8_t* daten, size_t groesse);
void Schreiben(const QString& name, const QByteArray& daten);
QByteArray Lesen(const QString& name);

// Whether Windows-1252 text as the writers write it is taken for UTF-8 by the readers (as many valid
// multi-byte sequences as stray bytes, Dateisystem::Utf8Zaehlung): its text cannot come back
// unchanged, and a round trip proves nothing.
bool AlsUtf8Lesbar(const QByteArray& text);

// Name, size and content of every file below the program folder.
using Ordnerstand = std::map<QString, QByteArray>;
Ordnerstand Stand();

// Reports a broken promise (with the input's own name for it) and aborts.
[[noreturn]] void Verletzt(const char* datei, int zeile, const char* bedingung, const QString& erklaerung);

} // namespace Fuzz

#define FUZZ_PRUEFEN(bedingung, erklaerung)                                                                  \
    do {                                                                                                     \
        if (!(bedingung)) Fuzz::Verletzt(__FILE__, __LINE__, #bedingung, (erklaerung));                      \
    } while (0)

namespace Fuzz {
// The most processor time an input may take, in seconds: ten, where a quiet machine needs well under
// half a second for any input of these targets and one busy with every target at once under the
// sanitizers needed 1.6 s for an empty settings file. A target whose promise about cost is
// checked by the work its input caused (pictures decoded, rasters made, pixels) sets 0: its inputs
// are not judged by the clock, which a busy machine stretches; libFuzzer's -timeout stays the
// guard against an input that never ends.
inline double Rechenzeitgrenze = 10.0;

// The test of one input, defined by each target. It runs in the program folder as the current
// directory (as the program does); libFuzzer's own files stay where it was started.
void Eingabe(const uint8_t* daten, size_t groesse);
} // namespace Fuzz
