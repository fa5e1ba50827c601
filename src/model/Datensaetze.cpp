#include "model/Datensaetze.h"

#include "model/modinit.h"

#include <algorithm>

namespace {

constexpr int Felder = 30;

int Anzahl() {
    return std::max(0, int(RundenGerade(G.Datensatzanzahl)));
}

int Aktuell() {
    return int(RundenGerade(G.AktuellerDatensatz));
}

// Records 0 to `anzahl`, fields 0 to 30 at least; what stays keeps its content.
void Dimensionieren(int anzahl) {
    G.Datentabelle.Dimensionieren(std::max(Felder, G.Datentabelle.Obergrenze1()), anzahl);
    G.Datensatzanzahl = anzahl;
}

void Leeren(int satz, int bisFeld) {
    for (int f = 1; f <= bisFeld && f <= G.Datentabelle.Obergrenze1(); ++f)
        G.Datentabelle(f, satz) = Wert(QString());
}

// Every field of record `nach` takes the content of record `von`.
void Kopieren(int von, int nach) {
    for (int f = 0; f <= G.Datentabelle.Obergrenze1(); ++f)
        G.Datentabelle(f, nach) = G.Datentabelle(f, von);
}

bool HatInhalt(int satz) {
    for (int f = 1; f <= 20 && f <= G.Datentabelle.Obergrenze1(); ++f)
        if (!G.Datentabelle(f, satz).Text().isEmpty()) return true;
    return false;
}

} // namespace

namespace Datensaetze {

void MindestensEiner() {
    int n = Anzahl();
    if (n < 1 || G.Datentabelle.Obergrenze2() < n || G.Datentabelle.Obergrenze1() < Felder)
        Dimensionieren(std::max(n, 1));
    n = Anzahl();
    if (Aktuell() < 1)
        G.AktuellerDatensatz = 1;
    else if (Aktuell() > n)
        G.AktuellerDatensatz = n;
    else
        G.AktuellerDatensatz = Aktuell();
}

void Erster() {
    MindestensEiner();
    G.AktuellerDatensatz = 1;
}

void Zurueck() {
    MindestensEiner();
    if (Aktuell() > 1) G.AktuellerDatensatz = Aktuell() - 1;
}

void Letzter() {
    MindestensEiner();
    G.AktuellerDatensatz = Anzahl();
}

void Vor() {
    MindestensEiner();
    const int n = Anzahl();
    if (Aktuell() + 1 <= n) {
        G.AktuellerDatensatz = Aktuell() + 1;
        return;
    }
    // The table grows at its end by at most one empty record.
    if (HatInhalt(n)) {
        Dimensionieren(n + 1);
        Leeren(n + 1, G.Datentabelle.Obergrenze1());
        G.AktuellerDatensatz = n + 1;
    } else {
        G.AktuellerDatensatz = n;
    }
}

void Nummer(const QString& text) {
    MindestensEiner();
    const double n = RundenGerade(FuehrendeZahl(text));
    G.AktuellerDatensatz = n >= 1 && n <= Anzahl() ? n : 1;
}

void Einfuegen() {
    MindestensEiner();
    const int alt = Anzahl();
    const int akt = Aktuell();
    Dimensionieren(alt + 1);
    for (int r = alt; r >= akt; --r)
        Kopieren(r, r + 1);
    Leeren(akt, G.Datentabelle.Obergrenze1());
}

void Loeschen() {
    MindestensEiner();
    const int n = Anzahl();
    const int akt = Aktuell();
    if (n <= 1) {
        Leeren(akt, 20);
        return;
    }
    for (int r = akt; r < n; ++r)
        Kopieren(r + 1, r);
    Leeren(n, G.Datentabelle.Obergrenze1());
    Dimensionieren(n - 1);
    if (akt == n) G.AktuellerDatensatz = n - 1;
}

bool Suchen(const QString& suchtext) {
    const QString s = Grossbuchstaben(suchtext);
    if (s.isEmpty()) return false;
    MindestensEiner();
    const int n = Anzahl();
    const int akt = Aktuell();
    int k = akt;
    // Every other record once at most, whatever the current record is.
    for (int schritt = 0; schritt < n; ++schritt) {
        k = k + 1 > n ? 1 : k + 1;
        if (k == akt) return false;
        for (int f = 1; f <= 20 && f <= G.Datentabelle.Obergrenze1(); ++f) {
            const QString feld = G.Datentabelle(f, k).Text();
            if (!feld.isEmpty() && Grossbuchstaben(feld).contains(s)) {
                G.AktuellerDatensatz = k;
                return true;
            }
        }
    }
    return false;
}

QString Grossbuchstaben(const QString& text) {
    QString gross = text;
    for (QChar& c : gross)
        c = c.toUpper();
    return gross;
}

} // namespace Datensaetze
