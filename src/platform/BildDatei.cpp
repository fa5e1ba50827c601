#include "platform/BildDatei.h"

#include "platform/BildKorrekturen.h"
#include "platform/Bilddurchlauf.h"
#include "platform/Dateisystem.h"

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

qint16 S16(const QByteArray& b, qsizetype i) {
    return qint16(U16(b, i));
}

// A side of the placeable header's box as the renderer takes it: the difference of two corners in
// 16 bits (a box from 15,917 to -32,766 is 16,853 units wide, not 48,683).
int Boxseite(const QByteArray& d, qsizetype von, qsizetype bis) {
    return std::abs(int(qint16(quint16(S16(d, bis) - S16(d, von)))));
}

int Boxausdehnung(const QByteArray& d) {
    return std::max(Boxseite(d, 6, 10), Boxseite(d, 8, 12));
}

// libwmf knows a record by the low byte of its function (the high byte is the size of the
// parameters in the format's own records): 0x400C sets the window extent as 0x020C does.
constexpr quint8 Funktionsart(quint16 funktion) {
    return quint8(funktion & 0xff);
}

// Two kinds of drawing keep ImageMagick's WMF renderer busy for seconds, however small the raster,
// and are mended or refused before it sees them (nullopt: damaged). Measures are the drawing's
// logical units: its extent is the largest of the placeable header's box and the window extents,
// its reach the largest origin (box corners, window origins) plus sixteen extents (of the window,
// where the file sets one).
// - A pen wider than the drawing: its stroke is traced at full width and widens the bounds. A pen
//   as wide as the drawing's extent already covers the drawing; a wider one is drawn that wide.
// - A curve (ellipse, arc, pie, chord, rounded rectangle) far outside the drawing, or a rectangle
//   far outside the window a file sets: the renderer traces a curve with points in proportion to
//   its radius in logical units, and fills and strokes a rectangle along its whole length in
//   pixels, many per unit of a small window. Nothing of it would be seen; a file that has one is
//   damaged.
std::optional<QByteArray> WmfVorbereiten(QByteArray d) {
    qsizetype pos = 0;
    int ausdehnung = 0, ursprung = 0;
    if (d.size() >= 22 && U32(d, 0) == 0x9AC6CDD7u) {
        ausdehnung = Boxausdehnung(d);
        for (qsizetype i : {6, 8, 10, 12})
            ursprung = std::max(ursprung, std::abs(int(S16(d, i))));
        pos = 22;
    }
    if (pos + 18 > d.size() || U16(d, pos + 2) < 9) return d;
    const qsizetype anfang = pos + 2 * qsizetype(U16(d, pos + 2));
    // Each record: its length in 16-bit words (at least 3), its function, its parameters.
    auto saetze = [&](auto&& tun) {
        for (qsizetype p = anfang; p + 6 <= d.size();) {
            const quint32 worte = U32(d, p);
            const quint16 funktion = U16(d, p + 4);
            // The end record has three words; libwmf plays on past a longer record of function 0.
            if (worte < 3 || worte > quint32(d.size() - p) / 2 || (funktion == 0 && worte == 3)) break;
            tun(p, worte, funktion);
            p += 2 * qsizetype(worte);
        }
    };
    int fenster = 0; // the largest window extent: the logical units the records are drawn in
    saetze([&](qsizetype p, quint32 worte, quint16 funktion) {
        if (worte < 5) return;
        const int a = std::abs(int(S16(d, p + 6))), b = std::abs(int(S16(d, p + 8)));
        if (Funktionsart(funktion) == 0x0C) fenster = std::max({fenster, a, b});   // SETWINDOWEXT y, x
        if (Funktionsart(funktion) == 0x0B) ursprung = std::max({ursprung, a, b}); // SETWINDOWORG y, x
    });
    ausdehnung = std::max(ausdehnung, fenster);
    if (ausdehnung <= 0) return d;
    // Far outside is measured in the window's units where the file sets a window: a placeable box
    // far larger than the window does not make the window's drawing larger.
    const int reichweite = ursprung + 16 * (fenster > 0 ? fenster : ausdehnung);
    bool weitDraussen = false;
    saetze([&](qsizetype p, quint32 worte, quint16 funktion) {
        switch (Funktionsart(funktion)) {
        case 0xFA: // CREATEPENINDIRECT style, width x, width y, colour
            if (worte < 6) return;
            for (qsizetype i : {p + 8, p + 10}) {
                if (U16(d, i) <= ausdehnung) continue;
                d[i] = char(ausdehnung & 0xff);
                d[i + 1] = char(ausdehnung >> 8);
            }
            return;
        case 0x1B: // RECTANGLE, in a window: filled and stroked along its whole length
            if (fenster <= 0) return;
            [[fallthrough]];
        case 0x18: // ELLIPSE
        case 0x1C: // ROUNDRECT
        case 0x17: // ARC
        case 0x1A: // PIE
        case 0x30: // CHORD
            for (qsizetype i = p + 6; i + 2 <= p + 2 * qsizetype(worte); i += 2)
                weitDraussen = weitDraussen || std::abs(int(S16(d, i))) > reichweite;
            return;
        default:
            return;
        }
    });
    if (weitDraussen) return std::nullopt;
    return d;
}

// What a drawing's curves cost the rasteriser. libwmf hands every curve (ellipse, arc, pie, chord,
// rounded rectangle) over in points of the drawing's natural size, whatever the raster; the
// rasteriser traces it with points in proportion to its size in those points, wherever it lies,
// and then fills and strokes its box on the raster. So a curve costs once for its size in points
// (the same at every raster size: a 27,000-unit ellipse on a drawing 4,100 units long takes
// 0.6 s even on a raster of one pixel) and once for its box's area in pixels of the raster. A flat
// curve costs more: each pixel along it looks at every traced point in its rows, so it costs its
// length in pixels times its size in points, less the more rows it is high (an ellipse 2,048 units
// long and one unit high on a raster of 1,000 pixels: a second; as measured, the cost falls with
// the height in pixels to the power 0.7). Measured in the drawing's longest extent.
struct Kurve {
    float lang = 0, kurz = 0;       // the box's longer and shorter side, in longest extents
    float anteilX = 0, anteilY = 0; // its width and height as shares of the drawn bounds (see below)
};

// A polygon or polyline costs each pixel of its box the segments that cross the pixel's rows: its
// width in pixels times the rows its segments climb (at least one each, and the rows a pen's edge
// adds). A zig-zag of 1,000 points across a band of 40 pixels, drawn 820 pixels long, took 2 s; an
// outline crosses each row twice.
struct Vieleck {
    float breite = 0;   // the box's width, in longest extents
    float steigung = 0; // the sum of every segment's height, in longest extents
    qint64 strecken = 0;
};

