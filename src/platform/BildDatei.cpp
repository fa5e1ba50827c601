#include "platform/BildDatei.h"

#include "platform/BildKorrekturen.h"
#include "platform/Bilddurchlauf.h"
#include "platform/Dateisystem.h"
#include "platform/WmfSpieler.h"
#include "platform/WmfZeichnung.h"

#include <QBuffer>
#include <QCache>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#include <sys/stat.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#ifdef QX_HAVE_MAGICK
#include <Magick++.h>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <locale.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

quint64 naechsteNummer = 0;
long dekodiert = 0;
std::atomic<long> rasterungen{0}; // also counted on the threads that decode ahead
long vektorrasterungen = 0;
long long vektorbildpunkte = 0;

// Read pictures, cost in KiB: the files of JPEGs, the pixels of the others. With the decoded
// scales below and the corrected pictures of the imaging control the program keeps about 256 MB
// of pictures; QCache drops the least recently used first.
QCache<QString, std::shared_ptr<const Rohbild>>& Speicher() {
    static QCache<QString, std::shared_ptr<const Rohbild>> speicher(96 * 1024);
    return speicher;
}

// JPEGs decoded at a scale, by picture number and divisor; cost in KiB.
QCache<QByteArray, QImage>& Raster() {
    static QCache<QByteArray, QImage> speicher(96 * 1024);
    return speicher;
}

QString Anzeige(const QString& pfad) {
    return QString::fromUtf8("\u201E") + Dateisystem::Aufloesen(pfad) + QString::fromUtf8("\u201C");
}

QString NichtGefunden(const QString& pfad) {
    return QString::fromUtf8("Die Bilddatei %1 wurde nicht gefunden.").arg(Anzeige(pfad));
}
QString NichtLesbar(const QString& pfad) {
    return QString::fromUtf8("Die Bilddatei %1 kann nicht geöffnet werden.").arg(Anzeige(pfad));
}
QString Beschaedigt(const QString& pfad) {
    return QString::fromUtf8("Die Bilddatei %1 ist beschädigt oder unvollständig und kann nicht "
                             "angezeigt werden.")
        .arg(Anzeige(pfad));
}
QString Unbekannt(const QString& pfad) {
    return QString::fromUtf8("Das Format der Bilddatei %1 wird nicht unterstützt. Lesbar sind BMP, "
                             "JPG, PNG, PCX und WMF.")
        .arg(Anzeige(pfad));
}
QString CmpText(const QString& pfad) {
    return QString::fromUtf8("Die Bilddatei %1 ist im CMP-Format gespeichert. Dieses Format kann "
                             "nicht gelesen werden; bitte speichern Sie das Bild als JPG oder BMP.")
        .arg(Anzeige(pfad));
}

struct Grenzen {
    qint64 breite, hoehe, flaeche, bytes;
};

// The largest picture the program holds, in MB of RGB32 (33 million pixels), the same with every
// Qt version: Qt's readers get it as their limit too.
constexpr int GroesstesBildMB = 128;

qint64 EigeneBytegrenze() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { QImageReader::setAllocationLimit(GroesstesBildMB); });
    return qint64(GroesstesBildMB) * 1024 * 1024;
}

#ifdef QX_HAVE_MAGICK
// ImageMagick's WMF reader writes its drawing commands with the C library's number format and
// then cannot parse them under a decimal comma; it runs under the C number format on this thread.
class CZahlenformat {
public:
    CZahlenformat() {
        m_c = newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(static_cast<locale_t>(0))));
        if (m_c) m_alt = uselocale(m_c);
    }
    ~CZahlenformat() {
        if (!m_c) return;
        uselocale(m_alt);
        freelocale(m_c);
    }
    CZahlenformat(const CZahlenformat&) = delete;
    CZahlenformat& operator=(const CZahlenformat&) = delete;

private:
    locale_t m_c = static_cast<locale_t>(0);
    locale_t m_alt = static_cast<locale_t>(0);
};

void MagickStarten() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { Magick::InitializeMagick(nullptr); });
}
#endif

// The caps of ImageMagick's policy (Debian: 16000 pixels a side, 256 MiB), and ours in bytes.
Grenzen AktuelleGrenzen() {
    Grenzen g{16000, 16000, qint64(128) * 1000 * 1000, EigeneBytegrenze()};
#ifdef QX_HAVE_MAGICK
    MagickStarten();
    auto lesen = [](MagickCore::ResourceType art, qint64 vorgabe) {
        const auto wert = MagickCore::GetMagickResourceLimit(art);
        return wert > 0 && wert < (~0ULL >> 1) ? qint64(wert) : vorgabe;
    };
    g.breite = lesen(MagickCore::WidthResource, g.breite);
    g.hoehe = lesen(MagickCore::HeightResource, g.hoehe);
    g.flaeche = lesen(MagickCore::AreaResource, g.flaeche);
    g.bytes = std::min(g.bytes, lesen(MagickCore::MemoryResource, g.bytes));
#endif
    return g;
}

