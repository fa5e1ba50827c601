#include "platform/Kodierungsfehler.h"

#include <QStringList>

#include <algorithm>

namespace {

// The innermost gathering; each links to the one around it. A gathering belongs to the thread that
// made it: a reader on another thread tells none, and never touches one being taken down.
thread_local Kodierungsfehler* innerste = nullptr;

} // namespace

Kodierungsfehler::Kodierungsfehler() : m_aussen(innerste) {
    innerste = this;
}

Kodierungsfehler::~Kodierungsfehler() {
    innerste = m_aussen;
}

void Kodierungsfehler::Melden(const QString& datei, qint64 zeile) {
    for (Kodierungsfehler* k = innerste; k; k = k->m_aussen) {
        auto it = std::find_if(k->m_dateien.begin(), k->m_dateien.end(),
                               [&](const Datei& d) { return d.name == datei; });
        if (it == k->m_dateien.end()) it = k->m_dateien.insert(k->m_dateien.end(), Datei{datei, {}, 0, 0});
        // A reading hands out its lines in order: a line not beyond the last is the same file read
        // again in one command, and counts once.
        if (zeile <= it->letzte) continue;
        it->letzte = zeile;
        ++it->anzahl;
        if (it->zeilen.size() < Genannt) it->zeilen.push_back(zeile);
    }
}

QString Kodierungsfehler::Absatz(const QString& datei, const std::vector<qint64>& zeilen, qint64 anzahl) {
    if (anzahl <= 0 || zeilen.empty()) return {};
    QStringList nummern;
    for (qint64 z : zeilen)
        nummern << QString::number(z);
    QString liste;
    if (anzahl > qint64(nummern.size())) {
        liste = nummern.join(QStringLiteral(", ")) +
                QStringLiteral(" und %1 weiteren").arg(anzahl - nummern.size());
    } else if (nummern.size() > 1) {
        const QString letzte = nummern.takeLast();
        liste = nummern.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzte;
    } else {
        liste = nummern[0];
    }
    return (anzahl == 1
                ? QStringLiteral("Die Datei\n%1\nist in Zeile %2 kein gültiges UTF-8. Die Zeichen dort, "
                                 "die kein UTF-8 sind, wurden als Windows-1252 gelesen; bitte prüfen "
                                 "Sie diese Zeile.")
                : QStringLiteral("Die Datei\n%1\nist in den Zeilen %2 kein gültiges UTF-8. Die Zeichen "
                                 "dort, die kein UTF-8 sind, wurden als Windows-1252 gelesen; bitte "
                                 "prüfen Sie diese Zeilen."))
        .arg(datei, liste);
}

QString Kodierungsfehler::Hinweis() const {
    QStringList absaetze;
    for (const Datei& d : m_dateien)
        absaetze << Absatz(d.name, d.zeilen, d.anzahl);
    return absaetze.join(QStringLiteral("\n\n"));
}
