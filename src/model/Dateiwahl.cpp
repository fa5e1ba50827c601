#include "model/Dateiwahl.h"

#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <utility>

namespace {

class OhneDateiwahl : public Dateiwahl {
public:
    QString Oeffnen(const QString&, const QString&, const QString&) override { return {}; }
    Speicherwahl Speichern(const QString&, const QString&, const QString&) override { return {}; }
} ohneDateiwahl;

Dateiwahl* dateiwahl = nullptr;

} // namespace

QStringList Namensfilter(const QString& filter) {
    // Description and pattern alternate; the dialog shows the descriptions and filters by the
    // patterns, so a description that differs from its pattern gets the pattern appended.
    const QStringList teile = filter.split(u'|');
    QStringList filter_;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QString beschreibung = teile[i].trimmed();
        const QString muster = teile[i + 1].trimmed();
        if (beschreibung.contains(u'(') && beschreibung.contains(muster))
            filter_ << beschreibung;
        else
            filter_ << beschreibung + QStringLiteral(" (") + muster + u')';
    }
    return filter_;
}

namespace {

// The endings of one pattern entry ("*.jpg;*.jpeg": jpg, jpeg); a pattern like "*.*" names none.
QStringList endungen(const QString& muster) {
    QStringList e;
    for (const QString& m : muster.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts)) {
        const QString endung = m.startsWith(QLatin1String("*.")) ? m.mid(2) : QString();
        if (!endung.isEmpty() && !endung.contains(u'*') && !endung.contains(u'?')) e << endung;
    }
    return e;
}

} // namespace

QString Speichername(const QString& datei, const QString& filter, const QString& gewaehlt) {
    if (datei.isEmpty()) return datei;
    const QStringList teile = filter.split(u'|');
    const QStringList beschreibungen = Namensfilter(filter);
    QStringList alle;
    QString endung; // of the picked type, else of the first type that has one
    bool gefunden = false;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        const QStringList e = endungen(teile[i + 1]);
        alle << e;
        if (e.isEmpty() || gefunden) continue;
        gefunden = beschreibungen.value(i / 2) == gewaehlt.trimmed();
        if (gefunden || endung.isEmpty()) endung = e.first();
    }
    const QString name = datei.mid(datei.lastIndexOf(u'/') + 1);
    if (endung.isEmpty() || name.isEmpty()) return datei;
    for (const QString& e : std::as_const(alle))
        if (name.endsWith(u'.' + e, Qt::CaseInsensitive)) return datei;
    return datei + (datei.endsWith(u'.') ? endung : u'.' + endung);
}

namespace {

// The absolute path without "." and "..", through the links where it exists, so that a folder
// reached by two names is one folder.
QString Vollpfad(const QString& pfad) {
    const QFileInfo info(Dateisystem::Aufloesen(pfad));
    const QString echt = info.canonicalFilePath();
    return echt.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : echt;
}

} // namespace

QString Startordner() {
    if (!G.Dateiordner.isEmpty() && QFileInfo(G.Dateiordner).isDir()) return G.Dateiordner;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString heim = QDir::homePath();
    // A documents folder that is the home folder itself, or does not exist, is no folder of its own.
    if (!dokumente.isEmpty() && QFileInfo(dokumente).isDir() && Vollpfad(dokumente) != Vollpfad(heim))
        return QFileInfo(dokumente).absoluteFilePath();
    return heim;
}

void StartordnerMerken(const QString& datei) {
    if (datei.isEmpty()) return;
    G.Dateiordner = QFileInfo(Dateisystem::Aufloesen(datei)).absolutePath();
}

bool ImProgrammordner(const QString& datei) {
    if (G.Programmordner.isEmpty() || datei.isEmpty()) return false;
    const QString ordner = Vollpfad(G.Programmordner);
    const QString pfad = Vollpfad(datei);
    return pfad == ordner || pfad.startsWith(ordner.endsWith(u'/') ? ordner : ordner + u'/');
}

QString Dateivorschlag(const QString& datei) {
    return ImProgrammordner(datei) ? QFileInfo(Dateisystem::Aufloesen(datei)).fileName() : datei;
}

QString SpeicherdateiWaehlen(const QString& titel, const QString& filter, const QString& name) {
    const Speicherwahl wahl = Dienste::Datei().Speichern(titel, filter, name);
    return Speichername(wahl.Datei, filter, wahl.Filter);
}

namespace Dienste {
Dateiwahl& Datei() {
    return dateiwahl ? *dateiwahl : ohneDateiwahl;
}
void DateiwahlSetzen(Dateiwahl* d) {
    dateiwahl = d;
}
} // namespace Dienste