QString ZuGross(const QString& pfad, qint64 breite, qint64 hoehe) {
    const Grenzen g = AktuelleGrenzen();
    QString masse =
        breite > 0 && hoehe > 0 ? QStringLiteral(" (%1 × %2 Bildpunkte)").arg(breite).arg(hoehe) : QString();
    return QString::fromUtf8("Die Bilddatei %1 ist zu groß%2. Gelesen werden Bilder bis %3 Bildpunkte "
                             "Breite und Höhe und bis %4 MB Speicher.")
        .arg(Anzeige(pfad), masse)
        .arg(std::min(g.breite, g.hoehe))
        .arg(g.bytes / (1024 * 1024));
}

// The largest picture file read: an uncompressed picture at the byte cap, with room for its header
// and palette (a compressed one is smaller; a PCX whose runs fail to compress is twice as large).
qint64 GroessteBilddatei() {
    return 2 * AktuelleGrenzen().bytes + 1024 * 1024;
}

bool Passt(qint64 breite, qint64 hoehe) {
    const Grenzen g = AktuelleGrenzen();
    return breite <= g.breite && hoehe <= g.hoehe && breite * hoehe <= g.flaeche &&
           breite * hoehe * 4 <= g.bytes;
}

// A picture whose pixels would take more than this is kept smaller, by a whole divisor: 32 MB of
// RGB32, more than an A4 page at 300 dpi (8.7 million pixels). A larger one did not fit the picture
// memory and was decoded again at every redraw (a PCX of 5,600 × 5,600 took seconds each time).
constexpr qint64 GroessteGehalteneBildpunkte = qint64(8) * 1024 * 1024;

int Haltteiler(qint64 breite, qint64 hoehe) {
    int teiler = 1;
    while (((breite + teiler - 1) / teiler) * ((hoehe + teiler - 1) / teiler) > GroessteGehalteneBildpunkte)
        ++teiler;
    return teiler;
}

// The mean of every `teiler` × `teiler` block of a picture (the last ones as far as it reaches),
// on white; `zeile(y, ziel)` writes row y as ARGB32. Only a row of the source is held at a time.
QImage Verkleinern(int breite, int hoehe, int teiler, const std::function<void(int, QRgb*)>& zeile) {
    const int w = (breite + teiler - 1) / teiler, h = (hoehe + teiler - 1) / teiler;
    QImage aus(w, h, QImage::Format_RGB32);
    if (aus.isNull()) return aus;
    std::vector<QRgb> quelle(size_t(breite), 0);
    std::vector<quint64> summen(size_t(w) * 3);
    for (int zy = 0; zy < h; ++zy) {
        std::fill(summen.begin(), summen.end(), 0);
        const int von = zy * teiler, bis = std::min(hoehe, von + teiler);
        for (int y = von; y < bis; ++y) {
            zeile(y, quelle.data());
            for (int x = 0; x < breite; ++x) {
                const QRgb p = quelle[size_t(x)];
                const int al = qAlpha(p);
                auto k = [al](int c) { return quint64((c * al + 255 * (255 - al) + 127) / 255); };
                quint64* s = &summen[size_t(x / teiler) * 3];
                s[0] += k(qRed(p)), s[1] += k(qGreen(p)), s[2] += k(qBlue(p));
            }
        }
        auto* z = reinterpret_cast<QRgb*>(aus.scanLine(zy));
        for (int zx = 0; zx < w; ++zx) {
            const quint64 n = quint64(bis - von) * quint64(std::min(breite, (zx + 1) * teiler) - zx * teiler);
            const quint64* s = &summen[size_t(zx) * 3];
            z[zx] = qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n));
        }
    }
    return aus;
}

quint16 U16(const QByteArray& b, qsizetype i) {
    return quint16(uchar(b[i]) | uchar(b[i + 1]) << 8);
}
quint32 U32(const QByteArray& b, qsizetype i) {
    return quint32(U16(b, i)) | quint32(U16(b, i + 2)) << 16;
}

bool IstPcx(const QByteArray& b) {
    if (b.size() < 128 || uchar(b[0]) != 0x0A || uchar(b[2]) > 1) return false;
    const int version = uchar(b[1]), bits = uchar(b[3]);
    return (version <= 5 && version != 1) && (bits == 1 || bits == 2 || bits == 4 || bits == 8);
}

bool IstWmf(const QByteArray& b) {
    if (b.size() >= 22 && U32(b, 0) == 0x9AC6CDD7u) return true; // placeable header
    return b.size() >= 18 && (U16(b, 0) == 1 || U16(b, 0) == 2) && U16(b, 2) == 9 &&
           (U16(b, 4) == 0x0100 || U16(b, 4) == 0x0300);
}

// Every scan of a progressive JPEG makes the decoder pass over all blocks of the picture once more.
// Encoders write 6 to 10 scans (libjpeg's progression), tuned scripts a few more; 100 leaves ten
// times that. A file of 20,000 tiny scans cost seconds on every decode and is no picture anyone
// made on purpose: it is refused as damaged, as the system's own image tools refuse it.
constexpr int GroessteScanzahl = 100;

