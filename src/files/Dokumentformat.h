#pragma once
// Reading the document format ("QX Datenfile") into a staging copy. The whole file is parsed and
// checked before anything in memory changes; the document and layout readers then apply it.

#include "model/ClassBild.h"
#include "model/ClassEtikett.h"
#include "model/ClassLinie.h"
#include "model/ClassRahmen.h"
#include "model/ClassSchrift.h"
#include "model/Tabelle.h"
#include "model/Wert.h"
#include "model/Zahlen.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

inline const QString Dokumentkennung = QStringLiteral("QX Datenfile");

// No line of a document or of the address table comes near this many characters (a line holds one
// value, a line of a text or one address field); a longer one is damage, and the reader passes over
// it without reading it into memory.
constexpr qsizetype Dokumentzeilengrenze = 1024 * 1024;

// The longest font name a document may name. Font family names run to a few dozen characters
// (Windows keeps 31); 255 leaves room for any name with its style words and is the longest file
// name most file systems allow, so no font file is named longer.
constexpr qsizetype Schriftnamengrenze = 255;

// The strict conversions of the format. A number is read in the user's notation and, when that
// fails, with a decimal comma: files written under a German locale (by this program or an older
// version) carry "10,5" wherever a fraction is stored, and they are read as the number they mean
// under every locale.
template <class F> auto DokumentUmwandeln(F umwandeln, QStringView text) {
    auto u = umwandeln(text, AktuellesZahlenformat());
    if (!u.ok() && text.contains(u',')) {
        Zahlenformat komma = AktuellesZahlenformat();
        komma.Dezimal = u',';
        auto k = umwandeln(text, komma);
        if (k.ok()) return k;
    }
    return u;
}
Umwandlung<double> DokumentZahl(QStringView text);

// A cursor over the lines of a file with the conversions of the format. The first failure (end
// of the file, a line that does not convert) is kept; later reads return defaults.
class Zeilenleser {
public:
    explicit Zeilenleser(const QStringList& zeilen, qsizetype pos = 0) : m_z(zeilen), m_pos(pos) {}

    QString Zeile();
    double Double();
    float Single();
    int16_t Integer();
    int32_t Long();
    int16_t Flag();
    // A count of entries of at least `zeilenJeEintrag` lines each: a whole number from 0 to 32767
    // for which the rest of the file still has room.
    int Anzahl(qsizetype zeilenJeEintrag);

    bool Ok() const { return m_ok; }
    const QString& Fehler() const { return m_fehler; }
    void FehlerBei(qsizetype zeilenindex, const QString& art);
    qsizetype Pos() const { return m_pos; }
    qsizetype Rest() const { return m_z.size() - m_pos; }

private:
    template <class T, class F> T streng(F umwandeln);

    const QStringList& m_z;
    qsizetype m_pos;
    bool m_ok = true;
    QString m_fehler;
};

// The records as the document and the address table store them, record by record, each with its
// fields 1 to 30, one line each; no cell's text is copied on the way.
template <class Schreiber> void DatensaetzeSchreiben(Schreiber& s, const Tabelle<Wert>& tabelle, int saetze) {
    for (int r = 1; r <= saetze; ++r) {
        for (int f = 1; f <= 30; ++f) {
            if (tabelle.Gueltig(f, r))
                tabelle(f, r).MitText([&s](auto text) { s.WriteLine(text); });
            else
                s.WriteLine(QLatin1StringView());
        }
    }
}

// What a document file holds, as read (lists indexed from 1, slot 0 unused).
struct Dokumentinhalt {
    double Format = 0;      // F, line 3
    double Kalendertyp = 0; // line 4 by the leading-number rule
    QString Marke;          // line 5; "Vorlage" marks a template
    std::vector<ClassRahmen> Rahmen;
    std::vector<ClassSchrift> Schriften; // Height, widht and X as written (not yet rounded down)
    std::vector<QString> TopZeilen;      // each text's Top line as written
    std::vector<ClassBild> Bilder;
    std::vector<ClassLinie> Linien;
    std::vector<QString> RTF;
    bool MitBogen = false; // the 27 sheet lines (F above 700)
    ClassEtikett Bogen;
    bool MitDatensaetzen = false; // a records block was read
    qsizetype Datensatzzeile = -1; // the index of its count line
    bool AlteLesart = false;       // the texts were read as the legacy reader read them
    double Datensatzanzahl = 0;   // at least 1: one empty record for a count line "0" or "-1"
    Tabelle<Wert> Datentabelle;   // fields 0 to 30, records 0 to at least 1
};

// The records block follows in the label edition, and in the business-card edition from format
// 704 on unless the file is a template.
struct Leseart {
    bool Visitenkarten = false;
    bool Etiketten = false;
};

// Parses a whole document file. False with the reason (and its line) when the tag is wrong, the
// file ends early, a number does not convert or a count is impossible.
bool DokumentLesen(const QStringList& zeilen, const Leseart& art, Dokumentinhalt& d, QString* grund);

// The text section from `pos` on: `anzahl` text records, each with a text that may span several
// lines. The legacy reader ended a text at the first following line that is "0" or starts with a
// number other than 0 (the Top line), so a text line such as "12345 Berlin" shifted the rest of the
// file. First the reading as this program writes is searched: every record as the writer writes
// it and the section names in place; when several fit, the one whose texts end first. The search
// is exact and takes time in proportion to the (text, line) pairs it reaches: a file with such a
// reading always finds it. A file that cannot be read that way is read as the legacy reader did.
// `rest`(position, strict) reads what follows the last text. `alteLesart` is set when the legacy
// reading was tried.
bool TexteLesen(const QStringList& zeilen, qsizetype pos, int anzahl, std::vector<ClassSchrift>& texte,
                std::vector<QString>& topZeilen, const std::function<bool(qsizetype, bool)>& rest,
                QString* grund, bool* alteLesart = nullptr);