struct Kurvenlast {
    double groesse = 0; // sum of the larger sides, in longest extents of the drawing
    double flaeche = 0; // sum of the box areas, in squared longest extents
    std::vector<Kurve> kurven;
    std::vector<Vieleck> vielecke;
    qint64 saetze = 0; // every record played
    // What the other records cost. Shares are of the drawing's bounds on each axis, as the renderer
    // stretches what a drawing draws onto the whole raster, each axis on its own.
    double kaesten = 0;         // filled boxes (rectangles, pattern fills, lines, bitmaps, regions): sum
                                // of their areas as a share of the raster
    double ganzeFlaechen = 0;   // passes over the whole raster: each clip change, each flood fill
    double glyphen = 0;         // per character, its font's height squared as a share of the raster's
    qint64 regionRechtecke = 0; // rectangles of the regions painted, each drawn on its own
    qint64 clipRechtecke = 0;   // the rectangles of every clip path set
    double clipZeilen = 0;      // their heights, as shares of the raster's: a clip rectangle costs a
                                // pass along the whole raster for each of its rows
    qint64 texte = 0;           // text records: each looks its font up three times
    qint64 zeichen = 0;         // their characters
    qint64 bitmappunkte = 0;    // pixels of the bitmaps the records hold, decoded and handed on
    // Each curve's box as a share of the drawing's bounds on each axis: the renderer stretches the
    // bounds onto the raster, so a curve small against the header's box may still fill the raster.
    std::vector<std::pair<float, float>> kurvenAnteile;
    // Dashed pens: the renderer fills a box as wide and high as the pen for each dash. Per stroke
    // its outline's length on each axis as a share of the bounds, times the pen's box as a share of
    // the raster, over the dash's period in pixels; the raster's width or height in pixels times
    // its pixels gives the pixels filled.
    double strichelX = 0, strichelY = 0;
    double flaecheAnteil = 0; // the sum of their boxes' areas as shares of the raster, filled as a
                              // rectangle's box is
};

// The records other than curves and polygons, priced by what the renderer does with them: a
// rectangle, pattern fill, line, bitmap or painted region fills its box on the raster; a clip change
// makes a mask of the whole raster from every rectangle of the new clip region, and a flood fill
// looks at the whole raster; a text looks its font up, and draws each glyph at its size on the
// raster. Coordinates are taken through the window the file sets (origin and extent), and shares
// are of the bounds of everything drawn, as the renderer maps those bounds onto the raster.
// More records than this cost too much by their number alone (see below): their areas are not
// measured, so that the measuring stays short for a file of millions of records.
constexpr qint64 GroessteSatzzahl = 5000;

