// The layout reader: a layout file applied to the start document of an edition.

#include "Fuzzumgebung.h"

#include "files/Dokumentbauer.h"
#include "files/modDaten.h"
#include "render/ModDTP.h"

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    // The edition and the name (one of the five program layouts, which set some sizes themselves,
    // or a layout of another name) chosen by the size, so that every input is applied once.
    const char* edition = Fuzz::Editionen[groesse % std::size(Fuzz::Editionen)];
    const size_t n = groesse / std::size(Fuzz::Editionen) % 6;
    const QString name = n < 5 ? QStringLiteral("Layout%1.lay").arg(n + 1) : QStringLiteral("eigen.lay");
    Fuzz::Neustart(QString::fromUtf8(edition));
    SeiteZeichnen();
    G.Zeichensperre = 0;
    Fuzz::Schreiben(name, daten, groesse);
    const Dokumentstand vorher = Dokumentstand::Jetzt();
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    G.LadeDatei = Fuzz::Pfad(name);
    LayoutLaden();
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));
    FUZZ_PRUEFEN(G.LadeDatei.isEmpty(), QStringLiteral("LadeDatei bleibt gesetzt"));
    const Dokumentstand nachher = Dokumentstand::Jetzt();
    bool abgewiesen = false;
    for (const Meldung& m : Fuzz::Meldungen().meldungen)
        abgewiesen = abgewiesen || m.text == QLatin1String("Falsches Datenformat");
    if (abgewiesen) {
        FUZZ_PRUEFEN(nachher == vorher, QStringLiteral("Abgewiesenes Layout hat das Dokument verändert"));
        return;
    }
    // A layout moves and sizes what is there; it adds and removes nothing.
    FUZZ_PRUEFEN(nachher.Rahmenliste.size() == vorher.Rahmenliste.size() &&
                     nachher.Schriftliste.size() == vorher.Schriftliste.size() &&
                     nachher.Zahlen == vorher.Zahlen && nachher.Bildliste == vorher.Bildliste &&
                     nachher.Linienliste == vorher.Linienliste && nachher.RTFListe == vorher.RTFListe &&
                     nachher.Datentabelle == vorher.Datentabelle,
                 QStringLiteral("Layout hat mehr als Lage und Größe verändert"));
    for (size_t i = 1; i < nachher.Schriftliste.size(); ++i)
        FUZZ_PRUEFEN(nachher.Schriftliste[i].Textstring == vorher.Schriftliste[i].Textstring,
                     QStringLiteral("Layout hat Text %1 verändert").arg(i));
}