// Qt's JPEG reader fills a cut-off file with grey and calls it a success; a JPEG is complete only
// when its markers lead up to the end-of-image marker, and its scans find the quantisation tables
// their frame names (without them the decoder fails when the picture is drawn). A file of more scans
// than any encoder writes counts as damaged too.
bool JpegVollstaendig(const QByteArray& b) {
    const auto* d = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype n = b.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    qsizetype i = 2;
    unsigned tabellen = 0, noetig = 0; // quantisation tables defined, and named by the frame
    int scans = 0;
    while (true) {
        while (i < n && d[i] != 0xFF)
            ++i; // stray bytes between segments are tolerated
        while (i < n && d[i] == 0xFF)
            ++i; // fill bytes
        if (i >= n) return false;
        const uchar marke = d[i++];
        if (marke == 0xD9) return true;
        if (marke == 0x01 || (marke >= 0xD0 && marke <= 0xD7)) continue;
        if (i + 2 > n) return false;
        const qsizetype laenge = qsizetype(d[i]) << 8 | d[i + 1];
        if (laenge < 2 || i + laenge > n) return false;
        if (marke == 0xDB) {
            // Quantisation tables: each a byte of precision and number, then 64 or 128 bytes.
            for (qsizetype t = i + 2; t < i + laenge;) {
                tabellen |= 1u << (d[t] & 0x03);
                t += 1 + ((d[t] >> 4) ? 128 : 64);
            }
        }
        const bool rahmen = marke >= 0xC0 && marke <= 0xCF && marke != 0xC4 && marke != 0xC8 && marke != 0xCC;
        if (rahmen && laenge >= 8) {
            // The frame names the quantisation table of each component.
            const qsizetype komponenten = d[i + 7];
            for (qsizetype k = 0; k < komponenten && i + 8 + 3 * k + 2 < i + laenge; ++k)
                noetig |= 1u << (d[i + 8 + 3 * k + 2] & 0x03);
        }
        // Without the tables its frame names, no scan can be decoded.
        if (marke == 0xDA && ((noetig & ~tabellen) != 0 || ++scans > GroessteScanzahl)) return false;
        i += laenge;
        if (marke == 0xDA) {
            // Entropy-coded data runs to the next marker that is neither a stuffed 0 nor a restart.
            while (true) {
                const void* ff = std::memchr(d + i, 0xFF, size_t(n - i));
                if (!ff) return false;
                i = static_cast<const uchar*>(ff) - d;
                if (i + 1 >= n) return false;
                const uchar folge = d[i + 1];
                if (folge == 0x00 || folge == 0xFF || (folge >= 0xD0 && folge <= 0xD7)) {
                    i += folge == 0xFF ? 1 : 2;
                    continue;
                }
                break;
            }
        }
    }
}

} // namespace

// Qt's BMP reader also accepts a file that ends before its pixel rows; the header says how long
// the rows are. Its values are bounded before anything is computed from them: when Qt cannot read
// the header, nothing else has checked them.
bool BmpVollstaendig(const QByteArray& b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return false;
    const qint64 beginn = U32(b, 10), kopf = U32(b, 14);
    qint64 breite, hoehe, bits, art = 0, groesse = 0;
    if (kopf == 12) {
        breite = U16(b, 18), hoehe = U16(b, 20), bits = U16(b, 24);
    } else {
        if (b.size() < 38) return false;
        breite = qint32(U32(b, 18)), hoehe = qint32(U32(b, 22)), bits = U16(b, 28);
        art = U32(b, 30), groesse = U32(b, 34);
    }
    // No BMP is wider or higher than this, nor has more than 64 bits a pixel.
    constexpr qint64 GroessteSeite = 1 << 24;
    breite = breite < 0 ? -breite : breite;
    hoehe = hoehe < 0 ? -hoehe : hoehe;
    if (breite == 0 || hoehe == 0 || breite > GroessteSeite || hoehe > GroessteSeite || bits < 1 || bits > 64)
        return false;
    qint64 noetig;
    if (art == 0 || art == 3 || art == 6) {
        qint64 zeile, pixel;
        if (__builtin_mul_overflow(breite, bits, &pixel)) return false;
        zeile = (pixel + 31) / 32 * 4;
        if (__builtin_mul_overflow(zeile, hoehe, &noetig) || __builtin_add_overflow(noetig, beginn, &noetig))
            return false;
    } else if (art == 1 || art == 2) {
        noetig = beginn + std::max<qint64>(groesse, 1);
    } else {
        return true; // embedded JPEG or PNG: their own reader judges
    }
    return b.size() >= noetig;
}

namespace {

// What tells a changed file from the one read before: size, modification time to the
// nanosecond and the file's identity on disk (a file replaced by another gets a new one).
QString Dateistand(const QFileInfo& info) {
#ifdef Q_OS_UNIX
    struct stat s {};
    if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &s) == 0) {
        return QStringLiteral("%1|%2.%3|%4|%5")
            .arg(qint64(s.st_size))
            .arg(qint64(s.st_mtim.tv_sec))
            .arg(qint64(s.st_mtim.tv_nsec))
            .arg(quint64(s.st_ino))
            .arg(quint64(s.st_dev));
    }
