// The calendar options reader: zedazori.ini in the program folder (holiday switches and the four
// day colours).

#include "Fuzzumgebung.h"

#include "calendar/modZedazori.h"

namespace {

struct Optionen {
    std::vector<int16_t> schalter;
    int32_t samstag, sonntag, feiertag, termin;
    static Optionen Jetzt() {
        return {{G.Feiertagsschalter.begin(), G.Feiertagsschalter.end()},
                G.FarbeSamstag,
                G.FarbeSonntag,
                G.FarbeFeiertag,
                G.FarbeTermin};
    }
    bool operator==(const Optionen&) const = default;
};

} // namespace

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    Fuzz::Neustart(QStringLiteral("DU Vuzavedo"));
    Fuzz::Schreiben(QStringLiteral("zedazori.ini"), daten, groesse);
    const Optionen vorher = Optionen::Jetzt();
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    ZedazoriIniLesen();
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));
    const Optionen nachher = Optionen::Jetzt();
    FUZZ_PRUEFEN(G.Feiertagsschalter.size() == vorher.schalter.size(),
                 QStringLiteral("Schaltertabelle umdimensioniert"));
    if (!Fuzz::Meldungen().meldungen.empty()) {
        FUZZ_PRUEFEN(nachher == vorher, QStringLiteral("Abgewiesene Optionen haben etwas verändert"));
        return;
    }
    // Saved and read again, the options are the same.
    QString fehler;
    FUZZ_PRUEFEN(ZedazoriIniSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    const QByteArray eins = Fuzz::Lesen(QStringLiteral("zedazori.ini"));
    Fuzz::Neustart(QStringLiteral("DU Vuzavedo"));
    Fuzz::Schreiben(QStringLiteral("zedazori.ini"), eins);
    ZedazoriIniLesen();
    FUZZ_PRUEFEN(Fuzz::Meldungen().meldungen.empty(), QStringLiteral("Gespeicherte Optionen abgewiesen"));
    FUZZ_PRUEFEN(Optionen::Jetzt() == nachher, QStringLiteral("Hin und zurück: andere Optionen"));
}
