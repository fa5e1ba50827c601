// The dates file reader (".qxd"): appointments, holidays, month pictures, title and footer of the
// calendar edition.

#include "Fuzzumgebung.h"

#include "calendar/modZedazori.h"

namespace {

struct Termine {
    Tabelle<Wert> texte;
    Tabelle<int32_t> textfarbe, hintergrund;
    Tabelle<QString> feiertage;
    Tabelle<int32_t> feiertagfarbe, feiertaghintergrund;
    std::vector<QString> bilder, bildtexte;
    QString titel, unterschrift;
    static Termine Jetzt() {
        return {G.Termintexte,       G.Termintextfarbe,     G.Terminhintergrund, G.Feiertagtext,
                G.Feiertagtextfarbe, G.Feiertaghintergrund, G.Monatsbild,        G.Monatsbildtext,
                G.Zedazorititel,     G.Zedazoriunterschrift};
    }
    bool operator==(const Termine&) const = default;
};

bool laden(const QByteArray& datei) {
    Fuzz::Neustart(QStringLiteral("DU Vuzavedo"));
    Fuzz::Schreiben(QStringLiteral("termine.qxd"), datei);
    G.Datendatei = Fuzz::Pfad(QStringLiteral("termine.qxd"));
    return TermineLaden();
}

} // namespace

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    Fuzz::Neustart(QStringLiteral("DU Vuzavedo"));
    Fuzz::Schreiben(QStringLiteral("termine.qxd"), daten, groesse);
    G.Datendatei = Fuzz::Pfad(QStringLiteral("termine.qxd"));
    const Termine vorher = Termine::Jetzt();
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    const bool gelesen = TermineLaden();
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));
    const Termine nachher = Termine::Jetzt();
    FUZZ_PRUEFEN(gelesen == Fuzz::Meldungen().meldungen.empty(), QStringLiteral("Abgewiesen ohne Meldung"));
    if (!gelesen) {
        FUZZ_PRUEFEN(nachher == vorher, QStringLiteral("Abgewiesene Termindatei hat Termine verändert"));
        return;
    }
    FUZZ_PRUEFEN(nachher.texte.Obergrenze1() == 31 && nachher.texte.Obergrenze2() == 12 &&
                     nachher.feiertage.Obergrenze1() == 31 && nachher.bilder.size() == vorher.bilder.size(),
                 QStringLiteral("Termintabellen umdimensioniert"));
    FUZZ_PRUEFEN(G.TextTitel == G.Zedazorititel && G.TextUnterschrift == G.Zedazoriunterschrift,
                 QStringLiteral("Titel und Fußzeile nicht im Kalenderpanel"));

    // Saved and read again, the dates are the same.
    G.Datendatei = Fuzz::Pfad(QStringLiteral("eins.qxd"));
    QString fehler;
    FUZZ_PRUEFEN(TermineSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    const QByteArray eins = Fuzz::Lesen(QStringLiteral("eins.qxd"));
    if (Fuzz::AlsUtf8Lesbar(eins)) return;
    FUZZ_PRUEFEN(laden(eins), QStringLiteral("Gespeicherte Termindatei abgewiesen"));
    FUZZ_PRUEFEN(Termine::Jetzt() == nachher, QStringLiteral("Hin und zurück: andere Termine"));
}
