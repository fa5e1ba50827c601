#include "platform/Dateiersetzung.h"

#include "platform/Schreibdatei.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

QString protokoll;

constexpr const char* Kopfzeile = "QX Dateiersetzung";

// Paths as the bytes the file system knows, in percent form: the note holds only ASCII, whatever
// characters a folder's name has.
QByteArray pfadZeile(const QString& pfad) {
    return QFile::encodeName(pfad).toPercentEncoding();
}

QString pfadAusZeile(const QByteArray& zeile) {
    return QFile::decodeName(QByteArray::fromPercentEncoding(zeile));
}

std::vector<Ersetzung> lesen(bool* ok) {
    *ok = false;
    QFile f(protokoll);
    if (f.size() > 1024 * 1024 || !f.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> zeilen = f.readAll().split('\n');
    auto zeile = [&](qsizetype i) { return i < zeilen.size() ? zeilen[i].trimmed() : QByteArray(); };
    if (zeile(0) != Kopfzeile) return {};
    bool zahl = false;
    const int anzahl = zeile(1).toInt(&zahl);
    if (!zahl || anzahl < 1 || zeilen.size() < 2 + 4 * qsizetype(anzahl)) return {};
    std::vector<Ersetzung> e;
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype z = 2 + 4 * qsizetype(i);
        Ersetzung r{pfadAusZeile(zeile(z)), pfadAusZeile(zeile(z + 1)), QString::fromLatin1(zeile(z + 2)),
                    zeile(z + 3).toLongLong(&zahl)};
        if (r.Ziel.isEmpty() || r.Kennung.isEmpty() || !zahl) return {};
        e.push_back(std::move(r));
    }
    *ok = true;
    return e;
}

// A file in the target's folder that holds the new content whole: the temporary file the new file
// was written to and not yet put in place. Only files of exactly the new size are read; the files
// the note names (two pages may be alike) are none.
QString neueFassung(const Ersetzung& e, const std::vector<Ersetzung>& alle) {
    auto genannt = [&](const QString& pfad) {
        for (const Ersetzung& a : alle)
            if (pfad == QFileInfo(a.Ziel).absoluteFilePath() ||
                (!a.Beiseite.isEmpty() && pfad == QFileInfo(a.Beiseite).absoluteFilePath()))
                return true;
        return false;
    };
    const QFileInfoList dateien =
        QDir(QFileInfo(e.Ziel).absolutePath()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& d : dateien) {
        if (d.size() != e.Groesse || d.isSymLink() || genannt(d.absoluteFilePath())) continue;
        if (Dateiersetzung::Dateikennung(d.absoluteFilePath()) == e.Kennung) return d.absoluteFilePath();
    }
    return {};
}

bool umbenennen(const QString& von, const QString& nach, QStringList& fehler) {
    QString grund;
    if (Schreibdatei::Umbenennen(von, nach, &grund)) return true;
    fehler << QStringLiteral("„%1“ konnte nicht zu „%2“ werden: %3").arg(von, nach, grund);
    return false;
}

} // namespace

namespace Dateiersetzung {

void ProtokollSetzen(const QString& pfad) {
    protokoll = pfad;
}

QString Protokoll() {
    return protokoll;
}

QString Dateikennung(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f)) return {};
    return QString::fromLatin1(h.result().toHex());
}

bool Vermerken(const std::vector<Ersetzung>& ersetzungen) {
    if (protokoll.isEmpty()) return false;
    QByteArray text =
        QByteArray(Kopfzeile) + "\r\n" + QByteArray::number(qsizetype(ersetzungen.size())) + "\r\n";
    for (const Ersetzung& e : ersetzungen)
        text += pfadZeile(e.Ziel) + "\r\n" + pfadZeile(e.Beiseite) + "\r\n" + e.Kennung.toLatin1() + "\r\n" +
                QByteArray::number(e.Groesse) + "\r\n";
    Schreibdatei datei(protokoll);
    return datei.Oeffnen() && datei.write(text) == text.size() && datei.Fertig();
}