#endif
    return QStringLiteral("%1|%2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
}

Bildlesung Fehler(const QString& text) {
    return {nullptr, text};
}

// A decoded photo is a block of tens of megabytes. The C library serves such a block by a fresh
// memory mapping and returns it on free, so every decode paid a page fault per page again; blocks
// up to 256 MB now come from the heap, and freed ones stay there for the next picture.
void GrosseBloeckeBehalten() {
#ifdef __GLIBC__
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        mallopt(M_MMAP_THRESHOLD, Bilddurchlauf::GrosseBloecke);
        mallopt(M_TRIM_THRESHOLD, Bilddurchlauf::GrosseBloecke);
    });
#endif
}

#ifdef QX_HAVE_MAGICK

// Asks ImageMagick for a picture and hands it over as RGB32 on white.
// The order of ImageMagick's channels that is QImage's ARGB32 in memory: B, G, R, A on
// little-endian machines.
const char* Argb32Folge() {
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "BGRA" : "ARGB";
}

bool IstGrenzfehler(const Magick::Exception& e) {
    const std::string text = e.what();
    return dynamic_cast<const Magick::ErrorResourceLimit*>(&e) != nullptr ||
           text.find("exceeds limit") != std::string::npos ||
           text.find("resources exhausted") != std::string::npos ||
           text.find("memory allocation failed") != std::string::npos;
}

QString Abgebrochen(const QString& pfad, long sekunden) {
    return QString::fromUtf8(
               "Die Bilddatei %1 brauchte länger als %2 Sekunden Rechenzeit und wurde abgebrochen; "
               "das Bild kann nicht angezeigt werden.")
        .arg(Anzeige(pfad))
        .arg(sekunden);
}

QString OhneKindprozess(const QString& pfad) {
    return QString::fromUtf8("Die Bilddatei %1 kann zurzeit nicht gezeichnet werden, weil das System keinen "
                             "weiteren Prozess starten kann.")
        .arg(Anzeige(pfad));
}

// Why ImageMagick's work on a drawing came to nothing.
struct Rasterfehler {
    enum Art { Zeit, Grenze, Beschaedigt, KeinKind } art;
};

// The last guard on ImageMagick's work on a drawing, in processor seconds: the cost model above
// decides what is drawn and how large, and what it accepts takes about a second at most (0.2 s for
// the figures and 0.5 s for the filled areas of a raster, 0.6 s for the records of the largest
// drawing it allows), some ten times that on a busy machine. Only what the model misjudges comes
// near the guard; the wall clock limit is for a child that waits instead of working.
constexpr long KindSekundenRechenzeit = 15;
constexpr long KindSekundenInsgesamt = 60;

// Reads what a child writes into `ende` up to its end.
QByteArray AllesLesen(int ende) {
    QByteArray gelesen;
    char block[65536];
    while (true) {
        const ssize_t n = read(ende, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        gelesen.append(block, qsizetype(n));
    }
    return gelesen;
}

// Runs ImageMagick's work on a drawing in a child process and gives back its result. What libwmf
// and ImageMagick do with a drawing of a few bytes cannot be foreseen in every case, nor stopped
// from outside once begun. The child runs under the guard above; one stopped, or one that crashes,
// leaves the program as it was. Where no child can be had the work is not done without the guard:
// it fails this time, with a message, and the next draw tries again. Throws Rasterfehler.
QByteArray ImKindprozess(const std::function<QByteArray()>& arbeit) {
    MagickStarten(); // once, in this process: every child starts from it
    int rohr[2] = {-1, -1};
    const pid_t kind = pipe2(rohr, O_CLOEXEC) != 0 ? -1 : fork();
    if (kind < 0) {
        for (int ende : rohr)
            if (ende >= 0) close(ende);
        throw Rasterfehler{Rasterfehler::KeinKind};
    }
    if (kind == 0) {
        close(rohr[0]);
        // The parent's handlers would act for the parent (the end signals write into its pipe).
        for (int signal : {SIGPROF, SIGALRM, SIGXCPU, SIGTERM, SIGHUP, SIGINT, SIGPIPE})
            std::signal(signal, SIG_DFL);
        const itimerval rechenzeit{{0, 0}, {KindSekundenRechenzeit, 0}};
        const itimerval insgesamt{{0, 0}, {KindSekundenInsgesamt, 0}};
        setitimer(ITIMER_PROF, &rechenzeit, nullptr);
        setitimer(ITIMER_REAL, &insgesamt, nullptr);
        // One thread: the parent's worker threads do not exist in the child.
        MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource, 1);
        char art = 'G';
        QByteArray ergebnis;
        try {
            ergebnis = arbeit();
        } catch (const Magick::Exception& e) {
            art = IstGrenzfehler(e) ? 'L' : 'B';
        } catch (...) {
            art = 'B';
        }
        ergebnis.prepend(art);
        for (qsizetype geschrieben = 0; geschrieben < ergebnis.size();) {
            const ssize_t n =
                write(rohr[1], ergebnis.constData() + geschrieben, size_t(ergebnis.size() - geschrieben));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) _exit(3);
            geschrieben += n;
        }
        _exit(0);
    }
    close(rohr[1]);
    const QByteArray ergebnis = AllesLesen(rohr[0]);
    close(rohr[0]);
    int status = 0;
    while (waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status) &&
        (WTERMSIG(status) == SIGPROF || WTERMSIG(status) == SIGALRM || WTERMSIG(status) == SIGXCPU))
        throw Rasterfehler{Rasterfehler::Zeit};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ergebnis.isEmpty() || ergebnis[0] == 'B')
        throw Rasterfehler{Rasterfehler::Beschaedigt};
    if (ergebnis[0] == 'L') throw Rasterfehler{Rasterfehler::Grenze};
    return ergebnis.mid(1);
}

