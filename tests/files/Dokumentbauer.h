/*
 * Zeilen turns the fields of Dokumentbauer into the lines of a document file. The order is header,
 * frame count and frames, then the sections Schrift, Bild, Linie and RTF with their counts. The 27
 * sheet lines follow when F is above 700, then an optional records block, then the end line -1.
 * Above 799, F gives each frame and image one more line and each record 30 fields instead of 20.
 * ZeilenSchreiben writes such a list through Dateisystem::NachAnsi with CR LF, and DateiLesen
 * reads the raw bytes back. Dokumentstand::Jetzt snapshots G so a test can check that a refused
 * load changed nothing.
 */
#pragma once
// Builds document files line by line in any format number, for the reader tests, and takes a
// snapshot of everything a document load may change.

#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <QFile>
#include <QStringList>
#include <functional>
#include <map>
#include <ostream>

struct Dokumentbauer {
    double F = 800;
    QString Edition = QStringLiteral("DE Vodezazedozi");
    QString Typ = QStringLiteral("1");
    QString Marke = QStringLiteral("Reserve");
    int Texte = 30;
    int RTF = 1;
    int Bilder = 0;
    int Linien = 0;
    int Rahmen = -1;      // -1: one frame per element (texts, RTF, images, lines in this order)
    int Datensaetze = -1; // -1: no records block; the end line follows the sheet
    // Lines given here replace the default single line Text i.
    std::map<int, QStringList> Textzeilen; // text i spread over these lines
    std::map<int, QString> Schriftarten;
    // Change the lines of frame or text record i before they are added.
    std::function<void(int, QStringList&)> Rahmenanpassung;
    std::function<void(int, QStringList&)> Textanpassung;
    // Written only when F is above 700.
    QStringList Bogen = {"bild.jpg", "3",  "80", "0",  "255", "16777215", "65280", "2",   "1",
                         "maske",    "7",  "0",  "25", "30",  "3",        "8",     "700", "370",
                         "11",       "12", "13", "14", "15",  "16",       "0",     "-1",  "0"};

    bool lang() const { return F > 799; }
    // The defaults give 30 + 1 = 31 frames; Rahmen >= 0 overrides the frame count without changing
    // the sections that follow.
    int rahmenzahl() const { return Rahmen >= 0 ? Rahmen : Texte + RTF + Bilder + Linien; }

