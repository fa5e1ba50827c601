#pragma once
// The two kinds of file the label edition imports address records from: an address list (".txt",
// one record per line) and a label file of the program's earlier version (".eti"). Both readers
// take the open file and return what it holds; the import command puts it into the address table.
//
// The readers go through the file line by line and keep only what they return: a file of any
// shape costs memory in proportion to the records kept: past `hoechstens` records (the address
// table's cap) the rest of the list is only counted. Lines end at CR LF, LF or a lone CR (lists saved by
// old Mac programs); a last line without an end counts.

#include <QString>
#include <QStringList>
#include <vector>

class QIODevice;

// Most fields a record of either file brings (the address table's fields 1 to 20).
inline constexpr int Importfelder = 20;

// What a file holds as text, judged over all its bytes before anything is taken from it.
struct Importtext {
    bool Text = true;  // false: NUL bytes, or bytes that neither UTF-8 nor Windows-1252 can read
    bool Utf8 = false; // UTF-8 by the rule of Dateisystem::Utf8Zaehlung, else Windows-1252
    bool Ansi = true;  // every byte has a character in Windows-1252
};

// An address list's bytes: UTF-8 when it starts with the UTF-8 mark or is UTF-8 but for a few
// damaged places (a list exported on this system), else Windows-1252 like the program's own files.
// Reads the device from its start in blocks, and leaves it there.
Importtext ImporttextPruefen(QIODevice& datei);

struct Adressliste {
    std::vector<QStringList> Datensaetze;
    bool Abgeschnitten = false; // more records followed the last one read
    qint64 Weitere = 0;         // how many: counted, not kept, up to the list's end
    // Lines (from 1) of a UTF-8 list that were not all UTF-8, read with their stray bytes as
    // Windows-1252 characters: the first ones (as many as a message names), and how many.
    std::vector<qint64> Fehlzeilen;
    qint64 Fehlzeilenzahl = 0;
    // The empty line that ended the list (from 1; 0: the file's end did), and how many lines
    // follow it up to the file's last line with text: lines the list leaves unread.
    qint64 Endzeile = 0;
    qint64 Ungelesen = 0;
};

// The records of an address list: one per line, fields separated by a tab when the line holds
// one, else by ";"; a line with neither is one field. At most 20 fields per line: what follows
// the 20th separator is dropped; a separator at the end adds an empty field. The list ends at the
// first empty line or at the end of the file; the lines after an empty one are only counted. No
// header line, no quoting. `text` from ImporttextPruefen.
Adressliste AdresslisteLesen(QIODevice& datei, const Importtext& text, int hoechstens);

struct Etikettdatei {
    qsizetype Zeilen = 0;                 // lines of the file, counted as far as 513
    QStringList Texte;                    // the texts 1 to 8 (lines 14 to 21), as many as the file holds
    std::vector<QStringList> Datensaetze; // 20 fields each
    bool Abgeschnitten = false;           // more records followed the last one read
    qint64 Weitere = 0;                   // how many: counted, not kept, up to the list's end
};

// An earlier label file (Windows-1252): lines 1 to 13 unused, lines 14 to 21 the texts 1 to 8,
// lines 22 to 513 unused, then records of 20 lines each. A record whose 20 lines are all empty ends
// the list; so does the end of the file, which may cut the last record short (its lines read so
// far count, the rest is empty; a cut record with no text is no record).
Etikettdatei EtikettdateiLesen(QIODevice& datei, int hoechstens);
