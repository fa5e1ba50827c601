#include "files/Dokumentadressen.h"

#include "files/Dokumentformat.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

// Fields 1 to 30 of record r in one text; empty for a record without content. A field is one line
// of the file, so the separator cannot occur in it.
QString satz(const Tabelle<Wert>& t, int r) {
    QString s;
    bool inhalt = false;
    for (int f = 1; f <= 30; ++f) {
        const QString feld = t.Gueltig(f, r) ? t(f, r).Text() : QString();
        inhalt = inhalt || !feld.isEmpty();
        s += feld;
        s += u'\x1f';
    }
    return inhalt ? s : QString();
}

int saetze(double anzahl, const Tabelle<Wert>& t) {
    return std::clamp(int(std::floor(anzahl)), 0, t.Obergrenze2());
}

} // namespace

int VerdraengteAdressen(const QString& datei) {
    if (G.Visitenkartenmodus == 0) return 0;
    Textleser leser;
    if (!leser.Oeffnen(datei)) return 0;
    QStringList zeilen;
    while (!leser.AtEndOfStream())
        zeilen << leser.ReadLine();
    leser.Close();
    Leseart art;
    art.Visitenkarten = true;
    Dokumentinhalt d;
    if (!DokumentLesen(zeilen, art, d, nullptr) || !d.MitDatensaetzen) return 0;

    QSet<QString> imDokument;
    for (int r = 1; r <= saetze(d.Datensatzanzahl, d.Datentabelle); ++r)
        imDokument.insert(satz(d.Datentabelle, r));
    int verdraengt = 0;
    for (int r = 1; r <= saetze(G.Datensatzanzahl, G.Datentabelle); ++r) {
        const QString s = satz(G.Datentabelle, r);
        if (!s.isEmpty() && !imDokument.contains(s)) ++verdraengt;
    }
    return verdraengt;
}
