// The document reader: a file opened by name in every edition, with the staging, the checks and
// the draw of the loaded page that the load ends with.

#include "Fuzzumgebung.h"

#include "files/Dokumentbauer.h"
#include "files/modDaten.h"
#include "render/ModDTP.h"

#include <cmath>

namespace {

// Counts stay whole, within the lists, and every frame shows an element that exists.
void grenzenPruefen() {
    auto passt = [](double anzahl, size_t laenge) {
        return anzahl >= 0 && anzahl == std::floor(anzahl) && anzahl <= 32768 && anzahl <= double(laenge) - 1;
    };
    FUZZ_PRUEFEN(passt(G.AnzahlRahmen, G.Rahmenliste.size()), QStringLiteral("Rahmenzahl"));
    FUZZ_PRUEFEN(passt(G.AnzahlSchrift, G.Schriftliste.size()), QStringLiteral("Textzahl"));
    FUZZ_PRUEFEN(passt(G.AnzahlBild, G.Bildliste.size()), QStringLiteral("Bildzahl"));
    FUZZ_PRUEFEN(passt(G.AnzahlLinie, G.Linienliste.size()), QStringLiteral("Linienzahl"));
    FUZZ_PRUEFEN(passt(G.AnzahlRTF, G.RTFListe.size()), QStringLiteral("RTF-Zahl"));
    FUZZ_PRUEFEN(G.Datensatzanzahl >= 0 && G.Datensatzanzahl <= G.Datentabelle.Obergrenze2(),
                 QStringLiteral("Datensätze %1 in einer Tabelle bis %2")
                     .arg(G.Datensatzanzahl)
                     .arg(G.Datentabelle.Obergrenze2()));
    FUZZ_PRUEFEN(G.Datentabelle.Obergrenze1() >= 30, QStringLiteral("Datenfelder"));
    FUZZ_PRUEFEN(G.Zedazorityp >= 0 && G.Zedazorityp <= 7,
                 QStringLiteral("Kalendertyp %1").arg(G.Zedazorityp));
    for (int i = 1; i <= int(G.AnzahlRahmen); ++i) {
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        auto n = r.Objektnummer.AlsZahl();
        double anzahl = -1;
        if (r.Objekttyp == QLatin1String("Schrift"))
            anzahl = G.AnzahlSchrift;
        else if (r.Objekttyp == QLatin1String("Bild"))
            anzahl = G.AnzahlBild;
        else if (r.Objekttyp == QLatin1String("Linie"))
            anzahl = G.AnzahlLinie;
        else if (r.Objekttyp == QLatin1String("RTF"))
            anzahl = G.AnzahlRTF;
        const double nummer = n.ok() ? RundenGerade(n.Wert) : 0;
        FUZZ_PRUEFEN(nummer >= 1 && nummer <= anzahl, QStringLiteral("Rahmen %1 ohne Element").arg(i));
    }
}

// The fresh state of the edition as a pass leaves it, so that the refused load's pass changes
// nothing. `zeichnen`: the load ends with a draw of the page, as in the program.
void vorbereiten(const char* edition, bool zeichnen) {
    Fuzz::Neustart(QString::fromUtf8(edition));
    SeiteZeichnen();
    G.Zeichensperre = zeichnen ? 0 : 255;
    G.AngezeigteDatei = Fuzz::Pfad(QStringLiteral("vorher.qxd"));
}

bool laden(const QString& name) {
    G.AktuelleDatei = Fuzz::Pfad(name);
    return DateiLaden();
}

} // namespace

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    // The edition the file names in its second line, as a user opens a document of the edition
    // it was made in; a file naming none is opened in one chosen by its size.
    const char* edition = Fuzz::Editionen[groesse % std::size(Fuzz::Editionen)];
    const QByteArray kopf =
        QByteArray(reinterpret_cast<const char*>(daten), qsizetype(std::min<size_t>(groesse, 200)));
    const QList<QByteArray> zeilen = kopf.split('\n');
    for (const char* e : Fuzz::Editionen)
        if (zeilen.size() > 1 && zeilen[1].trimmed() == e && *e) edition = e;
    {
        vorbereiten(edition, true);
        Fuzz::Schreiben(QStringLiteral("dok.qxd"), daten, groesse);
        const Dokumentstand vorher = Dokumentstand::Jetzt();
        const Fuzz::Ordnerstand ordner = Fuzz::Stand();
        const bool geladen = laden(QStringLiteral("dok.qxd"));
        FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));
        if (!geladen) {
            FUZZ_PRUEFEN(Dokumentstand::Jetzt() == vorher,
                         QStringLiteral("Abgewiesene Datei hat das Dokument verändert (%1)").arg(edition));
            FUZZ_PRUEFEN(G.AktuelleDatei == Fuzz::Pfad(QStringLiteral("vorher.qxd")),
                         QStringLiteral("Abgewiesene Datei ist die aktuelle Datei"));
            FUZZ_PRUEFEN(!LetzterLadefehler().isEmpty(), QStringLiteral("Abgewiesen ohne Grund"));
            return;
        }
        grenzenPruefen();

        // Saved and loaded again, the document is the same: written once more, byte for byte.
        G.AktuelleDatei = Fuzz::Pfad(QStringLiteral("eins.qxd"));
        QString fehler;
        FUZZ_PRUEFEN(DateiSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
        const QByteArray eins = Fuzz::Lesen(QStringLiteral("eins.qxd"));
        if (Fuzz::AlsUtf8Lesbar(eins)) return;
        vorbereiten(edition, false);
        Fuzz::Schreiben(QStringLiteral("eins.qxd"), eins);
        FUZZ_PRUEFEN(
            laden(QStringLiteral("eins.qxd")),
            QStringLiteral("Gespeichertes Dokument abgewiesen (%1): %2").arg(edition, LetzterLadefehler()));
        grenzenPruefen();
        G.AktuelleDatei = Fuzz::Pfad(QStringLiteral("zwei.qxd"));
        FUZZ_PRUEFEN(DateiSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
        FUZZ_PRUEFEN(Fuzz::Lesen(QStringLiteral("zwei.qxd")) == eins,
                     QStringLiteral("Hin und zurück nicht gleich (%1)").arg(edition));
    }
}
