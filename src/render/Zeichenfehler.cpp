#include "render/Zeichenfehler.h"

#include "model/Dienste.h"
#include "platform/Dateisystem.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <set>

namespace {

Zeichenfehlersammlung* aktuelleSammlung = nullptr;

// Failures already told: the file as it is on disk, and the text.
std::set<QString>& Gemeldet() {
    static std::set<QString> gemeldet;
    return gemeldet;
}

QString Schluessel(const QString& datei, const QString& text) {
    const QFileInfo info(Dateisystem::Aufloesen(datei));
    return info.absoluteFilePath() + u'|' + QString::number(info.size()) + u'|' +
           QString::number(info.lastModified().toMSecsSinceEpoch()) + u'|' + text;
}

// A text that does not name its file gets the path in front.
QString Meldungstext(const Zeichenfehlersammlung::Fehler& f) {
    // The program's own paths join the file name with a backslash: the name follows either separator.
    const QString pfad = Dateisystem::Aufloesen(f.Datei);
    if (f.Datei.isEmpty() || f.Text.contains(QFileInfo(pfad).fileName())) return f.Text;
    return pfad + QStringLiteral(":\n") + f.Text;
}

void Zeigen(const Zeichenfehlersammlung::Fehler& f) {
    Dienste::Meldung().MsgBox(Meldungstext(f), Nachrichten::NurOk, QString());
}

} // namespace

void Zeichenfehler(const QString& datei, const QString& text) {
    if (!datei.isEmpty() && !Gemeldet().insert(Schluessel(datei, text)).second) return;
    if (aktuelleSammlung) {
        aktuelleSammlung->Aufnehmen({datei, text});
    } else {
        Zeigen({datei, text});
    }
}

void ZeichenfehlerVergessen() {
    Gemeldet().clear();
}

void ZeichenfehlerVergessen(const QString& datei) {
    const QString anfang = QFileInfo(Dateisystem::Aufloesen(datei)).absoluteFilePath() + u'|';
    std::erase_if(Gemeldet(), [&](const QString& s) { return s.startsWith(anfang); });
}

Zeichenfehlersammlung::Zeichenfehlersammlung()
    : m_aussen(aktuelleSammlung), m_ausnahmen(std::uncaught_exceptions()) {
    aktuelleSammlung = this;
}

Zeichenfehlersammlung::~Zeichenfehlersammlung() {
    aktuelleSammlung = m_aussen;
    if (std::uncaught_exceptions() > m_ausnahmen) {
        // No window while an error is on its way out; the outer collection may still tell these.
        if (m_aussen)
            for (const Fehler& f : m_fehler)
                m_aussen->Aufnehmen(f);
        return;
    }
    Melden();
}

void Zeichenfehlersammlung::Aufnehmen(const Fehler& fehler) {
    if (std::find(m_fehler.begin(), m_fehler.end(), fehler) == m_fehler.end()) m_fehler.push_back(fehler);
}

void Zeichenfehlersammlung::Melden() {
    std::vector<Fehler> fehler = std::move(m_fehler);
    m_fehler.clear();
    for (const Fehler& f : fehler) {
        if (m_aussen)
            m_aussen->Aufnehmen(f);
        else
            Zeigen(f);
    }
}
