// The address table reader: daten.dat in the program folder of the card edition.

#include "Fuzzumgebung.h"

#include "files/modDaten.h"

#include <cmath>

namespace {

void laden(const QByteArray& datei) {
    Fuzz::Neustart(QStringLiteral("DE Vodezazedozi"));
    Fuzz::Schreiben(QStringLiteral("daten.dat"), datei);
    DatenbankLaden();
}

} // namespace

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    Fuzz::Neustart(QStringLiteral("DE Vodezazedozi"));
    Fuzz::Schreiben(QStringLiteral("daten.dat"), daten, groesse);
    const Tabelle<Wert> tabelle = G.Datentabelle;
    const double anzahl = G.Datensatzanzahl;
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    DatenbankLaden();
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));
    if (G.DatenbankUnlesbar) {
        FUZZ_PRUEFEN(G.Datentabelle == tabelle && G.Datensatzanzahl == anzahl,
                     QStringLiteral("Abgewiesene Adressdatei hat die Tabelle verändert"));
        FUZZ_PRUEFEN(Fuzz::Meldungen().meldungen.size() == 1, QStringLiteral("Nicht genau eine Meldung"));
        FUZZ_PRUEFEN(Datenbankdatei() != QLatin1String("daten.dat"),
                     QStringLiteral("Unlesbare Datei würde überschrieben"));
        return;
    }
    FUZZ_PRUEFEN(Fuzz::Meldungen().meldungen.empty(), QStringLiteral("Meldung ohne Abweisung"));
    FUZZ_PRUEFEN(G.Datensatzanzahl >= 0 && G.Datensatzanzahl == std::floor(G.Datensatzanzahl) &&
                     G.Datensatzanzahl <= G.Datentabelle.Obergrenze2() &&
                     G.Datentabelle.Obergrenze1() == 30 && G.Datentabelle.Obergrenze2() >= 1,
                 QStringLiteral("%1 Datensätze in einer Tabelle %2 × %3")
                     .arg(G.Datensatzanzahl)
                     .arg(G.Datentabelle.Obergrenze1())
                     .arg(G.Datentabelle.Obergrenze2()));

    // Saved at program end and read at the next start, the table is the same.
    QString fehler;
    FUZZ_PRUEFEN(DatenbankSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    const QByteArray eins = Fuzz::Lesen(QStringLiteral("daten.dat"));
    if (Fuzz::AlsUtf8Lesbar(eins)) return;
    laden(eins);
    FUZZ_PRUEFEN(!G.DatenbankUnlesbar, QStringLiteral("Gespeicherte Adressdatei abgewiesen"));
    FUZZ_PRUEFEN(DatenbankSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    FUZZ_PRUEFEN(Fuzz::Lesen(QStringLiteral("daten.dat")) == eins,
                 QStringLiteral("Hin und zurück nicht gleich"));
}
