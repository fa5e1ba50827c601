// The file service's writer under a full disk: through its injection point (a file that fails
// after N bytes) and on a real tiny tmpfs where the test may mount one.

#include "platform/Dateisystem.h"
#include "platform/Schreibdatei.h"
#include "support/KleinesDateisystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Lines of a text file of about `bytes` bytes.
QStringList zeilen(int bytes) {
    QStringList z;
    for (int n = 0; n * 40 < bytes; ++n)
        z << QStringLiteral("Zeile %1 mit etwas Text bis zur Länge").arg(n, 3, 10, QChar(u'0'));
    return z;
}

// The bytes the text writer makes of `z`.
QByteArray ansi(const QStringList& z) {
    QByteArray b;
    for (const QString& zeile : z)
        b += Dateisystem::NachAnsi(zeile) + "\r\n";
    return b;
}

bool textSchreiben(const QString& pfad, const QStringList& z, QString* fehler) {
    Textschreiber s;
    if (!s.Erstellen(pfad, fehler)) return false;
    for (const QString& zeile : z)
        s.WriteLine(zeile);
    return s.Close(fehler);
}

// Undoes the injected limit on every way out of a test.
struct Grenze {
    explicit Grenze(qint64 bytes) { Schreibdatei::GrenzeSetzen(bytes); }
    ~Grenze() { Schreibdatei::GrenzeSetzen(-1); }
};

const QString VollePlatte = QStringLiteral("Kein Speicherplatz mehr auf dem Datenträger");

// A text file that fails at any byte keeps the old file whole and leaves nothing beside it; one
// that fits is written whole.
TEST(Schreibdatei, FehlerNachNBytesLaesstAlteDateiStehen) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("daten.dat");
    const QStringList text = zeilen(9000); // under Qt's 16 KB buffer, as the small files are
    const QByteArray ganz = ansi(text);
    for (qint64 grenze : {qint64(0), qint64(1), qint64(4096), ganz.size() - 1}) {
        SCOPED_TRACE(grenze);
        schreiben(pfad, "alt\r\n");
        Grenze g(grenze);
        QString fehler;
        EXPECT_FALSE(textSchreiben(pfad, text, &fehler));
        EXPECT_EQ(fehler, VollePlatte);
        EXPECT_EQ(lesen(pfad), QByteArray("alt\r\n"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"daten.dat"});
    }
    Grenze g(ganz.size());
    QString fehler;
    EXPECT_TRUE(textSchreiben(pfad, text, &fehler)) << fehler.toStdString();
    EXPECT_EQ(lesen(pfad), ganz);
}

// Large pieces pass the writer's gathering: the limit also holds beyond it, and a write after the
// failure is refused.
TEST(Schreibdatei, GrosseDateiUndSchreibenNachDemFehler) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("bild.bmp");
    schreiben(pfad, "altes Bild");
    Grenze g(100000);
    Schreibdatei d(pfad);
    ASSERT_TRUE(d.Oeffnen());
    const QByteArray block(70000, 'x');
    EXPECT_EQ(d.write(block), block.size());
    EXPECT_EQ(d.write(block), -1);
    EXPECT_EQ(d.write("x", 1), -1);
    EXPECT_FALSE(d.Fertig());
    EXPECT_EQ(d.Fehler(), VollePlatte);
    EXPECT_EQ(lesen(pfad), QByteArray("altes Bild"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"bild.bmp"});
}

// Every reason in German; a number the table does not know still gives a German text with the
// number, never Qt's or the system's "Unknown error".
TEST(Schreibdatei, GruendeAufDeutsch) {
    const struct {
        int nummer;
        const char* grund;
    } faelle[] = {
        {ENOSPC, "Kein Speicherplatz mehr auf dem Datenträger"},
        {EACCES, "Zugriff verweigert"},
        {EPERM, "Zugriff verweigert"},
        {EROFS, "Der Datenträger ist schreibgeschützt"},
        {EDQUOT, "Der zugeteilte Speicherplatz auf dem Datenträger ist aufgebraucht"},
        {EFBIG, "Die Datei ist zu groß für den Datenträger"},
        {EIO, "Ein- oder Ausgabefehler des Datenträgers"},
        {EISDIR, "Der Name gehört zu einem Ordner"},
        {ENAMETOOLONG, "Der Name ist zu lang"},
        {EPROTO, "Fehler des Betriebssystems Nr. 71"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Dateisystem::Fehlergrund(f.nummer), QString::fromUtf8(f.grund)) << f.nummer;
}

// What the folders show comes before the error number of the failed open.
TEST(Schreibdatei, OeffnenNenntDenGrund) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("ordner");
    schreiben(dir.filePath("datei"), "x");
    const struct {
        QString pfad;
        const char* grund;
    } faelle[] = {
        {dir.filePath("fehlt/a.txt"), "Der Ordner ist nicht vorhanden"},
        {dir.filePath("ordner"), "Der Name gehört zu einem Ordner"},
        {dir.filePath("datei/a.txt"), "Ein Teil des Pfades ist kein Ordner"},
    };
    for (const auto& f : faelle) {
        Schreibdatei d(f.pfad);
        EXPECT_FALSE(d.Oeffnen());
        EXPECT_EQ(d.Fehler(), QString::fromUtf8(f.grund)) << f.pfad.toStdString();
        QString fehler;
        EXPECT_FALSE(textSchreiben(f.pfad, {"x"}, &fehler));
        EXPECT_EQ(fehler, QString::fromUtf8(f.grund));
    }
    EXPECT_EQ(lesen(dir.filePath("datei")), QByteArray("x"));
}

// On a real full disk: a small file whose bytes all waited in a buffer (nothing free at all) and
// one that is cut short (one page free) both fail with the disk's reason, and the old file stays.
TEST(Schreibdatei, EchteVollePlatte) {
    QTemporaryDir dir;
    KleinesDateisystem fs(dir.filePath("klein"), 256 * 1024);
    if (!fs.Bereit()) GTEST_SKIP() << fs.Grund().toStdString();
    const QString pfad = dir.filePath("klein/qx.ini");
    schreiben(pfad, "Version = 8.02\r\n");
    for (qint64 frei : {qint64(0), qint64(4096)}) {
        SCOPED_TRACE(frei);
        ASSERT_TRUE(fs.Fuellen(frei));
        QString fehler;
        EXPECT_FALSE(textSchreiben(pfad, zeilen(12000), &fehler));
        EXPECT_EQ(fehler, VollePlatte);
        EXPECT_EQ(lesen(pfad), QByteArray("Version = 8.02\r\n"));
        EXPECT_EQ(QDir(dir.filePath("klein")).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{"fueller", "qx.ini"}));
    }
    // With room again the same file is written whole.
    ASSERT_TRUE(QFile::remove(dir.filePath("klein/fueller")));
    QString fehler;
    EXPECT_TRUE(textSchreiben(pfad, zeilen(12000), &fehler)) << fehler.toStdString();
    EXPECT_EQ(lesen(pfad), ansi(zeilen(12000)));
}

} // namespace
