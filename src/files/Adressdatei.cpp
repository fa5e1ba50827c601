#include "files/Adressdatei.h"

#include "files/Dokumentformat.h"
#include "files/Ersatzdatei.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace {

const QString Kennung = QStringLiteral("QX Datenbank");
const QString Name = QStringLiteral("daten.dat");

// Reads an address table file; the table changes only when all of it was right.
bool datenbankLesen(const QString& pfad, QString* grund) {
    auto abweisen = [&](const QString& g) {
        *grund = g;
        return false;
    };
    Textleser leser;
    if (!leser.Oeffnen(pfad, grund)) return false;
    leser.ZeilengrenzeSetzen(Dokumentzeilengrenze);
    // A file that does not start with the tag is refused before the rest of it is read.
    QStringList kopf{leser.ReadLine()};
    if (kopf[0] != Kennung) return abweisen(QStringLiteral("falsche Kennung"));
    while (kopf.size() < 5 && !leser.AtEndOfStream())
        kopf << leser.ReadLine();

    Zeilenleser l(kopf, 1);
    l.Zeile(); // edition name
    // Files of versions before 8 hold 20 fields per record.
    const int felder = FuehrendeZahl(l.Zeile()) >= 8 ? 30 : 20;
    l.Zeile(); // "20", whatever the field count
    qsizetype nr = l.Pos();
    const double anzahl = l.Double();
    if (!l.Ok()) return abweisen(l.Fehler());
    if (anzahl < 0 || anzahl != std::floor(anzahl))
        return abweisen(QStringLiteral("unmögliche Anzahl der Datensätze (Zeile %1)").arg(nr + 1));
    // Every field takes one line end at least: a count the rest of the file has no room for is
    // refused before the table is made.
    if (anzahl * felder > double(leser.RestBytes())) return abweisen(QStringLiteral("Datei endet vorzeitig"));

    // The records go into the table as they are read, never all lines at once beside it. A table
    // always has one counted record at least: the data fields show it, and what is typed into them
    // is saved at the end instead of going into a record that no count includes.
    const int saetze = int(anzahl);
    Tabelle<Wert> tabelle(30, std::max(saetze, 1));
    for (int r = 1; r <= saetze; ++r) {
        for (int f = 1; f <= felder; ++f) {
            if (leser.AtEndOfStream()) return abweisen(QStringLiteral("Datei endet vorzeitig"));
            tabelle(f, r) = Wert(leser.ReadLine());
        }
    }
    if (const qsizetype zeile = leser.ZuLangeZeile())
        return abweisen(QStringLiteral("Zeile zu lang (Zeile %1)").arg(zeile));
    G.Datentabelle = std::move(tabelle);
    G.Datensatzanzahl = std::max(anzahl, 1.0);
    return true;
}

} // namespace

QString Datenbankdatei() {
    return Endziel(Name);
}

void DatenbankLaden() {
    const Startlesung l = BeimStartLesen(Name, &datenbankLesen);
    UebergangenenErsatzMelden(Name, l, QStringLiteral("die Adressen"));
    if (l.grund.isEmpty()) return;
    G.DatenbankUnlesbar = true;
    Dienste::Meldung().MsgBox(
        QStringLiteral("Die Adressdatei daten.dat kann nicht gelesen werden (%1).\n").arg(l.grund) +
            Ersatzhinweis(Name, l, QStringLiteral("die Adressen")),
        Nachrichten::NurOk, QStringLiteral("Warnung!"));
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