void Abschliessen() {
    if (!protokoll.isEmpty()) QFile::remove(protokoll);
}

QString Aufraeumen() {
    if (protokoll.isEmpty() || !QFileInfo::exists(protokoll)) return {};
    bool ok = false;
    const std::vector<Ersetzung> ersetzungen = lesen(&ok);
    if (!ok) {
        // Nothing is touched without knowing what belongs to what; the note stays for a look.
        return QStringLiteral(
                   "Ein Druck in PDF-Dateien wurde beim letzten Mal unterbrochen, aber die "
                   "Notiz darüber ist unlesbar:\n%1\nPrüfen Sie die PDF-Dateien des letzten "
                   "Drucks; alte Fassungen liegen neben ihnen als versteckte Dateien „.NAME.alt-…“.")
            .arg(protokoll);
    }
    QStringList namen, fehler, hinweise;
    std::vector<QString> zielKennung, neu;
    bool alleNeu = true;
    for (const Ersetzung& e : ersetzungen) {
        namen << e.Ziel;
        zielKennung.push_back(QFileInfo::exists(e.Ziel) ? Dateikennung(e.Ziel) : QString());
        QString fassung = zielKennung.back() == e.Kennung ? e.Ziel : neueFassung(e, ersetzungen);
        // One temporary file is the new content of one file only.
        if (fassung != e.Ziel && std::find(neu.begin(), neu.end(), fassung) != neu.end()) fassung.clear();
        alleNeu = alleNeu && !fassung.isEmpty();
        neu.push_back(std::move(fassung));
    }
    for (size_t i = 0; i < ersetzungen.size(); ++i) {
        const Ersetzung& e = ersetzungen[i];
        const bool beiseiteDa = !e.Beiseite.isEmpty() && QFileInfo::exists(e.Beiseite);
        if (alleNeu) {
            // The new set is finished: the new file that waited goes in place, the old ones go.
            if (neu[i] != e.Ziel && !umbenennen(neu[i], e.Ziel, fehler)) continue;
            if (beiseiteDa) QFile::remove(e.Beiseite);
            continue;
        }
        // The old set comes back.
        if (zielKennung[i] == e.Kennung) {
            if (beiseiteDa) {
                umbenennen(e.Beiseite, e.Ziel, fehler);
            } else if (e.Beiseite.isEmpty()) {
                // There was no old file: the new one alone would not match the others.
                QFile::remove(e.Ziel);
                hinweise << QStringLiteral("„%1“ gab es vorher nicht und wurde entfernt.").arg(e.Ziel);
            }
        } else if (beiseiteDa && zielKennung[i].isEmpty()) {
            umbenennen(e.Beiseite, e.Ziel, fehler);
        } else if (beiseiteDa && Dateikennung(e.Beiseite) == zielKennung[i]) {
            QFile::remove(e.Beiseite); // the old file never left its place
        } else if (beiseiteDa) {
            hinweise << QStringLiteral(
                            "„%1“ wurde seitdem geändert und bleibt, wie sie ist; die alte Fassung "
                            "liegt in „%2“.")
                            .arg(e.Ziel, e.Beiseite);
        }
        // A whole new file that never went in place is of no use without the others.
        if (!neu[i].isEmpty() && neu[i] != e.Ziel) QFile::remove(neu[i]);
    }
    Abschliessen();
    QString text = QStringLiteral("Der letzte Druck in die PDF-Dateien\n%1\nwurde unterbrochen, als erst ein "
                                  "Teil von ihnen ersetzt war. ")
                       .arg(namen.join(u'\n'));
    text += alleNeu
                ? QStringLiteral("Die neuen Dateien des Drucks sind jetzt vollständig an ihrem Platz.")
                : QStringLiteral("Die alten Dateien sind wieder an ihrem Platz; drucken Sie noch einmal.");
    for (const QString& h : hinweise)
        text += u'\n' + h;
    if (!fehler.isEmpty()) text += QStringLiteral("\nNicht gelungen:\n") + fehler.join(u'\n');
    return text;
}

} // namespace Dateiersetzung
