// The reader of an earlier version's calendar file (".kal"): the appointments of line 31.

#include "Fuzzumgebung.h"

#include "calendar/modZedazori.h"

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    Fuzz::Neustart(QStringLiteral("DU Vuzavedo"));
    Fuzz::Schreiben(QStringLiteral("alt.kal"), daten, groesse);
    G.Datendatei = Fuzz::Pfad(QStringLiteral("alt.kal"));
    const Tabelle<Wert> vorher = G.Termintexte;
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    const bool gelesen = KalImportieren();
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));
    FUZZ_PRUEFEN(gelesen == Fuzz::Meldungen().meldungen.empty(), QStringLiteral("Abgewiesen ohne Meldung"));
    const Tabelle<Wert>& nachher = G.Termintexte;
    FUZZ_PRUEFEN(nachher.Obergrenze1() == 31 && nachher.Obergrenze2() == 12,
                 QStringLiteral("Tabelle umdimensioniert"));
    for (int m = 0; m <= 12; ++m) {
        for (int d = 0; d <= 31; ++d) {
            // Only days 1 to 31 of months 1 to 12 take appointments.
            const bool feld = gelesen && m >= 1 && d >= 1;
            FUZZ_PRUEFEN(feld || nachher(d, m) == vorher(d, m),
                         QStringLiteral("Tag %1.%2 verändert").arg(d).arg(m));
        }
    }
}
