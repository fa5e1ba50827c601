// The label edition's import of an address list (".txt") or an earlier label file (".eti") through
// the import command, from a shown record the input chooses, into a table of five records. The
// first byte chooses the kind and the record; the rest is the file. Checked against a plain reading
// of the whole file (the rules of the import), then saved as a document and read again.

#include "Fuzzumgebung.h"

#include "files/Dokumentdatei.h"
#include "files/modDaten.h"
#include "mainwindow/Dateibefehle.h"
#include "platform/Dateisystem.h"

#include <algorithm>
#include <cmath>

namespace {

QString Feld(const Tabelle<Wert>& t, int f, int r) {
    return t.Gueltig(f, r) ? t(f, r).Text() : QString();
}

// The lines of a text: CR LF, LF or a lone CR end a line; a last line without an end counts.
QStringList Zeilen(const QString& text) {
    QStringList zeilen;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r') continue;
        zeilen << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) zeilen << text.mid(start);
    return zeilen;
}

bool Binaer(const QByteArray& b, bool utf8) {
    if (b.contains('\0')) return true;
    if (utf8) return false;
    return std::any_of(b.begin(), b.end(), [](char c) {
        const uchar u = uchar(c);
        return u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D;
    });
}

// The address list read whole, by its rules.
std::vector<QStringList> Adressliste(const QByteArray& b, bool& binaer) {
    // UTF-8 but for a few stray bytes, each read as its Windows-1252 character; only the first mark
    // is the file's: a second one is a character of the first field.
    Dateisystem::Utf8Zaehlung zaehlung;
    zaehlung.Weiter(b);
    zaehlung.Ende();
    const bool utf8 = zaehlung.Utf8();
    const QString text = !utf8
                             ? Dateisystem::AusAnsi(b)
                             : Dateisystem::AusUtf8(b.startsWith("\xEF\xBB\xBF") ? QByteArrayView(b).sliced(3)
                                                                                 : QByteArrayView(b));
    binaer = Binaer(b, utf8);
    std::vector<QStringList> saetze;
    for (const QString& zeile : Zeilen(text)) {
        if (zeile.isEmpty()) break;
        const QChar trenner = zeile.contains(u'\t') ? QChar(u'\t') : QChar(u';');
        QStringList felder = zeile.split(trenner);
        if (felder.size() > 20) felder = felder.mid(0, 20);
        saetze.push_back(felder);
    }
    return saetze;
}

