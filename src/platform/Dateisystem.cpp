#include "platform/Dateisystem.h"

#include "platform/Ersatzzeichen.h"
#include "platform/Schreibdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <memory>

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

QString Schreibpfad(const QString& pfad) {
    QString p = pfad;
    p.replace(u'\\', u'/');
    const qsizetype schnitt = p.lastIndexOf(u'/');
    if (schnitt < 0) return p;
    const QString ordner = Aufloesen(schnitt == 0 ? QStringLiteral("/") : p.left(schnitt));
    return (ordner.endsWith(u'/') ? ordner : ordner + u'/') + p.mid(schnitt + 1);
}

QString Fehlergrund(int fehlernummer) {
    switch (fehlernummer) {
    case ENOSPC:
        return QStringLiteral("Kein Speicherplatz mehr auf dem Datenträger");
    case EDQUOT:
        return QStringLiteral("Der zugeteilte Speicherplatz auf dem Datenträger ist aufgebraucht");
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß für den Datenträger");
    case EIO:
        return QStringLiteral("Ein- oder Ausgabefehler des Datenträgers");
    case ENOENT:
        return QStringLiteral("Der Ordner oder die Datei ist nicht vorhanden");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfades ist kein Ordner");
    case EISDIR:
        return QStringLiteral("Der Name gehört zu einem Ordner");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name ist zu lang");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Zu viele Dateien sind geöffnet");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade benutzt");
    case ENOMEM:
        return QStringLiteral("Nicht genügend Arbeitsspeicher");
    case ELOOP:
        return QStringLiteral("Zu viele Verweise im Pfad");
    default:
        return QStringLiteral("Fehler des Betriebssystems Nr. %1").arg(fehlernummer);
    }
}

QString Oeffnungsgrund(const QString& pfad, int fehlernummer) {
    const QFileInfo ziel(pfad);
    if (ziel.isDir()) return Fehlergrund(EISDIR);
    const QFileInfo ordner(ziel.absolutePath());
    if (!ordner.exists()) return QStringLiteral("Der Ordner ist nicht vorhanden");
    if (!ordner.isDir()) return Fehlergrund(ENOTDIR);
    if (ziel.exists() && !ziel.isWritable()) return Fehlergrund(EACCES);
    if (fehlernummer != 0 && fehlernummer != ENOENT) return Fehlergrund(fehlernummer);
    if (!ordner.isWritable()) return Fehlergrund(EACCES);
    return QStringLiteral("Die Datei kann nicht angelegt werden");
}

bool FileExists(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    QFileInfo info(Aufloesen(pfad));
    return info.exists() && info.isFile();
}

bool CopyFile(const QString& quelle, const QString& ziel, QString* fehler) {
    QFile ein(Aufloesen(quelle));
    errno = 0;
    if (!ein.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = Fehlergrund(errno != 0 ? errno : ENOENT);
        return false;
    }
    const QByteArray inhalt = ein.readAll();
    if (ein.error() != QFileDevice::NoError) {
        if (fehler) *fehler = Fehlergrund(EIO);
        return false;
    }
    Schreibdatei aus(ziel);
    if (!aus.Oeffnen() || aus.write(inhalt) != inhalt.size() || !aus.Fertig()) {
        if (fehler) *fehler = aus.Fehler();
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

namespace {

// The characters of 0x80 to 0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D hold none and are read as the
// control characters of the same number, which go back to their byte.
constexpr char16_t Mitte[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character in 0x80 to 0x9F or beyond Latin-1; 0 for one the code page lacks.
char MitteNachAnsi(char16_t c) {
    const char16_t* treffer = std::find(std::begin(Mitte), std::end(Mitte), c);
    return treffer != std::end(Mitte) ? char(0x80 + (treffer - std::begin(Mitte))) : '\0';
}

} // namespace

QString AusAnsi(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        z[i] = b >= 0x80 && b < 0xA0 ? Mitte[b - 0x80] : char16_t(b);
    }
    return text;
}

void AnsiAnhaengen(QByteArray& ziel, QStringView text, QString* ersetzt) {
    const qsizetype anfang = ziel.size();
    ziel.resize(anfang + text.size());
    char* aus = ziel.data() + anfang;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            *aus++ = char(c);
            continue;
        }
        if (const char b = MitteNachAnsi(c)) {
            *aus++ = b;
            continue;
        }
        // One "?" for a character outside the code page, also for one written as a surrogate pair.
        const qsizetype laenge =
            QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        if (ersetzt) {
            const QStringView zeichen = text.mid(i, laenge);
            if (!ersetzt->contains(zeichen)) ersetzt->append(zeichen);
        }
        i += laenge - 1;
        *aus++ = '?';
    }
    ziel.truncate(aus - ziel.data());
}