// `massstab`: coordinates are taken through the window's and viewport's extents, as the renderer
// takes them where the file sets its mapping so; otherwise as they stand (a file's own mapping
// mode may leave the extents unused).
void FlaechenlastMessen(const QByteArray& d, qsizetype anfang, Kurvenlast& last, bool massstab) {
    struct Rahmen {
        double links = 1e300, oben = 1e300, rechts = -1e300, unten = -1e300;
        void Nehmen(double x, double y) {
            links = std::min(links, x), rechts = std::max(rechts, x);
            oben = std::min(oben, y), unten = std::max(unten, y);
        }
    } grenzen;
    // A clip region grows into as many rectangles as the renderer's region has: both keep regions
    // as bands of rectangles. Past this many the drawing is refused anyway (see below).
    constexpr qint64 GroessteClipRechtecke = 30000;
    // The objects a file makes, each in the first free place of its table as the renderer keeps
    // them: pens by their width, fonts by their height, regions by their rectangles and box.
    struct Objekt {
        quint8 art = 0; // the function that made it; 0: a free place
        double stift = 0, schrift = 0, takt = 0, pinsel = 1;
        qint64 rechtecke = 0;
        Rahmen box;
    };
    for (const bool rechnen : {false, true}) {
        double ursprungX = 0, ursprungY = 0, massX = 1, massY = 1;
        double fensterX = 1, fensterY = 1, sichtX = 1, sichtY = 1; // window and viewport extents
        double aktuellX = 0, aktuellY = 0;
        double stift = 1;        // the pen's width in units of the window; 0: no pen
        double takt = 0;         // the period of its dashes in pixels of the raster; 0: drawn solid
        double pinsel = 1;       // what the brush's fill costs: 0 hollow, 1 solid, 2 hatched or a
                                 // pattern (twice a solid fill, as measured)
        double schrifthoehe = 0; // the font's height in units of the window
        std::vector<Objekt> objekte;
        auto objekt = [&](qsizetype p, int i) -> const Objekt* {
            const qsizetype nummer = U16(d, p + 6 + 2 * i);
            return nummer < qsizetype(objekte.size()) && objekte[size_t(nummer)].art
                       ? &objekte[size_t(nummer)]
                       : nullptr;
        };
        QRegion clip;
        std::vector<QRegion> gesichert;
        const double breite = grenzen.rechts - grenzen.links, hoehe = grenzen.unten - grenzen.oben;
        auto geraet = [&](double x, double y) {
            return std::pair{(x - ursprungX) / massX, (y - ursprungY) / massY};
        };
        // The share of the raster a box fills, widened by `rand` units on every side, or registers
        // the widened box in the drawing's bounds.
        auto kasten = [&](double x1, double y1, double x2, double y2, double rand = 0) {
            auto [a, b] = geraet(std::min(x1, x2) - rand, std::min(y1, y2) - rand);
            auto [c, e] = geraet(std::max(x1, x2) + rand, std::max(y1, y2) + rand);
            if (!rechnen) {
                grenzen.Nehmen(a, b), grenzen.Nehmen(c, e);
                return 0.0;
            }
            const double fx = breite > 0 ? std::min(1.0, std::abs(c - a) / breite) : 1.0;
            const double fy = hoehe > 0 ? std::min(1.0, std::abs(e - b) / hoehe) : 1.0;
            return fx * fy;
        };
        // A stroke is filled along the box of its outline: the figure's box widened by half the pen.
        // A dashed one fills the pen's box for each dash along its outline, `umfangX` and `umfangY`
        // units long on each axis.
        auto strich = [&](double x1, double y1, double x2, double y2, double umfangX, double umfangY) {
            if (stift <= 0) return 0.0;
            if (rechnen && takt > 0 && breite > 0 && hoehe > 0) {
                const double stiftX = std::min(1.0, stift / std::abs(massX) / breite);
                const double stiftY = std::min(1.0, stift / std::abs(massY) / hoehe);
                last.strichelX += umfangX / std::abs(massX) / breite * stiftX * stiftY / takt;
                last.strichelY += umfangY / std::abs(massY) / hoehe * stiftX * stiftY / takt;
            }
            return kasten(x1, y1, x2, y2, stift / 2);
        };
        // The outline of a box: twice its width and height.
        auto rahmenStrich = [&](double x1, double y1, double x2, double y2) {
            return strich(x1, y1, x2, y2, 2 * std::abs(x2 - x1), 2 * std::abs(y2 - y1));
        };
        auto clipGesetzt = [&] {
            if (clip.isEmpty()) return;
            last.ganzeFlaechen += 1;
            last.clipRechtecke += clip.rectCount();
            // Past what the drawing may cost the count alone refuses it; the rows are not summed.
            if (last.clipRechtecke > GroessteClipRechtecke) return;
            const double h = std::max(1.0, hoehe * massY);
            for (const QRect& r : clip)
                last.clipZeilen += std::min(1.0, r.height() / h);
        };
        auto par = [&](qsizetype p, int i) { return double(S16(d, p + 6 + 2 * i)); };
        auto upar = [&](qsizetype p, int i) { return double(U16(d, p + 6 + 2 * i)); };
        for (qsizetype p = anfang; p + 6 <= d.size();) {
            const quint32 worte = U32(d, p);
            const quint16 funktion = U16(d, p + 4);
            if (worte < 3 || worte > quint32(d.size() - p) / 2 || (funktion == 0 && worte == 3)) break;
            const int n = int(std::min<quint32>(worte - 3, 1 << 20)); // parameters
            const quint8 art = Funktionsart(funktion);
            switch (art) {
            case 0x0B: // SETWINDOWORG y, x
                if (n >= 2) ursprungY = par(p, 0), ursprungX = par(p, 1);
                break;
            case 0x0C: // SETWINDOWEXT y, x
            case 0x0E: // SETVIEWPORTEXT y, x
                if (!massstab || n < 2 || par(p, 0) == 0 || par(p, 1) == 0) break;
                (art == 0x0C ? fensterY : sichtY) = par(p, 0);
                (art == 0x0C ? fensterX : sichtX) = par(p, 1);
                massX = fensterX / sichtX, massY = fensterY / sichtY;
                break;
            case 0x14: // MOVETO y, x
                if (n >= 2) aktuellY = par(p, 0), aktuellX = par(p, 1);
                break;
            case 0x13: // LINETO y, x: the line's stroke
                if (n < 2) break;
                last.kaesten += strich(aktuellX, aktuellY, par(p, 1), par(p, 0),
                                       std::abs(par(p, 1) - aktuellX), std::abs(par(p, 0) - aktuellY));
                aktuellY = par(p, 0), aktuellX = par(p, 1);
                break;
            case 0x1B: // RECTANGLE bottom, right, top, left: filled, and stroked along its outline
            case 0x18: // the curves' fills are priced as curves; a wide pen's stroke here
            case 0x1C:
            case 0x17:
            case 0x1A:
            case 0x30:
                if (n < 4) break;
                {
                    const double x1 = par(p, n - 1), y1 = par(p, n - 2), x2 = par(p, n - 3),
                                 y2 = par(p, n - 4);
                    const double flaeche = kasten(x1, y1, x2, y2), umriss = rahmenStrich(x1, y1, x2, y2);
                    if (rechnen && art != 0x1B && n >= 4) {
                        const auto [a, b] = geraet(x1, y1);
                        const auto [c, e] = geraet(x2, y2);
                        last.kurvenAnteile.emplace_back(
                            float(breite > 0 ? std::min(1.0, std::abs(c - a) / breite) : 1.0),
                            float(hoehe > 0 ? std::min(1.0, std::abs(e - b) / hoehe) : 1.0));
                    }
                    last.kaesten +=
                        art == 0x1B ? std::max(pinsel * flaeche, umriss) : std::max(0.0, umriss - flaeche);
                }
                break;
            case 0x24: // POLYGON, POLYLINE, POLYPOLYGON: a polygon fills its points' box, and a
            case 0x25: // wide pen's stroke fills the box of its outline
            case 0x38: {
                if (n < 1) break;
                // POLYPOLYGON: the number of polygons, the number of points of each, then all points.
                const int erster = art == 0x38 ? 1 + int(upar(p, 0)) : 1;
                int punkte = 0;
                for (int i = 1; i < erster && i < n; ++i)
                    punkte += int(upar(p, i));
                if (art != 0x38) punkte = int(upar(p, 0));
                double x1 = 1e300, y1 = 1e300, x2 = -1e300, y2 = -1e300, wegX = 0, wegY = 0;
                for (int i = 0; i < punkte && erster + 1 + 2 * i < n; ++i) {
                    const double x = par(p, erster + 2 * i), y = par(p, erster + 1 + 2 * i);
                    if (i > 0)
                        wegX += std::abs(x - par(p, erster + 2 * i - 2)),
                            wegY += std::abs(y - par(p, erster + 2 * i - 1));
                    x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
                }
                if (x1 > x2) break;
                const double flaeche = kasten(x1, y1, x2, y2), umriss = strich(x1, y1, x2, y2, wegX, wegY);
                last.kaesten +=
                    art == 0x25 ? std::max(0.0, umriss - flaeche) : std::max(pinsel * flaeche, umriss);
                break;
            }
            case 0xFA: // CREATEPENINDIRECT style, width: made, it is drawn with; no style draws nothing,
                if (n < 2) break; // the dashed styles in dashes of 25, 6 or 24 pixels a period
                {
                    const int stil = U16(d, p + 6) & 0x0F;
                    Objekt o{0xFA, stil == 5 ? 0.0 : std::max(1.0, upar(p, 1)), 0, 0, 0, 0, {}};
                    o.takt = stil == 1 ? 25 : stil == 2 || stil == 8 ? 6 : stil == 3 || stil == 4 ? 24 : 0;
                    auto frei =
                        std::find_if(objekte.begin(), objekte.end(), [](const Objekt& x) { return !x.art; });
                    frei == objekte.end() ? objekte.push_back(o) : void(*frei = o);
                    stift = o.stift, takt = o.takt;
                }
                break;
            case 0xFC: // CREATEBRUSHINDIRECT style, CREATEPALETTE, CREATEPATTERNBRUSH, DIBCREATEPATTERNBRUSH:
            case 0xF7: // a brush, made, is filled with
            case 0xF9:
            case 0x42: {
                Objekt o{art, 0, 0, 0, 1, 0, {}};
                if (art == 0xFC && n >= 1) {
                    const int stil = U16(d, p + 6);
                    o.pinsel = stil == 1 ? 0 : stil == 0 ? 1 : 2;
                }
                if (art == 0xF9 || art == 0x42) o.pinsel = 2;
                auto frei =
                    std::find_if(objekte.begin(), objekte.end(), [](const Objekt& x) { return !x.art; });
                frei == objekte.end() ? objekte.push_back(o) : void(*frei = o);
                if (art != 0xF7) pinsel = o.pinsel;
                break;
            }
            case 0xF0: // DELETEOBJECT
                if (n >= 1 && upar(p, 0) < objekte.size()) objekte[size_t(upar(p, 0))].art = 0;
                break;
            case 0x2D: // SELECTOBJECT: the pen or font drawn with from now on
                if (const Objekt* o = n >= 1 ? objekt(p, 0) : nullptr) {
                    if (o->art == 0xFA) stift = o->stift, takt = o->takt;
                    if (o->art == 0xFC || o->art == 0xF9 || o->art == 0x42) pinsel = o->pinsel;
                    if (o->art == 0xFB) schrifthoehe = o->schrift;
                }
                break;
            case 0x1F: // SETPIXEL colour, y, x
                if (n >= 4) kasten(par(p, 3), par(p, 2), par(p, 3), par(p, 2));
                break;
            case 0x1D: // PATBLT raster operation, height, width, y, x
                if (n >= 6)
                    last.kaesten +=
                        std::max(1.0, pinsel) *
                        kasten(par(p, 5), par(p, 4), par(p, 5) + upar(p, 3), par(p, 4) + upar(p, 2));
                break;
            case 0x40: // DIBBITBLT, DIBSTRETCHBLT, STRETCHDIB, SETDIBTODEV: a bitmap into a box
            case 0x41:
            case 0x43:
            case 0x33: {
                // Where the box's x, y, width and height are, and where the bitmap begins.
                int x = 0, bitmap = 0;
                if (art == 0x40) x = 7, bitmap = n == 9 ? 0 : 8; // of nine: a pattern fill
                if (art == 0x41) x = 9, bitmap = 10;
                if (art == 0x43) x = 10, bitmap = 11;
                if (art == 0x33) x = 8, bitmap = 9;
                if (n < x + 1) break;
                last.kaesten += kasten(par(p, x), par(p, x - 1), par(p, x) + upar(p, x - 2),
                                       par(p, x - 1) + upar(p, x - 3));
                const qsizetype kopf = p + 6 + 2 * qsizetype(bitmap);
                if (rechnen && bitmap > 0 && kopf + 12 <= p + 2 * qsizetype(worte)) {
                    const qint64 w = std::abs(qint64(qint32(U32(d, kopf + 4))));
                    const qint64 h = std::abs(qint64(qint32(U32(d, kopf + 8))));
                    last.bitmappunkte += std::min<qint64>(w * h, qint64(1) << 40);
                }
                break;
            }
            case 0x19: // FLOODFILL, EXTFLOODFILL: the whole raster looked at
            case 0x48:
                if (n >= 4) kasten(par(p, n - 1), par(p, n - 2), par(p, n - 1), par(p, n - 2));
                if (rechnen) last.ganzeFlaechen += 1;
                break;
            case 0xFB: // CREATEFONTINDIRECT height, ...
                if (n >= 1) {
                    Objekt o{0xFB, 0, std::max(std::abs(par(p, 0)), 12.0), 0, 0, 0, {}};
                    auto frei =
                        std::find_if(objekte.begin(), objekte.end(), [](const Objekt& x) { return !x.art; });
                    frei == objekte.end() ? objekte.push_back(o) : void(*frei = o);
                    schrifthoehe = o.schrift; // made, it is written with
                }
                break;
            case 0x21:   // TEXTOUT count, string, y, x
            case 0x32: { // EXTTEXTOUT y, x, count, options, [rectangle], string, [advances]
                if (n < 4) break;
                double x, y, anzahl, einzeln = 1; // einzeln: records of text the renderer makes of it
                if (art == 0x21) {
                    anzahl = upar(p, 0);
                    if (n < 3 + int(anzahl + 1) / 2) break;
                    y = par(p, n - 2), x = par(p, n - 1);
                } else {
                    y = par(p, 0), x = par(p, 1), anzahl = upar(p, 2);
                    const bool rechteck = upar(p, 3) != 0;
                    const int text = rechteck ? 8 : 4;
                    if (n < text + int(anzahl + 1) / 2) break;
                    if (rechteck) last.kaesten += kasten(par(p, 4), par(p, 5), par(p, 6), par(p, 7));
                    // With an advance for each character, each character is drawn as a text of its own.
                    if (n - text - int(anzahl + 1) / 2 >= anzahl) einzeln = anzahl;
                }
                if (anzahl == 0) break;
                const double h = std::abs((schrifthoehe > 0 ? schrifthoehe : 12.0) / massY);
                kasten(x, y, x, y);
                if (!rechnen) break;
                last.texte += qint64(einzeln);
                last.zeichen += qint64(anzahl);
                const double fy = hoehe > 0 ? std::min(1.0, h / hoehe) : 1.0;
                last.glyphen += anzahl * fy * fy;
                break;
            }
            case 0xFF: { // CREATEREGION: at most one rectangle for every two words of its scans
                if (n < 11) break;
                Objekt o{0xFF, 0, 0, 0, 0, std::max(1, (n - 11) / 2), {}};
                const auto [a, b] = geraet(par(p, 7), par(p, 8));
                const auto [c, e] = geraet(par(p, 9), par(p, 10));
                o.box.Nehmen(a, b), o.box.Nehmen(c, e);
                auto frei =
                    std::find_if(objekte.begin(), objekte.end(), [](const Objekt& x) { return !x.art; });
                frei == objekte.end() ? objekte.push_back(o) : void(*frei = o);
                break;
            }
            case 0x2B: // PAINTREGION, FILLREGION, FRAMEREGION, INVERTREGION region, ...: one fill each
            case 0x28: // of its rectangles
            case 0x29:
            case 0x2A: {
                const Objekt* region = n >= 1 ? objekt(p, 0) : nullptr;
                if (!region || region->art != 0xFF) break;
                const Rahmen& box = region->box;
                if (!rechnen) {
                    grenzen.Nehmen(box.links, box.oben), grenzen.Nehmen(box.rechts, box.unten);
                    break;
                }
                last.regionRechtecke += region->rechtecke;
                clipGesetzt(); // painting a region lifts the clip region and sets it again
                const double fx = breite > 0 ? std::min(1.0, (box.rechts - box.links) / breite) : 1.0;
                const double fy = hoehe > 0 ? std::min(1.0, (box.unten - box.oben) / hoehe) : 1.0;
                last.kaesten += std::max(1.0, pinsel) * fx * fy;
                break;
            }
            case 0x16: // INTERSECTCLIPRECT, EXCLUDECLIPRECT bottom, right, top, left
            case 0x15: {
                if (!rechnen || n < 4) break;
                const QRect r =
                    QRect(QPoint(int(par(p, 3)), int(par(p, 2))), QPoint(int(par(p, 1)), int(par(p, 0))))
                        .normalized();
                if (art == 0x16)
                    clip = clip.isEmpty() ? QRegion(r) : clip.intersected(r);
                else if (!clip.isEmpty())
                    clip = clip.subtracted(r);
                if (last.clipRechtecke > GroessteClipRechtecke) clip = QRegion(); // refused by its count
                clipGesetzt();
                break;
            }
            case 0x2C: // SELECTCLIPREGION region
                if (const Objekt* region = n >= 1 ? objekt(p, 0) : nullptr;
                    rechnen && region && region->art == 0xFF) {
                    ++last.ganzeFlaechen;
                    last.clipRechtecke += region->rechtecke;
                }
                break;
            case 0x20: // OFFSETCLIPRGN
                if (rechnen) clipGesetzt();
                break;
            case 0x1E: // SAVEDC
                if (rechnen && gesichert.size() < 100000) gesichert.push_back(clip);
                break;
            case 0x27: // RESTOREDC
                if (rechnen && !gesichert.empty()) {
                    clip = gesichert.back();
                    gesichert.pop_back();
                    clipGesetzt();
                }
                break;
            default:
                break;
            }
            p += 2 * qsizetype(worte);
        }
    }
}