// A picture as a child hands it over: width and height as two 32-bit numbers, then the rows in
// ARGB32.
QByteArray Pixelfolge(const QImage& bild) {
    const qint32 masse[2] = {qint32(bild.width()), qint32(bild.height())};
    QByteArray aus(reinterpret_cast<const char*>(masse), sizeof masse);
    for (int y = 0; y < bild.height(); ++y)
        aus.append(reinterpret_cast<const char*>(bild.constScanLine(y)), qsizetype(bild.width()) * 4);
    return aus;
}

// The picture back, opaque; throws Rasterfehler.
QImage AusPixelfolge(const QByteArray& pixel) {
    qint32 masse[2] = {0, 0};
    if (pixel.size() < qsizetype(sizeof masse)) throw Rasterfehler{Rasterfehler::Beschaedigt};
    std::memcpy(masse, pixel.constData(), sizeof masse);
    const qint64 breite = masse[0], hoehe = masse[1];
    if (breite <= 0 || hoehe <= 0 || pixel.size() != qsizetype(sizeof masse) + breite * hoehe * 4)
        throw Rasterfehler{Rasterfehler::Beschaedigt};
    QImage bild(int(breite), int(hoehe), QImage::Format_ARGB32);
    if (bild.isNull()) throw Rasterfehler{Rasterfehler::Grenze};
    for (int y = 0; y < bild.height(); ++y)
        std::memcpy(bild.scanLine(y), pixel.constData() + sizeof masse + y * breite * 4, size_t(breite) * 4);
    return Bildkorrektur::Undurchsichtig(bild);
}

QString Rasterfehlertext(const Rasterfehler& e, const QString& pfad) {
    switch (e.art) {
    case Rasterfehler::Zeit:
        return Abgebrochen(pfad, KindSekundenRechenzeit);
    case Rasterfehler::KeinKind:
        return OhneKindprozess(pfad);
    case Rasterfehler::Grenze:
        return ZuGross(pfad, 0, 0);
    default:
        return Beschaedigt(pfad);
    }
}

// ImageMagick decodes a PCX into a pixel cache of eight bytes and more a pixel, whatever the
// file's depth: 0.8 s and 200 MB for an A4 page scanned at 300 dpi (8.7 million pixels), 1.8 s
// for a 1-bit PCX of 5,600 × 5,600 from a file of 134 KB. The window waits for that decode, so
// what the file's header says decides, the same on every machine: up to 12 million pixels (A4 at
// 300 dpi with room to spare, a 4,000 × 3,000 picture) are read, larger ones are refused.
constexpr qint64 PcxHoechstePixel = 12'000'000;

QString PcxZuGross(const QString& pfad, qint64 breite, qint64 hoehe) {
    return QString::fromUtf8("Die Bilddatei %1 ist zu groß (%2 × %3 Bildpunkte). PCX-Bilder werden bis "
                             "12 Millionen Bildpunkte gelesen; bitte speichern Sie das Bild als PNG "
                             "oder JPG.")
        .arg(Anzeige(pfad))
        .arg(breite)
        .arg(hoehe);
}

