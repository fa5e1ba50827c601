#pragma once
// The characters a save could not keep. Text files are Windows-1252; a character outside it
// (Polish, Czech, ...) is written as "?". While an object of this class lives, every text file
// written through the file service adds such characters here, so that the command that saved can
// tell the user once which characters the file cannot hold.

#include <QString>
#include <QStringList>

class Ersatzzeichen {
public:
    Ersatzzeichen();
    ~Ersatzzeichen();
    Ersatzzeichen(const Ersatzzeichen&) = delete;
    Ersatzzeichen& operator=(const Ersatzzeichen&) = delete;

    QString Zeichen() const { return m_zeichen; }     // each once, in the order first met
    QStringList Dateien() const { return m_dateien; } // the files they were lost in
    // The note for the user; empty when nothing was lost.
    QString Hinweis() const;

    // A text file `datei` was written with `zeichen` as "?" (the text writer calls this).
    static void Melden(const QString& datei, const QString& zeichen);

private:
    Ersatzzeichen* m_aussen;
    QString m_zeichen;
    QStringList m_dateien;
};
