#pragma once
// What stays the same for the length of a drawing pass — a screen pass, or a print run over all
// its pages and cards: the time that "#Datum" and "#Zeit" show, and where each picture file was
// found. Each is read once per pass instead of once per text frame and label (reading the clock
// reads the time zone file again, and a file test asks the disk).

#include <QDateTime>
#include <QHash>
#include <QString>

class Durchlaufgedaechtnis {
public:
    // The outermost one living holds the pass; one made inside it (the page passes of a print
    // run) uses the outer one.
    Durchlaufgedaechtnis();
    ~Durchlaufgedaechtnis();
    Durchlaufgedaechtnis(const Durchlaufgedaechtnis&) = delete;
    Durchlaufgedaechtnis& operator=(const Durchlaufgedaechtnis&) = delete;

    // The time the pass began, or the clock's time outside a pass.
    static QDateTime Jetzt();
    // Where a picture name was found in this pass; nullptr when it was not asked yet or no pass
    // lives. Merken records the answer while a pass lives.
    static const QString* Bilddatei(const QString& name);
    static void Merken(const QString& name, const QString& gefunden);

private:
    bool m_aussen;
    QDateTime m_jetzt;
    QHash<QString, QString> m_bilddateien;
};