// Reads a PCX in a child process, under the guard of a drawing's work, so that a crash in
// ImageMagick loses nothing; one larger than the program keeps comes back smaller.
Bildlesung PcxLesen(const QString& pfad, const QByteArray& daten) {
    const qint64 breite = qint64(U16(daten, 8)) - U16(daten, 4) + 1;
    const qint64 hoehe = qint64(U16(daten, 10)) - U16(daten, 6) + 1;
    if (breite <= 0 || hoehe <= 0) return Fehler(Beschaedigt(pfad));
    if (!Passt(breite, hoehe)) return Fehler(ZuGross(pfad, breite, hoehe));
    if (breite * hoehe > PcxHoechstePixel) return Fehler(PcxZuGross(pfad, breite, hoehe));
    const int teiler = Haltteiler(breite, hoehe);
    // ImageMagick hands a 1-bit PCX over with set bits black and ignores the palette in the
    // header; the file's own two colours hold (an unset palette means black on 0, white on 1).
    const bool einBit = uchar(daten[3]) == 1 && uchar(daten[65]) == 1;
    QRgb farbe0 = qRgb(uchar(daten[16]), uchar(daten[17]), uchar(daten[18]));
    QRgb farbe1 = qRgb(uchar(daten[19]), uchar(daten[20]), uchar(daten[21]));
    if (farbe0 == farbe1) farbe0 = qRgb(0, 0, 0), farbe1 = qRgb(255, 255, 255);
    QImage bild;
    try {
        bild = AusPixelfolge(ImKindprozess([&] {
            CZahlenformat c;
            Magick::Blob blob(daten.constData(), size_t(daten.size()));
            Magick::Image m;
            m.quiet(true);
            m.magick("PCX");
            m.read(blob);
            if (qint64(m.columns()) != breite || qint64(m.rows()) != hoehe) return QByteArray();
            const QImage gehalten = Verkleinern(int(breite), int(hoehe), teiler, [&](int y, QRgb* ziel) {
                m.write(0, ssize_t(y), size_t(breite), 1, Argb32Folge(), Magick::CharPixel, ziel);
                if (!einBit) return;
                for (qint64 x = 0; x < breite; ++x)
                    ziel[x] = qRed(ziel[x]) < 128 ? farbe1 : farbe0;
            });
            return Pixelfolge(gehalten);
        }));
    } catch (const Rasterfehler& e) {
        return Fehler(e.art == Rasterfehler::Grenze ? ZuGross(pfad, breite, hoehe)
                                                    : Rasterfehlertext(e, pfad));
    }
    auto roh = std::make_shared<Rohbild>();
    roh->groesse = QSize(int(breite), int(hoehe));
    roh->bild = bild;
    return {roh, {}};
}

#endif

} // namespace

namespace {

// A drawing is held as its file and played when drawn. What it holds decides what is drawn, and
// how much of it (see WmfSpieler); it is refused only where it is no drawing or larger than five
// metres.
constexpr qint64 GroessteWmfDatei = qint64(32) * 1024 * 1024;

Bildlesung WmfLesen(const QString& pfad, const QByteArray& datei) {
    if (datei.size() > GroessteWmfDatei)
        return Fehler(QString::fromUtf8("Die Bilddatei %1 ist zu groß. WMF-Zeichnungen werden bis 32 MB gelesen.")
                          .arg(Anzeige(pfad)));
    auto zeichnung = WmfZeichnung::Lesen(datei);
    if (!zeichnung) return Fehler(Beschaedigt(pfad));
    const QSize natur = zeichnung->Natur();
    // The natural size is 72 dpi, and held to the caps of a raster picture (16000 pixels are more
    // than five metres): the program lays it out and turns it as such a picture.
    const Grenzen g = AktuelleGrenzen();
    if (natur.width() > g.breite || natur.height() > g.hoehe)
        return Fehler(ZuGross(pfad, natur.width(), natur.height()));
    auto roh = std::make_shared<Rohbild>();
    roh->groesse = natur;
    roh->zeichnung = std::make_shared<const WmfZeichnung>(std::move(*zeichnung));
    return {roh, {}};
}

} // namespace

qint64 BildGroesstePixelbytes() {
    return AktuelleGrenzen().bytes;
}

QImage VektorbildRastern(const Rohbild& bild, QSize groesse, QString* fehler) {
    if (!bild.IstVektor()) return bild.bild;
    if (groesse.isEmpty() || !Passt(groesse.width(), groesse.height())) {
        if (fehler) *fehler = ZuGross(bild.pfad, groesse.width(), groesse.height());
        return QImage();
    }
    QImage raster = WmfRastern(*bild.zeichnung, groesse);
    if (raster.isNull()) {
        if (fehler) *fehler = ZuGross(bild.pfad, groesse.width(), groesse.height());
        return QImage();
    }
    ++vektorrasterungen;
    vektorbildpunkte += qint64(raster.width()) * raster.height();
    return raster;
}

QImage VektorbildRastern(const Rohbild& bild, double massstab, QString* fehler) {
    if (!bild.IstVektor()) return bild.bild;
    // From the drawing's exact size at 72 dpi, within the caps of a raster picture and with its shape.
    const QSizeF natur = bild.zeichnung->NaturGenau();
    const double w = std::max(1.0, natur.width() * massstab), h = std::max(1.0, natur.height() * massstab);
    const Grenzen g = AktuelleGrenzen();
    const double halten =
        std::min({1.0, double(g.breite) / w, double(g.hoehe) / h, std::sqrt(double(g.bytes) / 4 / (w * h))});
    return VektorbildRastern(bild,
                             QSize(std::max(1, int(std::ceil(w * halten - 1e-6))),
                                   std::max(1, int(std::ceil(h * halten - 1e-6)))),
                             fehler);
}

