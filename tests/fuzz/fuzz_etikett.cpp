// The label presets reader: etikett.ini in the program folder of the label edition.

#include "Fuzzumgebung.h"

#include "files/modDaten.h"
#include "platform/Dateisystem.h"

#include <algorithm>

namespace {

struct Vorgaben {
    Tabelle<Wert> tabelle;
    std::vector<QString> namen;
    QStringList combo;
    int anzahl;
    static Vorgaben Jetzt() {
        return {G.Kartenformattabelle, G.Kartenformatnamen, G.ComboKartenformat, int(G.Kartenformatanzahl)};
    }
};

void laden(const QByteArray& datei) {
    Fuzz::Neustart(QStringLiteral("QX Etikett"));
    Fuzz::Schreiben(QStringLiteral("etikett.ini"), datei);
    EtikettVorgabenLaden();
}

} // namespace

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    Fuzz::Neustart(QStringLiteral("QX Etikett"));
    Fuzz::Schreiben(QStringLiteral("etikett.ini"), daten, groesse);
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    EtikettVorgabenLaden();
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));

    const Vorgaben v = Vorgaben::Jetzt();
    FUZZ_PRUEFEN(v.anzahl >= 0 && v.anzahl <= GroessteVorgabenzahl,
                 QStringLiteral("%1 Vorgaben").arg(v.anzahl));
    FUZZ_PRUEFEN(v.combo.size() == v.anzahl + 1 && v.combo.value(0) == QLatin1String("Vorgaben") &&
                     G.ComboKartenformatIndex == 0,
                 QStringLiteral("Vorgabenliste mit %1 Einträgen").arg(v.combo.size()));
    FUZZ_PRUEFEN(v.namen.size() == size_t(GroessteVorgabenzahl) + 1 &&
                     v.tabelle.Obergrenze1() == GroessteVorgabenzahl && v.tabelle.Obergrenze2() == 10,
                 QStringLiteral("Vorgabentabelle umdimensioniert"));
    FUZZ_PRUEFEN(G.EtikettVorgabenUnlesbar == !Fuzz::Meldungen().meldungen.empty(),
                 QStringLiteral("Meldung und Markierung passen nicht zusammen"));
    FUZZ_PRUEFEN(!G.EtikettVorgabenUnlesbar || Vorgabendatei() != QLatin1String("etikett.ini"),
                 QStringLiteral("Unvollständig gelesene Datei würde überschrieben"));

    // Saved at program end and read at the next start, the presets are the same.
    QString fehler;
    FUZZ_PRUEFEN(EtikettVorgabenSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    const QByteArray eins = Fuzz::Lesen(Vorgabendatei());
    if (Fuzz::AlsUtf8Lesbar(eins)) return;
    laden(eins);
    FUZZ_PRUEFEN(!G.EtikettVorgabenUnlesbar, QStringLiteral("Gespeicherte Vorgaben unvollständig gelesen"));
    const Vorgaben w = Vorgaben::Jetzt();
    // A character that Windows-1252 cannot hold is written as "?", and comes back so.
    auto geschrieben = [](QString text) { return Dateisystem::AusAnsi(Dateisystem::NachAnsi(text)); };
    QStringList combo = v.combo;
    std::transform(combo.begin(), combo.end(), combo.begin(), geschrieben);
    std::vector<QString> namen = v.namen;
    std::transform(namen.begin(), namen.end(), namen.begin(), geschrieben);
    FUZZ_PRUEFEN(w.anzahl == v.anzahl && w.combo == combo && w.namen == namen,
                 QStringLiteral("Hin und zurück: andere Vorgaben"));
    FUZZ_PRUEFEN(EtikettVorgabenSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    FUZZ_PRUEFEN(Fuzz::Lesen(QStringLiteral("etikett.ini")) == eins,
                 QStringLiteral("Hin und zurück nicht gleich"));
}