void AnsiAnhaengen(QByteArray& ziel, QLatin1StringView text, QString* ersetzt) {
    const qsizetype anfang = ziel.size();
    ziel.append(text.data(), text.size());
    for (qsizetype i = anfang; i < ziel.size(); ++i) {
        const uchar b = uchar(ziel[i]);
        if (b < 0x80 || b >= 0xA0) continue;
        // A control character of 0x80 to 0x9F: the code page holds five of them.
        if (const char ansi = MitteNachAnsi(b)) {
            ziel[i] = ansi;
            continue;
        }
        if (ersetzt && !ersetzt->contains(QChar(b))) ersetzt->append(QChar(b));
        ziel[i] = '?';
    }
}

QByteArray NachAnsi(const QString& text, QString* ersetzt) {
    QByteArray bytes;
    AnsiAnhaengen(bytes, QStringView(text), ersetzt);
    return bytes;
}

QString TextAusDatei(const QByteArray& bytes) {
    const bool mehrbytig = std::any_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) >= 0x80; });
    if (mehrbytig) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError()) return text;
    }
    return AusAnsi(bytes);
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

namespace {

// Whether the bytes of a file are valid UTF-8 with a multi-byte sequence, read in blocks.
bool IstUtf8(QIODevice& datei) {
    bool mehrbytig = false;
    Dateisystem::Utf8Pruefung pruefung;
    for (;;) {
        const QByteArray block = datei.read(std::clamp<qint64>(datei.size() - datei.pos(), 0, 1 << 20));
        if (!mehrbytig) {
            mehrbytig = std::any_of(block.begin(), block.end(), [](char b) { return uchar(b) >= 0x80; });
            if (!mehrbytig) {
                if (block.isEmpty()) return false;
                continue;
            }
        }
        if (!pruefung.Weiter(block)) return false;
        if (block.isEmpty()) return true;
    }
}

} // namespace

struct Textleser::Impl {
    QFile datei;
    enum class Kodierung { Offen, Utf8, Ansi } kodierung = Kodierung::Offen;
    // Bytes read ahead of the lines handed out: lines are cut from it where they stand, so a line
    // costs no buffer of its own.
    QByteArray puffer;
    qsizetype pos = 0;
    bool dateiende = false;

    // Reads the next block behind what is left of the buffer; false at the end of the file.
    bool Nachladen() {
        if (dateiende) return false;
        puffer.remove(0, pos);
        pos = 0;
        const qsizetype alt = puffer.size();
        puffer.resize(alt + Blockgroesse);
        const qint64 n = datei.read(puffer.data() + alt, Blockgroesse);
        puffer.resize(alt + std::max<qint64>(n, 0));
        if (n <= 0) dateiende = true;
        return n > 0;
    }
    static constexpr qsizetype Blockgroesse = 256 * 1024;
};

Textleser::Textleser() = default;
Textleser::~Textleser() = default;

bool Textleser::Oeffnen(const QString& pfad, QString* fehler, qint64 hoechstens) {
    d = std::make_unique<Impl>();
    m_pos = 0;
    m_ueberEnde = false;
    m_zuLang = 0;
    d->datei.setFileName(Dateisystem::Aufloesen(pfad));
    if (!d->datei.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        if (fehler) *fehler = d->datei.errorString();
        d.reset();
        return false;
    }
    if (d->datei.size() > hoechstens) {
        if (fehler) {
            *fehler = QStringLiteral(
                          "Die Datei ist %1 MB groß; Dateien dieses Programms sind höchstens %2 MB groß.")
                          .arg((d->datei.size() + 1024 * 1024 - 1) / (1024 * 1024))
                          .arg(hoechstens / (1024 * 1024));
        }
        d.reset();
        return false;
    }
    return true;
}

bool Textleser::AtEndOfStream() const {
    if (!d) return true;
    if (d->pos < d->puffer.size()) return false;
    return d->dateiende || !d->Nachladen();
}

qint64 Textleser::RestBytes() const {
    if (!d) return 0;
    return d->puffer.size() - d->pos + std::max<qint64>(0, d->datei.size() - d->datei.pos());
}

void Textleser::Close() {
    d.reset();
    m_pos = 0;
}