// The drawing's areas measured both ways, the larger share of each taken: a file that changes its
// extents while it draws is not priced by the cheaper reading.
void FlaechenlastMessen(const QByteArray& d, qsizetype anfang, Kurvenlast& last) {
    if (last.saetze > GroessteSatzzahl) return;
    Kurvenlast roh = last;
    FlaechenlastMessen(d, anfang, last, true);
    FlaechenlastMessen(d, anfang, roh, false);
    last.kaesten = std::max(last.kaesten, roh.kaesten);
    last.strichelX = std::max(last.strichelX, roh.strichelX);
    last.strichelY = std::max(last.strichelY, roh.strichelY);
    if (roh.kurvenAnteile.size() == last.kurvenAnteile.size())
        for (size_t i = 0; i < roh.kurvenAnteile.size(); ++i)
            if (roh.kurvenAnteile[i].first * roh.kurvenAnteile[i].second >
                last.kurvenAnteile[i].first * last.kurvenAnteile[i].second)
                last.kurvenAnteile[i] = roh.kurvenAnteile[i];
    last.glyphen = std::max(last.glyphen, roh.glyphen);
    last.clipZeilen = std::max(last.clipZeilen, roh.clipZeilen);
}

Kurvenlast KurvenlastMessen(const QByteArray& d) {
    qsizetype pos = 0;
    // The smallest extent the file names (box or window): the units are then at their largest in
    // points, and the cost is not underestimated where a file names several.
    int ausdehnung = 0;
    auto ausdehnungNehmen = [&](int a) {
        if (a > 0) ausdehnung = ausdehnung > 0 ? std::min(ausdehnung, a) : a;
    };
    if (d.size() >= 22 && U32(d, 0) == 0x9AC6CDD7u) {
        ausdehnungNehmen(Boxausdehnung(d));
        pos = 22;
    }
    if (pos + 18 > d.size() || U16(d, pos + 2) < 9) return {};
    Kurvenlast last;
    std::vector<std::pair<double, double>> seiten;
    for (qsizetype p = pos + 2 * qsizetype(U16(d, pos + 2)); p + 6 <= d.size();) {
        const quint32 worte = U32(d, p);
        const quint16 funktion = U16(d, p + 4);
        if (worte < 3 || worte > quint32(d.size() - p) / 2 || (funktion == 0 && worte == 3)) break;
        ++last.saetze;
        const quint8 art = Funktionsart(funktion);
        const bool kurve = art == 0x18 || art == 0x1C || art == 0x17 || art == 0x1A || art == 0x30;
        if (art == 0x0C && worte >= 5) // SETWINDOWEXT y, x
            ausdehnungNehmen(std::max(std::abs(int(S16(d, p + 6))), std::abs(int(S16(d, p + 8)))));
        if (kurve && worte >= 7) {
            // The box is the last four parameters: bottom, right, top, left.
            const qsizetype box = p + 2 * qsizetype(worte) - 8;
            const double unten = S16(d, box), rechts = S16(d, box + 2), oben = S16(d, box + 4),
                         links = S16(d, box + 6);
            seiten.emplace_back(std::abs(rechts - links), std::abs(unten - oben));
        }
        if ((art == 0x24 || art == 0x25 || art == 0x38) && worte >= 4) {
            // POLYGON and POLYLINE: the number of points, then the points (x, y). POLYPOLYGON:
            // the number of polygons, the number of points of each, then all points.
            const qsizetype ende = p + 2 * qsizetype(worte);
            qsizetype punkt = p + 8;
            std::vector<qsizetype> anzahlen;
            if (art == 0x38) {
                for (int i = 0; i < U16(d, p + 6) && punkt + 2 <= ende; ++i, punkt += 2)
                    anzahlen.push_back(U16(d, punkt));
            } else {
                anzahlen.push_back(U16(d, p + 6));
            }
            for (const qsizetype anzahl : anzahlen) {
                double links = 0, rechts = 0, steigung = 0, vorher = 0;
                qint64 strecken = 0;
                for (qsizetype i = 0; i < anzahl && punkt + 4 <= ende; ++i, punkt += 4) {
                    const double x = S16(d, punkt), y = S16(d, punkt + 2);
                    if (i == 0) {
                        links = rechts = x;
                    } else {
                        links = std::min(links, x), rechts = std::max(rechts, x);
                        steigung += std::abs(y - vorher);
                        ++strecken;
                    }
                    vorher = y;
                }
                if (strecken > 0) last.vielecke.push_back({float(rechts - links), float(steigung), strecken});
            }
        }
        p += 2 * qsizetype(worte);
    }
    // Without a box or window the units are taken as points.
    const double e = ausdehnung > 0 ? ausdehnung : 1.0;
    for (Vieleck& v : last.vielecke)
        v.breite = float(v.breite / e), v.steigung = float(v.steigung / e);
    FlaechenlastMessen(d, pos + 2 * qsizetype(U16(d, pos + 2)), last);
    last.kurven.reserve(seiten.size());
    const bool anteile = last.kurvenAnteile.size() == seiten.size();
    for (size_t i = 0; i < seiten.size(); ++i) {
        const auto [breite, hoehe] = seiten[i];
        // In longest extents of the header's box or window, and as shares of the drawn bounds: the
        // points traced go by the first, the pixels filled and those along a flat curve by both.
        Kurve k{float(std::max(breite, hoehe) / e), float(std::min(breite, hoehe) / e), 0, 0};
        if (anteile) {
            const auto [fx, fy] = last.kurvenAnteile[i];
            k.anteilX = fx, k.anteilY = fy;
            last.flaecheAnteil += double(fx) * fy;
        }
        last.groesse += k.lang;
        last.flaeche += breite * hoehe / (e * e);
        last.kurven.push_back(k);
    }
    return last;
}

