/*
 * Gathers lost characters in nested scopes. Each object links itself in as the innermost on
 * construction and unlinks on destruction, so objects must die in reverse order of creation.
 * Melden adds to every live gatherer, and Hinweis builds the note for the user.
 */
#include "platform/Ersatzzeichen.h"

namespace {

// The innermost gathering; each links to the one around it.
Ersatzzeichen* innerste = nullptr;

} // namespace

Ersatzzeichen::Ersatzzeichen() : m_aussen(innerste) {
    innerste = this;
}

Ersatzzeichen::~Ersatzzeichen() {
    innerste = m_aussen;
}

void Ersatzzeichen::Melden(const QString& datei, const QString& zeichen) {
    // The whole chain gets the report, so an outer command also sees what an inner save lost.
    for (Ersatzzeichen* e = innerste; e; e = e->m_aussen) {
        // Whole characters: a pair of surrogates stays together.
        for (qsizetype i = 0; i < zeichen.size(); ++i) {
            // A high surrogate in the last position is taken alone as one unit.
            const qsizetype n = zeichen[i].isHighSurrogate() && i + 1 < zeichen.size() ? 2 : 1;
            const QStringView z = QStringView(zeichen).mid(i, n);
            // contains on a QString is a substring search, so each character is kept only once.
            if (!e->m_zeichen.contains(z)) e->m_zeichen += z;
            i += n - 1;
        }
        if (!e->m_dateien.contains(datei)) e->m_dateien << datei;
    }
}

QString Ersatzzeichen::Hinweis() const {
    if (m_zeichen.isEmpty()) return {};
    QStringList einzeln;
    for (qsizetype i = 0; i < m_zeichen.size(); ++i) {
        // The gathered string is split back into whole characters so the note lists them separated
        // by spaces.
        const qsizetype n = m_zeichen[i].isHighSurrogate() && i + 1 < m_zeichen.size() ? 2 : 1;
        einzeln << m_zeichen.mid(i, n);
        i += n - 1;
    }
    return (m_dateien.size() == 1
                ? QStringLiteral("Die Datei\n%1\nkann diese Zeichen nicht aufnehmen:\n%2\n")
                : QStringLiteral("Die Dateien\n%1\nkönnen diese Zeichen nicht aufnehmen:\n%2\n"))
               .arg(m_dateien.join(u'\n'), einzeln.join(u' ')) +
           QStringLiteral("Sie wurden als „?“ gespeichert.");
}