Bildlesung BildLesen(const QString& pfad) {
    GrosseBloeckeBehalten();
    const QString datei = Dateisystem::Aufloesen(pfad);
    const QFileInfo info(datei);
    if (pfad.isEmpty() || !info.exists() || !info.isFile()) return Fehler(NichtGefunden(pfad));
    const QString schluessel = info.absoluteFilePath() + u'|' + Dateistand(info);
    if (auto* gefunden = Speicher().object(schluessel)) return {*gefunden, {}};

    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return Fehler(NichtLesbar(pfad));
    // Size and header first: a file larger than any picture the program holds, or whose header
    // promises more pixels than that, is refused before its bytes are read.
    if (f.size() > GroessteBilddatei()) return Fehler(ZuGross(pfad, 0, 0));
    {
        QImageReader kopf(&f);
        const QSize groesse = kopf.canRead() ? kopf.size() : QSize();
        if (groesse.isValid() && !Passt(groesse.width(), groesse.height()))
            return Fehler(ZuGross(pfad, groesse.width(), groesse.height()));
    }
    if (!f.seek(0)) return Fehler(NichtLesbar(pfad));
    const QByteArray daten = f.readAll();
    f.close();
    ++dekodiert;

    const QString endung = info.suffix().toLower();
    Bildlesung ergebnis;
    if (IstWmf(daten)) {
        ergebnis = WmfLesen(pfad, daten);
    } else if (IstPcx(daten)) {
#ifdef QX_HAVE_MAGICK
        ergebnis = PcxLesen(pfad, daten);
#else
        return Fehler(Unbekannt(pfad));
#endif
    } else if (endung == QLatin1String("cmp")) {
        return Fehler(CmpText(pfad));
    } else if (endung == QLatin1String("pcx") || endung == QLatin1String("wmf")) {
        return Fehler(Beschaedigt(pfad));
    } else {
        QBuffer puffer;
        puffer.setData(daten);
        puffer.open(QIODevice::ReadOnly);
        QImageReader leser(&puffer);
        leser.setAutoTransform(false); // pictures are shown as stored, as they always were
        if (!leser.canRead()) return Fehler(daten.isEmpty() ? Beschaedigt(pfad) : Unbekannt(pfad));
        const QByteArray format = leser.format();
        const QSize groesse = leser.size();
        if (groesse.isValid() && !Passt(groesse.width(), groesse.height()))
            return Fehler(ZuGross(pfad, groesse.width(), groesse.height()));
        // Qt decodes into the file's own depth before anything is made RGB32 of it: a 16-bit PNG
        // takes eight bytes a pixel, and one over the cap is too large, not damaged.
        if (groesse.isValid() && leser.imageFormat() != QImage::Format_Invalid) {
            const qint64 bits = QImage::toPixelFormat(leser.imageFormat()).bitsPerPixel();
            if (qint64(groesse.width()) * groesse.height() * bits / 8 > AktuelleGrenzen().bytes)
                return Fehler(ZuGross(pfad, groesse.width(), groesse.height()));
        }
        if (format == "jpeg" && !JpegVollstaendig(daten)) return Fehler(Beschaedigt(pfad));
        if (format == "bmp" && !BmpVollstaendig(daten)) return Fehler(Beschaedigt(pfad));
        if (format == "jpeg" && groesse.isValid() && !groesse.isEmpty()) {
            // Decoded when drawn, at the scale the drawing needs: a photo shown in a small frame
            // never costs its full size in memory or time.
            auto roh = std::make_shared<Rohbild>();
            roh->groesse = groesse;
            roh->dateidaten = daten;
            ergebnis = {roh, {}};
        } else {
            const QImage bild = leser.read();
            if (bild.isNull()) return Fehler(Beschaedigt(pfad));
            auto roh = std::make_shared<Rohbild>();
            roh->groesse = bild.size();
            const int teiler = Haltteiler(bild.width(), bild.height());
            if (teiler == 1) {
                roh->bild = Bildkorrektur::Undurchsichtig(bild);
            } else {
                // Row by row: a 1-bit picture of 5,700 × 5,700 is 4 MB as read, 130 MB as RGB32.
                roh->bild = Verkleinern(bild.width(), bild.height(), teiler, [&bild](int y, QRgb* ziel) {
                    const QImage zeile =
                        bild.copy(0, y, bild.width(), 1).convertToFormat(QImage::Format_ARGB32);
                    std::memcpy(ziel, zeile.constScanLine(0), size_t(bild.width()) * 4);
                });
            }
            ergebnis = {roh, {}};
        }
    }
    if (!ergebnis.bild) return ergebnis;

    auto roh = std::const_pointer_cast<Rohbild>(ergebnis.bild);
    roh->pfad = datei;
    roh->nummer = ++naechsteNummer;
    const qint64 kosten = std::max<qint64>(
        1, roh->bild.sizeInBytes() / 1024 + (roh->zeichnung ? roh->zeichnung->Daten().size() / 1024 : 0) + roh->dateidaten.size() / 1024);
    Speicher().insert(schluessel, new std::shared_ptr<const Rohbild>(roh), kosten);
    Bilddurchlauf::Vormerken([schluessel] { Speicher().remove(schluessel); });
    return ergebnis;
}

int Dekodierteiler(QSize natur, QSize mindestens) {
    if (mindestens.isEmpty()) return 1;
    int teiler = 1;
    for (int t : {2, 4, 8}) {
        const int w = (natur.width() + t - 1) / t, h = (natur.height() + t - 1) / t;
        if (w < mindestens.width() || h < mindestens.height()) break;
        teiler = t;
    }
    return teiler;
}

