#pragma once
// The two kinds of file the label edition imports address records from: an address list (".txt",
// one record per line) and a label file of the program's earlier version (".eti"). Both readers
// are pure: they take the file's text and return what it holds; the import command puts it into
// the address table.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Most fields a record of either file brings (the address table's fields 1 to 20).
inline constexpr int Importfelder = 20;

// The text of a file as the readers take it: lines end at CR LF, LF or a lone CR (lists saved by
// old Mac programs); a last line without an end counts.
QStringList Importzeilen(const QString& text);

// An address list's bytes as text: UTF-8 when it starts with the UTF-8 mark or is valid UTF-8
// beyond ASCII (a list exported on this system), else Windows-1252 like the program's own files.
QString AdresslisteDekodieren(const QByteArray& bytes);

// The records of an address list: one per line, fields separated by a tab when the line holds
// one, else by ";"; a line with neither is one field. At most 20 fields per line: what follows
// the 20th separator is dropped; a separator at the end adds an empty field. The list ends at the
// first empty line or at the end of the text. No header line, no quoting.
std::vector<QStringList> AdresslisteLesen(const QStringList& zeilen);

struct Etikettdatei {
    QStringList Texte;                    // the texts 1 to 8 (lines 14 to 21), as many as the file holds
    std::vector<QStringList> Datensaetze; // 20 fields each
};

// An earlier label file: lines 1 to 13 unused, lines 14 to 21 the texts 1 to 8, lines 22 to 513
// unused, then records of 20 lines each. A record whose 20 lines are all empty ends the list; so
// does the end of the file, which may cut the last record short (its lines read so far count, the
// rest is empty; a cut record with no text is no record).
Etikettdatei EtikettdateiLesen(const QStringList& zeilen);