// Seconds of processor time, as measured with ImageMagick 6, per point of curve size traced (the
// 27,000-unit ellipse of 52,000 points: 0.6 s), per pixel of curve box filled on the raster (an
// ellipse filling a drawing of 1,200 pixels: 0.27 s) and per pixel of a flat curve's length and
// point of its size (an ellipse of 2,000 points drawn 400 pixels long and one high: 0.65 s), per
// pixel of a polygon's width and row its segments climb (a zig-zag of 1,000 points, 40 pixels high
// and 820 long: 2 s), and the time a drawing may take. A drawing is rasterised smaller than asked
// (and stretched when drawn) where its figures would take longer; one whose raster of 128 pixels
// would take longer is refused.
constexpr double SekundenJePunktKurve = 1.2e-5;
constexpr double SekundenJeBildpunktFlaeche = 2.5e-7;
constexpr double SekundenJeBildpunktUndPunkt = 8.2e-7;
constexpr double SekundenJeBildpunktUndStrecke = 1e-7;
constexpr double ZeitFuerEineZeichnung = 0.2;
// Filled areas, clip masks and glyphs cost in proportion to the raster's pixels, as making the raster
// does (an A4 page at 300 dpi: 0.45 s); they may take as long, so that a page with its whole area
// filled is drawn at a printer's density, and a raster with its figures is done within a second.
constexpr double ZeitFuerDieFlaechen = 0.5;
constexpr double KleinsterRaster = 128;
// Every record costs the rasteriser in proportion to the records before it, whatever the raster
// (4,000 small rectangles: 0.5 s at 21 pixels as at 410; 30,000 SAVEDC records: 2.1 s): such a
// drawing is rasterised once, and one whose records would take too long is refused before any work.
constexpr double SekundenJeSatzpaar = 3e-8;
// The other records, measured the same way (ImageMagick 6, one thread): per pixel of a filled box
// (200 rectangles each a quarter of a raster of 1,640 pixels: 5.8 s), per pixel of the raster for a
// clip change or a flood fill (200 clip rectangles on a raster of 820 pixels: 3.6 s), per rectangle
// of a clip path, per row of a clip rectangle and pixel of the raster's width (a clip region cut by
// 100 small rectangles: 9 s on a raster of 820 pixels), per rectangle of a painted region, per text
// the renderer draws (each looks its font up three times: 100 of them, 1.6 s; an advance for each
// character makes each character such a text), per character, per pixel of a glyph, and per pixel
// of a bitmap the file holds (one of 4,000 × 4,000: 1.7 s).
constexpr double SekundenJeBildpunktKasten = 5e-8;
constexpr double SekundenJeBildpunktGanz = 3e-8;
// A dashed pen's dots, each a box as large as the pen (ten rectangles in a dotted pen a quarter of
// the drawing wide, on a raster of 600 pixels: 4.4 s).
constexpr double SekundenJeStrichelpunkt = 8e-8;
constexpr double SekundenJeClipRechteck = 3.5e-5;
constexpr double SekundenJeClipZeile = 9e-8;
constexpr double SekundenJeRegionRechteck = 1.5e-5;
constexpr double SekundenJeText = 0.02;
constexpr double SekundenJeZeichen = 4e-5;
constexpr double SekundenJeGlyphenpunkt = 4e-9;
constexpr double SekundenJeBitmappunkt = 1e-7;
// What the records cost whatever the raster: a drawing is rasterised once where this is felt, and
// refused where it would take longer than this (with a raster, within about a second in all).
constexpr double ZeitFuerDieSaetze = 0.6;

