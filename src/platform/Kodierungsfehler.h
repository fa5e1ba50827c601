#pragma once
// The lines of UTF-8 files that were not all UTF-8. Such a line is read with its stray bytes as
// Windows-1252 characters (Dateisystem::AusUtf8), which is right for lines pasted from a
// Windows-1252 file and shows a damaged place as an odd character; the user is told which lines
// to look at. While an object of this class lives, every text file read through the file service
// adds such lines here, so that the command that read can say so once.

#include <QString>
#include <vector>

class Kodierungsfehler {
public:
    Kodierungsfehler();
    ~Kodierungsfehler();
    Kodierungsfehler(const Kodierungsfehler&) = delete;
    Kodierungsfehler& operator=(const Kodierungsfehler&) = delete;

    // The note for the user, a paragraph per file; empty when every line was UTF-8.
    QString Hinweis() const;

    // Line `zeile` (from 1) of `datei` was not all UTF-8 (the text reader calls this).
    static void Melden(const QString& datei, qint64 zeile);

    // The paragraph for one file: its first lines (`zeilen`) named, the others of `anzahl` counted.
    static QString Absatz(const QString& datei, const std::vector<qint64>& zeilen, qint64 anzahl);

    // Lines named in a paragraph; the others are counted.
    static constexpr size_t Genannt = 10;

private:
    struct Datei {
        QString name;
        std::vector<qint64> zeilen; // the first ones, as many as are named
        qint64 anzahl = 0;
        qint64 letzte = 0; // the last line told
    };
    Kodierungsfehler* m_aussen;
    std::vector<Datei> m_dateien;
};
