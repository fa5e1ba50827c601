#include "files/Adressdatei.h"

#include "files/Dokumentformat.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace {

const QString Kennung = QStringLiteral("QX Datenbank");

void unlesbar(const QString& grund) {
    G.DatenbankUnlesbar = true;
    Dienste::Meldung().MsgBox(QStringLiteral("Die Adressdatei daten.dat kann nicht gelesen werden (%1).\n"
                                             "Sie bleibt unverändert; die Adressen werden beim Beenden in "
                                             "daten_neu.dat gespeichert.")
                                  .arg(grund),
                              Nachrichten::NurOk, QStringLiteral("Warnung!"));
}

} // namespace

QString Datenbankdatei() {
    return G.DatenbankUnlesbar ? QStringLiteral("daten_neu.dat") : QStringLiteral("daten.dat");
}

void DatenbankLaden() {
    const QString pfad = G.Programmordner + QStringLiteral("daten.dat");
    if (!Dateisystem::FileExists(pfad)) return;
    Textleser leser;
    QString fehler;
    if (!leser.Oeffnen(pfad, &fehler)) return unlesbar(fehler);
    leser.ZeilengrenzeSetzen(Dokumentzeilengrenze);
    // A file that does not start with the tag is refused before the rest of it is read.
    QStringList kopf{leser.ReadLine()};
    if (kopf[0] != Kennung) return unlesbar(QStringLiteral("falsche Kennung"));
    while (kopf.size() < 5 && !leser.AtEndOfStream())
        kopf << leser.ReadLine();

    Zeilenleser l(kopf, 1);
    l.Zeile(); // edition name
    // Files of versions before 8 hold 20 fields per record.
    const int felder = FuehrendeZahl(l.Zeile()) >= 8 ? 30 : 20;
    l.Zeile(); // "20", whatever the field count
    qsizetype nr = l.Pos();
    const double anzahl = l.Double();
    if (!l.Ok()) return unlesbar(l.Fehler());
    if (anzahl < 0 || anzahl != std::floor(anzahl))
        return unlesbar(QStringLiteral("unmögliche Anzahl der Datensätze (Zeile %1)").arg(nr + 1));
    // Every field takes one line end at least: a count the rest of the file has no room for is
    // refused before the table is made.
    if (anzahl * felder > double(leser.RestBytes())) return unlesbar(QStringLiteral("Datei endet vorzeitig"));

    // The records go into the table as they are read, never all lines at once beside it. A table
    // always has one counted record at least: the data fields show it, and what is typed into them
    // is saved at the end instead of going into a record that no count includes.
    const int saetze = int(anzahl);
    Tabelle<Wert> tabelle(30, std::max(saetze, 1));
    for (int r = 1; r <= saetze; ++r) {
        for (int f = 1; f <= felder; ++f) {
            if (leser.AtEndOfStream()) return unlesbar(QStringLiteral("Datei endet vorzeitig"));
            tabelle(f, r) = Wert(leser.ReadLine());
        }
    }
    if (const qsizetype zeile = leser.ZuLangeZeile())
        return unlesbar(QStringLiteral("Zeile zu lang (Zeile %1)").arg(zeile));
    G.Datentabelle = std::move(tabelle);
    G.Datensatzanzahl = std::max(anzahl, 1.0);
}

bool DatenbankSpeichern(QString* fehler) {
    Textschreiber s;
    if (!s.Erstellen(G.Programmordner + Datenbankdatei(), fehler)) return false;
    s.WriteLine(Kennung);
    s.WriteLine(G.Programmname);
    s.WriteLine(G.Programmversion);
    s.WriteLine(QStringLiteral("20"));
    s.WriteLine(LocaleZahlText(G.Datensatzanzahl));
    DatensaetzeSchreiben(s, G.Datentabelle, int(std::clamp(G.Datensatzanzahl, 0.0, double(INT32_MAX))));
    s.WriteLine(QStringLiteral("-1"));
    return s.Close(fehler);
}
