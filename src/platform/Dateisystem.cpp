#include "platform/Dateisystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace Dateisystem {

QString GetFolderPath(const QString& pfad) {
    QString p = QFileInfo(Aufloesen(pfad)).absoluteFilePath();
    p = QDir::cleanPath(p);
    return p;
}

QString Aufloesen(const QString& pfad) {
    QString p = pfad;
    p.replace(u'\\', u'/');
    if (p.isEmpty() || QFileInfo::exists(p)) return p;
    // Walk the parts; replace each that does not exist by its case-insensitive match.
    const bool absolut = p.startsWith(u'/');
    const QStringList teile = p.split(u'/', Qt::SkipEmptyParts);
    QString aktuell = absolut ? QStringLiteral("/") : QString();
    for (int i = 0; i < teile.size(); ++i) {
        const QString& teil = teile[i];
        QString kandidat = aktuell.isEmpty() ? teil : (aktuell.endsWith(u'/') ? aktuell + teil : aktuell + u'/' + teil);
        if (!QFileInfo::exists(kandidat)) {
            QDir ordner(aktuell.isEmpty() ? QStringLiteral(".") : aktuell);
            const QStringList eintraege = ordner.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& e : eintraege) {
                if (e.compare(teil, Qt::CaseInsensitive) == 0) {
                    kandidat = aktuell.isEmpty() ? e : (aktuell.endsWith(u'/') ? aktuell + e : aktuell + u'/' + e);
                    break;
                }
            }
            if (!QFileInfo::exists(kandidat)) return p; // nothing to match: keep the path as given
        }
        aktuell = kandidat;
    }
    return aktuell;
}

bool FileExists(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    QFileInfo info(Aufloesen(pfad));
    return info.exists() && info.isFile();
}

bool CopyFile(const QString& quelle, const QString& ziel, QString* fehler) {
    QFile ein(Aufloesen(quelle));
    if (!ein.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = ein.errorString();
        return false;
    }
    QSaveFile aus(Aufloesen(ziel));
    if (!aus.open(QIODevice::WriteOnly) || aus.write(ein.readAll()) < 0 || !aus.commit()) {
        if (fehler) *fehler = aus.errorString();
        return false;
    }
    return true;
}

bool DeleteFile(const QString& pfad, QString* fehler) {
    QFile f(Aufloesen(pfad));
    if (!f.remove()) {
        if (fehler) *fehler = f.errorString();
        return false;
    }
    return true;
}

QString AusAnsi(const QByteArray& bytes) {
    QStringDecoder dec("windows-1252");
    if (!dec.isValid()) return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

QByteArray NachAnsi(const QString& text) {
    QStringEncoder enc("windows-1252", QStringEncoder::Flag::Default);
    if (!enc.isValid()) return text.toLatin1();
    return enc.encode(text);
}

} // namespace Dateisystem

QStringList Textleser::Zeilen(const QString& text) {
    QStringList zeilen;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            qsizetype ende = i;
            if (ende > start && text[ende - 1] == u'\r') --ende;
            zeilen << text.mid(start, ende - start);
            start = i + 1;
        }
    }
    if (start < text.size()) zeilen << text.mid(start);
    return zeilen;
}

bool Textleser::Oeffnen(const QString& pfad, QString* fehler) {
    m_zeilen.clear();
    m_pos = 0;
    m_ueberEnde = false;
    QFile f(Dateisystem::Aufloesen(pfad));
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = f.errorString();
        return false;
    }
    m_zeilen = Zeilen(Dateisystem::AusAnsi(f.readAll()));
    return true;
}

QString Textleser::ReadLine() {
    if (m_pos >= m_zeilen.size()) {
        m_ueberEnde = true;
        return QString();
    }
    return m_zeilen[m_pos++];
}

struct Textschreiber::Impl {
    QSaveFile datei;
    QByteArray puffer;
    bool offen = false;
};

Textschreiber::Textschreiber() : d(new Impl) {}
Textschreiber::~Textschreiber() {
    if (d->offen) d->datei.cancelWriting();
    delete d;
}

bool Textschreiber::Erstellen(const QString& pfad, QString* fehler) {
    d->datei.setFileName(Dateisystem::Aufloesen(pfad));
    d->puffer.clear();
    d->offen = d->datei.open(QIODevice::WriteOnly);
    if (!d->offen && fehler) *fehler = d->datei.errorString();
    return d->offen;
}

void Textschreiber::WriteLine(const QString& text) {
    d->puffer += Dateisystem::NachAnsi(text);
    d->puffer += "\r\n";
}

bool Textschreiber::Close(QString* fehler) {
    if (!d->offen) {
        if (fehler && fehler->isEmpty()) *fehler = d->datei.errorString();
        return false;
    }
    d->offen = false;
    bool ok = d->datei.write(d->puffer) == d->puffer.size();
    ok = ok && d->datei.commit();
    if (!ok) {
        if (fehler) *fehler = d->datei.errorString();
        d->datei.cancelWriting();
    }
    return ok;
}