// An earlier label file read whole, by its rules.
std::vector<QStringList> Etikettsaetze(const QStringList& z, QStringList& texte) {
    texte = z.mid(13, 8);
    std::vector<QStringList> saetze;
    for (qsizetype anfang = 513; anfang < z.size(); anfang += 20) {
        QStringList felder;
        for (qsizetype f = 0; f < 20; ++f)
            felder << z.value(anfang + f);
        if (std::all_of(felder.begin(), felder.end(), [](const QString& s) { return s.isEmpty(); })) break;
        saetze.push_back(felder);
    }
    return saetze;
}

} // namespace

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    if (groesse < 1) return;
    const bool eti = daten[0] & 1;
    const int gezeigt = 1 + (daten[0] >> 1) % 7; // record 1 to 7: within the table and behind it
    const QByteArray datei(reinterpret_cast<const char*>(daten + 1), qsizetype(groesse - 1));

    Fuzz::Neustart(QStringLiteral("QX Etikett"));
    G.Datentabelle.Dimensionieren(30, 5);
    G.Datensatzanzahl = 5;
    for (int r = 1; r <= 5; ++r)
        for (int f = 1; f <= 30; ++f)
            G.Datentabelle(f, r) = Wert(QStringLiteral("alt%1.%2").arg(r).arg(f));
    G.AktuellerDatensatz = gezeigt;
    const Tabelle<Wert> vorher = G.Datentabelle;
    QStringList textevorher;
    for (int i = 1; i <= 8; ++i)
        textevorher << G.Schriftliste[size_t(i)].Textstring;

    const QString name = eti ? QStringLiteral("alt.eti") : QStringLiteral("liste.txt");
    Fuzz::Schreiben(name, datei);
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    // The question before records with addresses are replaced: the import goes on.
    Fuzz::Meldungen().antwort = Nachrichten::Ja;
    const bool gelesen = AdressenImportieren(Fuzz::Pfad(name));
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Import hat eine Datei geschrieben"));

    bool binaer = false;
    std::vector<QStringList> erwartet;
    QStringList texte;
    if (eti) {
        const QStringList z = Zeilen(Dateisystem::AusAnsi(datei));
        binaer = Binaer(datei, false);
        erwartet = Etikettsaetze(z, texte);
        FUZZ_PRUEFEN(gelesen == (!binaer && z.size() >= 21),
                     QStringLiteral("Import %1 bei %2 Zeilen").arg(gelesen).arg(z.size()));
    } else {
        erwartet = Adressliste(datei, binaer);
        FUZZ_PRUEFEN(gelesen == !binaer, QStringLiteral("Import %1, Binärdatei %2").arg(gelesen).arg(binaer));
    }
    if (!gelesen) {
        FUZZ_PRUEFEN(G.Datentabelle == vorher && G.Datensatzanzahl == 5 && G.AktuellerDatensatz == gezeigt,
                     QStringLiteral("Abgewiesener Import hat die Adressen geändert"));
        FUZZ_PRUEFEN(Fuzz::Meldungen().meldungen.size() == 1, QStringLiteral("Abweisung ohne Meldung"));
        return;
    }
    FUZZ_PRUEFEN(G.AktuellerDatensatz == 1, QStringLiteral("Nach dem Import nicht Datensatz 1"));
    const int anzahl = int(G.Datensatzanzahl);
    FUZZ_PRUEFEN(anzahl == G.Datentabelle.Obergrenze2() && G.Datentabelle.Obergrenze1() == 30,
                 QStringLiteral("Tabelle %1 × %2 bei %3 Datensätzen")
                     .arg(G.Datentabelle.Obergrenze1())
                     .arg(G.Datentabelle.Obergrenze2())
                     .arg(anzahl));
    // The records of the file, from the first one written on; fields 21 to 30 of them empty.
    const int erster = eti ? 1 : gezeigt;
    for (size_t k = 0; k < erwartet.size(); ++k) {
        const int r = erster + int(k);
        for (int f = 1; f <= 30; ++f) {
            const QString soll = f <= erwartet[k].size() ? erwartet[k][f - 1] : QString();
            FUZZ_PRUEFEN(Feld(G.Datentabelle, f, r) == soll,
                         QStringLiteral("Datensatz %1 Feld %2: „%3“ statt „%4“")
                             .arg(r)
                             .arg(f)
                             .arg(Feld(G.Datentabelle, f, r), soll));
        }
    }
    if (eti) {
        for (int i = 1; i <= 8; ++i)
            FUZZ_PRUEFEN(G.Schriftliste[size_t(i)].Textstring ==
                             (i <= texte.size() ? texte[i - 1] : textevorher[i - 1]),
                         QStringLiteral("Text %1").arg(i));
        // No record: the addresses stay; else the records and one empty record after them.
        if (erwartet.empty())
            FUZZ_PRUEFEN(G.Datentabelle == vorher && anzahl == 5,
                         QStringLiteral("Adressen ohne Datensatz geändert"));
        else
            FUZZ_PRUEFEN(anzahl == int(erwartet.size()) + 1, QStringLiteral("%1 Datensätze").arg(anzahl));
    } else {
        // The records before the first one written, and those behind the list, stay.
        for (int r = 1; r <= 5; ++r) {
            if (r >= erster && r < erster + int(erwartet.size())) continue;
            for (int f = 1; f <= 30; ++f)
                FUZZ_PRUEFEN(Feld(G.Datentabelle, f, r) == Feld(vorher, f, r),
                             QStringLiteral("Alter Datensatz %1 geändert").arg(r));
        }
        FUZZ_PRUEFEN(anzahl == std::max(5, erwartet.empty() ? 5 : erster + int(erwartet.size())),
                     QStringLiteral("%1 Datensätze").arg(anzahl));
    }

    // Saved with the document and read again, the addresses are the same (a character that
    // Windows-1252 cannot hold comes back as "?").
    const Tabelle<Wert> importiert = G.Datentabelle;
    G.AktuelleDatei = Fuzz::Pfad(QStringLiteral("etiketten.qxe"));
    QString fehler;
    FUZZ_PRUEFEN(DateiSpeichern(&fehler), QStringLiteral("Speichern: ") + fehler);
    if (Fuzz::AlsUtf8Lesbar(Fuzz::Lesen(QStringLiteral("etiketten.qxe")))) return;
    G.LadeDatei.clear();
    FUZZ_PRUEFEN(DateiLaden(), QStringLiteral("Gespeicherte Adressen nicht lesbar: ") + LetzterLadefehler());
    FUZZ_PRUEFEN(int(G.Datensatzanzahl) == anzahl,
                 QStringLiteral("Nach dem Laden %1 Datensätze").arg(G.Datensatzanzahl));
    for (int r = 1; r <= anzahl; ++r)
        for (int f = 1; f <= 30; ++f) {
            const QString soll = Dateisystem::AusAnsi(Dateisystem::NachAnsi(Feld(importiert, f, r)));
            FUZZ_PRUEFEN(Feld(G.Datentabelle, f, r) == soll,
                         QStringLiteral("Nach dem Laden Datensatz %1 Feld %2").arg(r).arg(f));
        }
}