QString Textleser::ReadLine() {
    if (AtEndOfStream()) {
        m_ueberEnde = true;
        return QString();
    }
    // The line's end; a line beyond the bound is kept only up to it, the rest is passed over.
    qsizetype ende = -1;
    qsizetype gesucht = d->pos;
    bool zuLang = false;
    for (;;) {
        const char* anfang = d->puffer.constData();
        const void* lf = std::memchr(anfang + gesucht, '\n', size_t(d->puffer.size() - gesucht));
        if (lf) {
            ende = static_cast<const char*>(lf) - anfang;
            break;
        }
        // Beyond the bound and a CR that may end the line: too long, whatever follows.
        if (d->puffer.size() - d->pos > m_zeilengrenze + 1) {
            zuLang = true;
            d->puffer.truncate(d->pos + m_zeilengrenze);
        }
        gesucht = d->puffer.size() - d->pos;
        if (!d->Nachladen()) {
            ende = d->puffer.size();
            break;
        }
        gesucht += d->pos;
    }
    ++m_pos;
    const qsizetype naechste = std::min(ende + 1, d->puffer.size());
    if (ende > d->pos && d->puffer[ende - 1] == '\r' && ende < d->puffer.size()) --ende;
    if (ende - d->pos > m_zeilengrenze) {
        zuLang = true;
        ende = d->pos + m_zeilengrenze;
    }
    if (zuLang && m_zuLang == 0) m_zuLang = m_pos;
    QByteArrayView zeile(d->puffer.constData() + d->pos, ende - d->pos);
    d->pos = naechste;
    const bool ascii = std::all_of(zeile.begin(), zeile.end(), [](char b) { return uchar(b) < 0x80; });
    if (ascii) return QString::fromLatin1(zeile);
    if (d->kodierung == Impl::Kodierung::Offen) {
        // The first line beyond ASCII decides for the whole file, as reading it whole did.
        QFile ganz(d->datei.fileName());
        d->kodierung =
            ganz.open(QIODevice::ReadOnly) && IstUtf8(ganz) ? Impl::Kodierung::Utf8 : Impl::Kodierung::Ansi;
    }
    if (d->kodierung == Impl::Kodierung::Ansi) return Dateisystem::AusAnsi(zeile);
    // The UTF-8 mark at the start of the file is no character of the text; one later in the file
    // is a character, also at the start of a line.
    if (m_pos == 1 && zeile.startsWith("\xEF\xBB\xBF")) zeile = zeile.sliced(3);
    return QString::fromUtf8(zeile);
}

struct Textschreiber::Impl {
    std::unique_ptr<Schreibdatei> datei;
    QByteArray puffer;
    QString ersetzt; // characters written as "?"
};

Textschreiber::Textschreiber() : d(new Impl) {}
Textschreiber::~Textschreiber() {
    delete d; // a file not closed is dropped with its Schreibdatei
}

bool Textschreiber::Erstellen(const QString& pfad, QString* fehler) {
    d->puffer.clear();
    d->ersetzt.clear();
    d->datei = std::make_unique<Schreibdatei>(pfad);
    if (d->datei->Oeffnen()) return true;
    if (fehler) *fehler = d->datei->Fehler();
    return false;
}

namespace {

// Lines gathered before they go to the file: few system calls, and never a copy of the whole file
// in memory.
constexpr qsizetype Schreibblock = 256 * 1024;

} // namespace

void Textschreiber::WriteLine(const QString& text) {
    WriteLine(QStringView(text));
}

void Textschreiber::WriteLine(QStringView text) {
    Dateisystem::AnsiAnhaengen(d->puffer, text, &d->ersetzt);
    d->puffer += "\r\n";
    if (d->puffer.size() >= Schreibblock) Weitergeben();
}

void Textschreiber::WriteLine(QLatin1StringView text) {
    Dateisystem::AnsiAnhaengen(d->puffer, text, &d->ersetzt);
    d->puffer += "\r\n";
    if (d->puffer.size() >= Schreibblock) Weitergeben();
}

void Textschreiber::Weitergeben() {
    // A failed write is kept by the file and reported by Close; the lines after it are dropped.
    if (d->datei && d->datei->isOpen()) d->datei->write(d->puffer);
    d->puffer.truncate(0);
}

bool Textschreiber::Close(QString* fehler) {
    const std::unique_ptr<Schreibdatei> datei = std::move(d->datei);
    if (!datei || !datei->isOpen()) {
        if (fehler && fehler->isEmpty())
            *fehler = datei ? datei->Fehler() : QStringLiteral("Die Datei wurde nicht geöffnet");
        return false;
    }
    if (datei->write(d->puffer) != d->puffer.size() || !datei->Fertig()) {
        if (fehler) *fehler = datei->Fehler();
        datei->Abbrechen();
        return false;
    }
    d->puffer.clear();
    if (!d->ersetzt.isEmpty()) Ersatzzeichen::Melden(datei->Pfad(), d->ersetzt);
    return true;
}

bool Dateisystem::Utf8Pruefung::Weiter(const QByteArray& block) {
    QByteArray stueck = m_rest + block;
    m_rest.clear();
    if (!block.isEmpty()) {
        // Each block is judged up to its last whole character; what follows goes with the next.
        for (qsizetype i = stueck.size() - 1; i >= 0 && i >= stueck.size() - 3; --i) {
            const uchar b = uchar(stueck[i]);
            if ((b & 0xC0) == 0x80) continue;
            const qsizetype laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (i + laenge > stueck.size()) {
                m_rest = stueck.mid(i);
                stueck.truncate(i);
            }
            break;
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works when its result is turned into a string.
    const QString probe = utf8.decode(stueck);
    return !utf8.hasError();
}