namespace {

// A picture whose pixels lie in a mapping of their own, unmapped when the last copy goes.
QImage EigenesBild(QSize groesse, QImage::Format format) {
    struct Abbildung {
        void* daten;
        size_t bytes;
    };
    const int tiefe = format == QImage::Format_Grayscale8 ? 1 : 4;
    const qsizetype zeile = (qsizetype(groesse.width()) * tiefe + 3) & ~qsizetype(3);
    const size_t bytes = size_t(zeile) * size_t(std::max(groesse.height(), 1));
    void* daten = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (daten == MAP_FAILED) return QImage();
    return QImage(
        static_cast<uchar*>(daten), groesse.width(), groesse.height(), zeile, format,
        [](void* info) {
            const auto* a = static_cast<Abbildung*>(info);
            munmap(a->daten, a->bytes);
            delete a;
        },
        new Abbildung{daten, bytes});
}

} // namespace

QImage JpegDekodieren(const Rohbild& bild, int teiler, QString* fehler, bool eigenerSpeicher) {
    QBuffer puffer;
    puffer.setData(bild.dateidaten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, "jpeg");
    leser.setAutoTransform(false);
    // The decoder's own reduction (1/2, 1/4, 1/8 in its transform) at exactly the size it makes,
    // so nothing is scaled a second time.
    const QSize ziel((bild.groesse.width() + teiler - 1) / teiler,
                     (bild.groesse.height() + teiler - 1) / teiler);
    if (teiler > 1) leser.setScaledSize(ziel);
    QImage ergebnis;
    if (eigenerSpeicher) {
        // The decoder writes into a picture of the size and format it makes rather than making one.
        const QImage::Format format = leser.imageFormat();
        if (format == QImage::Format_RGB32 || format == QImage::Format_Grayscale8)
            ergebnis = EigenesBild(ziel, format);
    }
    if (!leser.read(&ergebnis)) ergebnis = QImage();
    ++rasterungen;
    if (ergebnis.isNull()) {
        if (fehler) *fehler = Beschaedigt(bild.pfad);
        return QImage();
    }
    return Bildkorrektur::Undurchsichtig(ergebnis);
}

void BildVergessen(const QString& pfad) {
    const QString anfang = QFileInfo(pfad).absoluteFilePath() + u'|';
    const QList<QString> schluessel = Speicher().keys();
    for (const QString& s : schluessel)
        if (s.startsWith(anfang)) Speicher().remove(s);
}

QImage Rasterbild(const Rohbild& bild, QSize mindestens, QString* fehler) {
    if (bild.IstVektor()) {
        // A drawing at its natural size (or as large as asked), held as a picture of that size is.
        const QSize natur = bild.groesse;
        double massstab = mindestens.isEmpty() ? 1.0
                                               : std::max(double(mindestens.width()) / natur.width(),
                                                          double(mindestens.height()) / natur.height());
        massstab /= Haltteiler(qint64(natur.width() * massstab), qint64(natur.height() * massstab));
        const QByteArray schluessel = QByteArray::number(bild.nummer) + "/v" + QByteArray::number(massstab);
        if (const QImage* fertig = Raster().object(schluessel)) return *fertig;
        const QImage ergebnis = VektorbildRastern(bild, massstab, fehler);
        if (ergebnis.isNull()) return QImage();
        Raster().insert(schluessel, new QImage(ergebnis), std::max<qint64>(1, ergebnis.sizeInBytes() / 1024));
        Bilddurchlauf::Vormerken([schluessel] { Raster().remove(schluessel); });
        return ergebnis;
    }
    if (!bild.IstAufAbruf()) return bild.bild;
    const int teiler = Dekodierteiler(bild.groesse, mindestens);
    const QByteArray schluessel = QByteArray::number(bild.nummer) + '/' + QByteArray::number(teiler);
    if (const QImage* fertig = Raster().object(schluessel)) return *fertig;

    const QImage ergebnis = JpegDekodieren(bild, teiler, fehler);
    if (ergebnis.isNull()) return QImage();
    // In a print or export run a reduced decode is a step towards the corrected picture, which the
    // imaging control keeps; not kept here, its block serves the next photo's decode at once.
    if (teiler > 1 && Bilddurchlauf::Laeuft()) return ergebnis;
    Raster().insert(schluessel, new QImage(ergebnis), std::max<qint64>(1, ergebnis.sizeInBytes() / 1024));
    Bilddurchlauf::Vormerken([schluessel] { Raster().remove(schluessel); });
    return ergebnis;
}

long Rasterdekodierungen() {
    return rasterungen;
}

long Vektorrasterungen() {
    return vektorrasterungen;
}

long long Vektorbildpunkte() {
    return vektorbildpunkte;
}

void BildspeicherLeeren() {
    Speicher().clear();
    Raster().clear();
}

long BildDekodierZaehler() {
    return dekodiert;
}