static_assert(30000 * SekundenJeClipRechteck > ZeitFuerDieSaetze, "clip regions simulated far enough");
static_assert(SekundenJeSatzpaar * GroessteSatzzahl * GroessteSatzzahl > ZeitFuerDieSaetze,
              "drawings of more records are refused by their number");

double FesteKosten(const Kurvenlast& last) {
    const double saetze = double(last.saetze);
    return SekundenJeSatzpaar * saetze * saetze + SekundenJeClipRechteck * double(last.clipRechtecke) +
           SekundenJeRegionRechteck * double(last.regionRechtecke) + SekundenJeText * double(last.texte) +
           SekundenJeZeichen * double(last.zeichen) + SekundenJeBitmappunkt * double(last.bitmappunkte);
}

QString ZuAufwendig(const QString& pfad) {
    return QString::fromUtf8("Die Bilddatei %1 enthält Flächen, Linien, Kurven oder Schrift, deren Zeichnen "
                             "zu lange dauern würde, und kann nicht angezeigt werden.")
        .arg(Anzeige(pfad));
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

QString ZuVieleSaetze(const QString& pfad) {
    return QString::fromUtf8(
               "Die Bilddatei %1 enthält so viele Zeichenbefehle, dass ihr Zeichnen zu lange dauern "
               "würde, und kann nicht angezeigt werden.")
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
long vorgegebeneMikrosekunden = 0; // tests: the guard in microseconds
long kindVerzoegerung = 0;         // tests: processor time the child spends before its work, in ms
bool keinKindprozess = false;      // tests: as if no child could be made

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
    const pid_t kind = keinKindprozess || pipe2(rohr, O_CLOEXEC) != 0 ? -1 : fork();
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
        const long grenze =
            vorgegebeneMikrosekunden > 0 ? vorgegebeneMikrosekunden : KindSekundenRechenzeit * 1000000;
        const itimerval rechenzeit{{0, 0}, {grenze / 1000000, grenze % 1000000}};
        const itimerval insgesamt{{0, 0}, {KindSekundenInsgesamt, 0}};
        setitimer(ITIMER_PROF, &rechenzeit, nullptr);
        setitimer(ITIMER_REAL, &insgesamt, nullptr);
        if (kindVerzoegerung > 0) {
            // A machine so busy that every piece of work takes longer.
            const std::clock_t ende = std::clock() + std::clock_t(kindVerzoegerung) * CLOCKS_PER_SEC / 1000;
            while (std::clock() < ende) {
            }
        }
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

// ImageMagick's WMF reader on a drawing's bytes, with numbers in the C locale.
struct WmfLeser {
    CZahlenformat c;
    Magick::Blob blob;
    Magick::Image m;
    explicit WmfLeser(const QByteArray& daten) : blob(daten.constData(), size_t(daten.size())) {
        m.quiet(true);
        m.magick("WMF");
    }
};

// Rasterises a WMF at `dpi`, in a child process; throws Rasterfehler.
QImage WmfRastern(const QByteArray& daten, double dpi) {
    ++vektorrasterungen;
    const QByteArray pixel = ImKindprozess([&] {
        WmfLeser leser(daten);
        Magick::Image& m = leser.m;
        // Magick++ sets whole dots per inch only; the reader itself takes any density, and a
        // raster of the size asked for needs a fraction.
        const QByteArray dichte = QByteArray::number(dpi, 'f', 6);
        MagickCore::CloneString(&m.imageInfo()->density, (dichte + 'x' + dichte).constData());
        m.read(leser.blob);
        // The pixels as ImageMagick hands them over, nothing of Qt: Qt's worker threads (which
        // convert large pictures) do not exist in the child.
        const qint32 masse[2] = {qint32(m.columns()), qint32(m.rows())};
        QByteArray aus(qsizetype(sizeof masse) + qsizetype(masse[0]) * masse[1] * 4, Qt::Uninitialized);
        std::memcpy(aus.data(), masse, sizeof masse);
        m.write(0, 0, size_t(masse[0]), size_t(masse[1]), Argb32Folge(), Magick::CharPixel,
                aus.data() + sizeof masse);
        return aus;
    });
    QImage bild = AusPixelfolge(pixel);
    vektorbildpunkte += qint64(bild.width()) * bild.height();
    return bild;
}

// Rasters of drawings the guard stopped, by the key of the raster, with the message.
QHash<QByteArray, QString>& Abgebrochene() {
    static QHash<QByteArray, QString> abgebrochen;
    return abgebrochen;
}

QString Rasterfehlertext(const Rasterfehler& e, const QString& pfad) {
    switch (e.art) {
    case Rasterfehler::Zeit:
        return Abgebrochen(pfad,
                           std::max(1L, (vorgegebeneMikrosekunden > 0 ? vorgegebeneMikrosekunden
                                                                      : KindSekundenRechenzeit * 1000000) /
                                            1000000));
    case Rasterfehler::KeinKind:
        return OhneKindprozess(pfad);
    case Rasterfehler::Grenze:
        return ZuGross(pfad, 0, 0);
    default:
        return Beschaedigt(pfad);
    }
}

// A drawing at `massstab`; `gemacht` is set to the density it was rasterised at.
QImage WmfBeiMassstab(const Rohbild& bild, double massstab, QString* fehler, QByteArray* gemacht = nullptr) {
    // The density asked for, kept where the raster stays inside the caps.
    const Grenzen g = AktuelleGrenzen();
    const double w = bild.groesse.width(), h = bild.groesse.height();
    double grenze =
        std::min({double(g.breite) / w, double(g.hoehe) / h, std::sqrt(double(g.flaeche) / (w * h)),
                  std::sqrt(double(g.bytes) / 4 / (w * h))});
    // At least one dot per inch: below it the rasteriser meets scales it is not made for.
    const double hoechstens = std::max(1.0, 72.0 * grenze * 0.98);
    double dpi = std::clamp(72.0 * massstab, 1.0, hoechstens);
    const Kurvenlast last = KurvenlastMessen(bild.vektordaten);
    const double saetze = FesteKosten(last);
    if (saetze > ZeitFuerDieSaetze) {
        if (fehler) *fehler = ZuVieleSaetze(bild.pfad);
        return QImage();
    }
    if (saetze > ZeitFuerEineZeichnung && !bild.bild.isNull()) return bild.bild;
    const bool flaechen = last.kaesten > 0 || last.ganzeFlaechen > 0 || last.glyphen > 0 ||
                          last.clipZeilen > 0 || last.strichelX > 0 || last.strichelY > 0;
    if (last.groesse > 0 || last.flaecheAnteil > 0 || !last.vielecke.empty() || flaechen) {
        // The natural size is in points (72 per inch): the longest extent in points, and in
        // pixels of the raster at `dpi`.
        const double punkte = std::max(w, h);
        const double verfolgen = SekundenJePunktKurve * last.groesse * punkte;
        const double jePixel = SekundenJeBildpunktFlaeche * last.flaeche;
        // The cost of a raster whose longest side is `laengste` pixels, as a share of what it may
        // take; it grows with it. Filled areas cost in proportion to the raster's pixels as the
        // raster itself does, and may take what its making takes at a page's size.
        auto kosten = [&](double laengste) {
            // A curve stretched with the drawn bounds: its rows are the raster's rows it covers,
            // its pixels along them the raster's columns; its traced points stay as they were.
            const double breitePixel = laengste * w / punkte, hoehePixel = laengste * h / punkte;
            double flach = 0;
            for (const Kurve& k : last.kurven)
                flach += std::max(k.lang * laengste * k.lang * punkte /
                                      std::pow(std::max(1.0, k.kurz * laengste), 0.7),
                                  k.anteilX * breitePixel * k.lang * punkte /
                                      std::pow(std::max(1.0, k.anteilY * hoehePixel), 0.7));
            double vielecke = 0;
            for (const Vieleck& v : last.vielecke)
                vielecke += v.breite * laengste * (v.steigung * laengste + 3.0 * double(v.strecken));
            // The raster's pixels: its longest side squared, times its short side's share.
            const double raster = laengste * laengste * std::min(w, h) / std::max(w, h);
            const double figuren = verfolgen + jePixel * laengste * laengste +
                                   SekundenJeBildpunktUndPunkt * flach +
                                   SekundenJeBildpunktUndStrecke * vielecke;
            const double flaechen =
                (SekundenJeBildpunktKasten * (last.kaesten + last.flaecheAnteil) +
                 SekundenJeBildpunktGanz * last.ganzeFlaechen) *
                    raster +
                (SekundenJeGlyphenpunkt * last.glyphen + SekundenJeClipZeile * last.clipZeilen) * laengste *
                    laengste +
                SekundenJeStrichelpunkt * (last.strichelX * breitePixel + last.strichelY * hoehePixel) *
                    breitePixel * hoehePixel;
            return std::max(figuren / ZeitFuerEineZeichnung, flaechen / ZeitFuerDieFlaechen);
        };
        const double laengste = punkte * dpi / 72.0;
        if (kosten(std::min(laengste, KleinsterRaster)) > 1) {
            if (fehler) *fehler = ZuAufwendig(bild.pfad);
            return QImage();
        }
        if (kosten(laengste) > 1) {
            // The longest raster within the time, found by halving between 128 pixels and the
            // caps: the same for every size asked, so that one raster serves them all.
            double unten = KleinsterRaster, oben = std::max(laengste, punkte * hoechstens / 72.0);
            for (int i = 0; i < 30 && oben - unten > 0.5; ++i) {
                const double mitte = (unten + oben) / 2;
                (kosten(mitte) > 1 ? oben : unten) = mitte;
            }
            dpi = std::clamp(72.0 * unten / punkte, 1.0, dpi);
        }
        // Tracing costs the same at every size. Where a new raster would take a noticeable part of
        // that time, the raster made at load serves every size its density covers (brought down
        // when drawn), and every size at all where the tracing alone takes that long: each frame
        // size, zoom and correction would pay for it again.
        const double spuerbar = ZeitFuerEineZeichnung / 4;
        if (!bild.bild.isNull() && kosten(punkte * dpi / 72.0) > 0.25 &&
            (verfolgen > spuerbar ||
             QByteArray::number(dpi, 'f', 6).toDouble() <= bild.bilddichte.toDouble()))
            return bild.bild;
    }
    // One density gives one raster: the raster made at load, or one made for an earlier draw,
    // serves every size that comes to it (a drawing far larger than its frame is rasterised at
    // the least density for every frame size and correction).
    const QByteArray dichte = QByteArray::number(dpi, 'f', 6);
    if (gemacht) *gemacht = dichte;
    if (!bild.bild.isNull() && dichte == bild.bilddichte) return bild.bild;
    const QByteArray schluessel = "wmf/" + QByteArray::number(bild.nummer) + '/' + dichte;
    if (bild.nummer != 0) {
        if (const QImage* fertig = Raster().object(schluessel)) return *fertig;
        // A raster the guard stopped is not tried again at every redraw; it says so each time.
        if (const auto gestoppt = Abgebrochene().constFind(schluessel); gestoppt != Abgebrochene().cend()) {
            if (fehler) *fehler = *gestoppt;
            return QImage();
        }
    }
    try {
        QImage raster = WmfRastern(bild.vektordaten, dpi);
        if (bild.nummer != 0 && !raster.isNull())
            Raster().insert(schluessel, new QImage(raster), std::max<qint64>(1, raster.sizeInBytes() / 1024));
        return raster;
    } catch (const Rasterfehler& e) {
        const QString text = Rasterfehlertext(e, bild.pfad);
        if (e.art == Rasterfehler::Zeit && bild.nummer != 0) Abgebrochene().insert(schluessel, text);
        if (fehler) *fehler = text;
    }
    return QImage();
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

Bildlesung WmfLesen(const QString& pfad, const QByteArray& datei) {
    MagickStarten();
    const std::optional<QByteArray> vorbereitet = WmfVorbereiten(datei);
    if (!vorbereitet) return Fehler(Beschaedigt(pfad));
    const QByteArray& daten = *vorbereitet;
    // Finding the size plays every record: a drawing whose records alone would take too long is
    // refused by what it holds, before any work is begun on it.
    if (FesteKosten(KurvenlastMessen(daten)) > ZeitFuerDieSaetze) return Fehler(ZuVieleSaetze(pfad));
    QSize natur;
    try {
        // The natural size: libwmf plays the whole drawing to find its bounds.
        const QByteArray masse = ImKindprozess([&] {
            WmfLeser leser(daten);
            Magick::Image& m = leser.m;
            m.ping(leser.blob);
            const qint32 wh[2] = {qint32(std::min<size_t>(m.columns(), 1 << 30)),
                                  qint32(std::min<size_t>(m.rows(), 1 << 30))};
            return QByteArray(reinterpret_cast<const char*>(wh), sizeof wh);
        });
        qint32 wh[2] = {0, 0};
        if (masse.size() != qsizetype(sizeof wh)) return Fehler(Beschaedigt(pfad));
        std::memcpy(wh, masse.constData(), sizeof wh);
        natur = QSize(wh[0], wh[1]);
    } catch (const Rasterfehler& e) {
        return Fehler(Rasterfehlertext(e, pfad));
    }
    if (natur.isEmpty()) return Fehler(Beschaedigt(pfad));
    // The natural size is 72 dpi, and held to the caps of a raster picture (16000 pixels are more
    // than five metres). A few hundred bytes can describe a drawing of hundreds of metres: drawn on
    // a page it asks the rasteriser for scales far below one dot per inch, where it works for
    // seconds or does not finish.
    const Grenzen g = AktuelleGrenzen();
    if (natur.width() > g.breite || natur.height() > g.hoehe)
        return Fehler(ZuGross(pfad, natur.width(), natur.height()));
    auto roh = std::make_shared<Rohbild>();
    roh->pfad = pfad;
    roh->groesse = natur;
    roh->vektordaten = daten;
    // The raster made here checks the file and serves draws at its own size; every other size is
    // rasterised when it is drawn. A large drawing is held at most 1024 pixels long: its full
    // raster took a second on every load.
    const double massstab = std::min(1.0, 1024.0 / std::max(natur.width(), natur.height()));
    QString fehler;
    roh->bild = WmfBeiMassstab(*roh, massstab, &fehler, &roh->bilddichte);
    if (roh->bild.isNull()) return Fehler(fehler);
    return {roh, {}};
}

#endif

} // namespace

qint64 BildGroesstePixelbytes() {
    return AktuelleGrenzen().bytes;
}

QImage VektorbildRastern(const Rohbild& bild, double massstab, QString* fehler) {
    if (!bild.IstVektor()) return bild.bild;
#ifdef QX_HAVE_MAGICK
    return WmfBeiMassstab(bild, massstab, fehler);
#else
    Q_UNUSED(massstab);
    if (fehler) *fehler = Unbekannt(bild.pfad);
#endif
    return QImage();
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
    if (IstPcx(daten) || IstWmf(daten)) {
#ifdef QX_HAVE_MAGICK
        ergebnis = IstPcx(daten) ? PcxLesen(pfad, daten) : WmfLesen(pfad, daten);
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
        1, roh->bild.sizeInBytes() / 1024 + roh->vektordaten.size() / 1024 + roh->dateidaten.size() / 1024);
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

void WmfRechenzeitSetzen(long mikrosekunden) {
#ifdef QX_HAVE_MAGICK
    vorgegebeneMikrosekunden = std::max(0L, mikrosekunden);
#else
    Q_UNUSED(mikrosekunden);
#endif
}

void WmfBelastungSetzen(long millisekunden, bool ohneKindprozess) {
#ifdef QX_HAVE_MAGICK
    kindVerzoegerung = std::max(0L, millisekunden);
    keinKindprozess = ohneKindprozess;
#else
    Q_UNUSED(millisekunden);
    Q_UNUSED(ohneKindprozess);
#endif
}

void BildspeicherLeeren() {
    Speicher().clear();
    Raster().clear();
#ifdef QX_HAVE_MAGICK
    Abgebrochene().clear();
#endif
}

long BildDekodierZaehler() {
    return dekodiert;
}