    QStringList Zeilen() const {
        QStringList z = {"QX Datenfile", Edition,   LocaleZahlText(F), Typ,       Marke,
                         "Reserve",      "Reserve", "Reserve",         "Reserve", "Rahmen"};
        const int n = rahmenzahl();
        z << QString::number(n);
        for (int i = 1; i <= n; ++i) {
            QString typ = "Schrift";
            int nummer = i;
            // Frames past the texts keep counting on. With Texte 30, RTF 1, Bilder 2 and Linien 1,
            // frame 31 is RTF 1, frames 32 and 33 are Bild 1 and 2, and frame 34 is Linie 1.
            if (i > Texte) {
                int k = i - Texte;
                if (k <= RTF)
                    typ = "RTF", nummer = k;
                else if ((k -= RTF) <= Bilder)
                    typ = "Bild", nummer = k;
                else
                    typ = "Linie", nummer = k - Bilder;
            }
            // Ten lines per frame: width 500, height 200, element number and type, then X = 10i, Y
            // = 20i and z = i.
            QStringList r{"500",
                          "200",
                          QString::number(nummer),
                          typ,
                          "-1",
                          "0",
                          "0",
                          QString::number(10 * i),
                          QString::number(20 * i),
                          QString::number(i)};
            // Format numbers above 799 add an eleventh line.
            if (lang()) r << "0";
            if (Rahmenanpassung) Rahmenanpassung(i, r);
            z << r;
        }
        z << "Schrift" << QString::number(Texte);
        for (int i = 1; i <= Texte; ++i) {
            // A text record is 20 lines with the font name as the tenth, then the text's own
            // lines, then six more ending in i and -1, which makes 27 lines for a one-line text.
            QStringList t{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
            t << (Schriftarten.count(i) ? Schriftarten.at(i) : QStringLiteral("Arial")) << "10"
              << "0"
              << "0"
              << "45"
              << "12632256"
              << "0"
              << "0"
              << "0"
              << "0"
              << "0";
            if (Textzeilen.count(i))
                t << Textzeilen.at(i);
            else
                t << QStringLiteral("Text %1").arg(i);
            t << "0"
              << "0"
              << "0"
              << "0" << QString::number(i) << "-1";
            if (Textanpassung) Textanpassung(i, t);
            z << t;
        }
        z << "Bild" << QString::number(Bilder);
        for (int i = 1; i <= Bilder; ++i) {
            z << "0"
              << "0"
              << "0"
              << "0"
              << "0"
              << "0" << QStringLiteral("C:\\bild%1.jpg").arg(i) << "C:\\"
              << QStringLiteral("bild%1.jpg").arg(i) << "C:\\"
              << "0"
              << "0"
              << "0"
              << "0"
              << "0"
              << "0";
            if (lang()) z << "0";
        }
        z << "Linie" << QString::number(Linien);
        for (int i = 1; i <= Linien; ++i)
            z << "0"
              << "0"
              << "16777215"
              << "0"
              << "5"
              << "-1"
              << "0"
              << "45"
              << "12632256"
              << "0"
              << "0"
              << "0"
              << "0"
              << "1"
              << "0"
              << "0"
              << "0";
        z << "RTF" << QString::number(RTF);
        for (int i = 1; i <= RTF; ++i)
            z << QStringLiteral("RTF%1.rtf").arg(i);
        // The 27 sheet lines follow the RTF names only above format 700.
        if (F > 700) z << Bogen;
        if (Datensaetze >= 0) {
            z << QString::number(Datensaetze);
            // Each field reads r.f, e.g. 3.20 for field 20 of record 3 when records have 20
            // fields.
            const int felder = lang() ? 30 : 20;
            for (int r = 1; r <= Datensaetze; ++r)
                for (int f = 1; f <= felder; ++f)
                    z << QStringLiteral("%1.%2").arg(r).arg(f);
        }
        z << "-1";
        return z;
    }
};

inline void DateiSchreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

inline void ZeilenSchreiben(const QString& pfad, const QStringList& zeilen) {
    // Every line, the last one included, ends in CR LF.
    DateiSchreiben(pfad, Dateisystem::NachAnsi(zeilen.join("\r\n") + "\r\n"));
}

inline QByteArray DateiLesen(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    // Returns raw bytes without decoding, so tests can compare files byte for byte.
    return f.readAll();
}

// Everything of the shared state that loading a document may change.
struct Dokumentstand {
    std::vector<ClassRahmen> Rahmenliste;
    std::vector<ClassSchrift> Schriftliste;
    std::vector<ClassBild> Bildliste;
    std::vector<ClassLinie> Linienliste;
    std::vector<QString> RTFListe;
    // The 15 counters in the order Jetzt lists them, gathered into one vector so that == covers
    // them all in one member.
    std::vector<double> Zahlen;
    ClassEtikett Etikett;
    Tabelle<Wert> Datentabelle;
    std::array<QString, 31> Text1;
    QString TextData, TextBild;
    std::array<double, 8> CommandTypFarbe;
    bool Toolbar5Monatsbild;

    // Copies each listed part of G by value at the moment of the call.
    static Dokumentstand Jetzt() {
        return {G.Rahmenliste,
                G.Schriftliste,
                G.Bildliste,
                G.Linienliste,
                G.RTFListe,
                {G.AnzahlRahmen, G.AktRahmen, G.Vorlagenrahmen, G.AnzahlSchrift, G.AktSchrift, G.AnzahlBild,
                 G.AktBild, G.AnzahlLinie, G.AktLinie, G.AnzahlRTF, G.AktRTF, G.Datensatzanzahl,
                 G.AktuellerDatensatz, G.Zedazorityp, G.Seitenzahl},
                G.Etikett,
                G.Datentabelle,
                G.Text1,
                G.TextData,
                G.TextBild,
                G.CommandTypFarbe,
                G.Toolbar5Monatsbild};
    }
    // Compares member by member in declaration order, which requires == on each member type.
    bool operator==(const Dokumentstand&) const = default;
};

// A fresh start-up state of one edition ("" for none).
inline void EditionStarten(const QString& programmname) {
    // Resets the state and sets start values before setting G.Programmname, then runs
    // EditionWaehlen with that name in place.
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Programmname = programmname;
    EditionWaehlen();
}

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* o) {
    *o << '"' << s.toStdString() << '"';
}
