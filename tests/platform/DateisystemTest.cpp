#include "platform/Dateisystem.h"
#include "platform/Ersatzzeichen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "support/Speicherspitze.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void schreiben(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

TEST(Dateisystem, Ansi1252HinUndZurueck) {
    QTemporaryDir dir;
    const QString text = QString::fromUtf8("€„“”–—… ßäöüÄÖÜ");
    Textschreiber s;
    ASSERT_TRUE(s.Erstellen(dir.filePath("a.txt")));
    s.WriteLine(text);
    s.WriteLine(QString());
    ASSERT_TRUE(s.Close());
    QByteArray bytes = lesen(dir.filePath("a.txt"));
    EXPECT_EQ(bytes, QByteArray("\x80\x84\x93\x94\x96\x97\x85 \xDF\xE4\xF6\xFC\xC4\xD6\xDC\r\n\r\n"));
    Textleser l;
    ASSERT_TRUE(l.Oeffnen(dir.filePath("a.txt")));
    EXPECT_EQ(l.ReadLine(), text);
    EXPECT_FALSE(l.AtEndOfStream());
    EXPECT_EQ(l.ReadLine(), QString());
    EXPECT_TRUE(l.AtEndOfStream());
    EXPECT_FALSE(l.UeberEnde());
    EXPECT_EQ(l.ReadLine(), QString());
    EXPECT_TRUE(l.UeberEnde());
}

// Every byte of Windows-1252 comes back as itself; what the code page cannot hold becomes "?"
// (one for a character written as a surrogate pair), not a control byte.
TEST(Dateisystem, AnsiSchreibtFragezeichenFuerFremdeZeichen) {
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += char(b);
    EXPECT_EQ(Dateisystem::NachAnsi(Dateisystem::AusAnsi(alle)), alle);
    EXPECT_EQ(Dateisystem::NachAnsi(QString::fromUtf8("a\U0001F600b€ĉ\u4E2Dß")), QByteArray("a?b\x80??\xDF"));

    QTemporaryDir dir;
    Textschreiber s;
    ASSERT_TRUE(s.Erstellen(dir.filePath("f.txt")));
    s.WriteLine(QString::fromUtf8("Łódź"));
    ASSERT_TRUE(s.Close());
    EXPECT_EQ(lesen(dir.filePath("f.txt")), QByteArray("?\xF3"
                                                       "d?\r\n"));
}

// What the text writer wrote as "?" reaches every gathering open at the time, each character once
// (one outside the basic plane whole), with the files; a file that failed adds nothing.
TEST(Dateisystem, ErsatzzeichenWerdenGesammelt) {
    QTemporaryDir dir;
    QString ersetzt;
    EXPECT_EQ(Dateisystem::NachAnsi(QString::fromUtf8("ąaą\U0001F600€"), &ersetzt), QByteArray("?a??\x80"));
    EXPECT_EQ(ersetzt, QString::fromUtf8("ą\U0001F600"));

    auto schreibe = [&](const QString& name, const QString& text) {
        Textschreiber s;
        if (!s.Erstellen(dir.filePath(name))) return false;
        s.WriteLine(text);
        return s.Close();
    };
    Ersatzzeichen aussen;
    ASSERT_TRUE(schreibe("a.txt", QString::fromUtf8("Łódź")));
    {
        Ersatzzeichen innen;
        ASSERT_TRUE(schreibe("b.txt", QString::fromUtf8("Ła\U0001F600ń")));
        ASSERT_TRUE(schreibe("c.txt", QString::fromUtf8("Müller")));
        EXPECT_FALSE(schreibe("fehlt/d.txt", QString::fromUtf8("č")));
        EXPECT_EQ(innen.Zeichen(), QString::fromUtf8("Ł\U0001F600ń"));
        EXPECT_EQ(innen.Dateien(), QStringList{dir.filePath("b.txt")});
        EXPECT_EQ(innen.Hinweis(), QString::fromUtf8("Die Datei\n%1\nkann diese Zeichen nicht aufnehmen:\n"
                                                     "Ł \U0001F600 ń\nSie wurden als „?“ gespeichert.")
                                       .arg(dir.filePath("b.txt")));
    }
    EXPECT_EQ(aussen.Zeichen(), QString::fromUtf8("Łź\U0001F600ń"));
    EXPECT_EQ(aussen.Dateien(), (QStringList{dir.filePath("a.txt"), dir.filePath("b.txt")}));
    EXPECT_TRUE(aussen.Hinweis().startsWith("Die Dateien\n"));
    Ersatzzeichen leer;
    EXPECT_EQ(leer.Hinweis(), QString());
}

// A file in UTF-8 (as a Linux editor saves it) is read as UTF-8 when it holds at least as many valid
// multi-byte sequences as bytes that are no UTF-8 (those are read as Windows-1252); everything else
// is Windows-1252.
TEST(Dateisystem, Utf8WirdErkannt) {
    struct Fall {
        QByteArray bytes;
        QString text;
    };
    const Fall faelle[] = {
        {"Seitenh\xC3\xB6he = 2970\r\n", QString::fromUtf8("Seitenhöhe = 2970")},
        {"Seitenh\xF6he = 2970\r\n", QString::fromUtf8("Seitenhöhe = 2970")},
        {"Gr\xFC\xDF Gott\r\n", QString::fromUtf8("Grüß Gott")},
        {"\xE2\x82\xAC und \x80\r\n", QString::fromUtf8("€ und €")},  // one sequence, one stray byte
        {"\xE2\x82\xAC \x80 \x80\r\n", QString::fromUtf8("â‚¬ € €")}, // more stray bytes than UTF-8
        {"\xEF\xBB\xBFVersion = 8.02\r\n", QStringLiteral("Version = 8.02")},
        {"M\xC3\xA4rz\r\n", QString::fromUtf8("März")},
        {"\xC0\xAF\r\n", QString::fromUtf8("À¯")}, // an overlong form is no UTF-8
        {"plain\r\n", QStringLiteral("plain")},
    };
    QTemporaryDir dir;
    for (const Fall& f : faelle) {
        schreiben(dir.filePath("u.txt"), f.bytes);
        Textleser l;
        ASSERT_TRUE(l.Oeffnen(dir.filePath("u.txt")));
        EXPECT_EQ(l.ReadLine(), f.text) << f.bytes.toHex().toStdString();
        EXPECT_TRUE(l.AtEndOfStream());
    }
}

struct ZeilenFall {
    QByteArray bytes;
    QStringList zeilen;
};

TEST(Dateisystem, Zeilenenden) {
    const ZeilenFall faelle[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\rb\n", {"a\rb"}},
        {"a\n\nb", {"a", "", "b"}},
    };
    QTemporaryDir dir;
    for (const auto& f : faelle) {
        schreiben(dir.filePath("z.txt"), f.bytes);
        Textleser l;
        ASSERT_TRUE(l.Oeffnen(dir.filePath("z.txt")));
        QStringList gelesen;
        while (!l.AtEndOfStream())
            gelesen << l.ReadLine();
        EXPECT_EQ(gelesen, f.zeilen) << f.bytes.toStdString();
    }
}

// The reader hands out lines as it reads them: the first line of a large file costs one line, and
// a file larger than the limit is refused with the reason.
TEST(Dateisystem, TextleserLiestZeileFuerZeile) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("gross.txt");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("erste\r\n");
        const QByteArray block(1 << 20, '\n');
        for (int i = 0; i < 16; ++i)
            f.write(block);
        f.write("M\xC3\xA4rz\r\nletzte");
    }
    Textleser l;
    ASSERT_TRUE(l.Oeffnen(pfad));
    QString erste;
    EXPECT_LT(Speicherspitze::Messen([&] { erste = l.ReadLine(); }), 1024 * 1024);
    EXPECT_EQ(erste, "erste");
    EXPECT_EQ(l.Zeilennummer(), 1);
    qsizetype zeilen = 1;
    QString z;
    while (!l.AtEndOfStream()) {
        z = l.ReadLine();
        if (++zeilen == 16 * 1024 * 1024 + 2) {
            EXPECT_EQ(z, QString::fromUtf8("März")) << "UTF-8, judged over the whole file";
        }
    }
    EXPECT_EQ(z, "letzte");
    EXPECT_EQ(zeilen, 16 * 1024 * 1024 + 3);

    QString fehler;
    EXPECT_FALSE(l.Oeffnen(pfad, &fehler, 1024 * 1024));
    EXPECT_EQ(fehler, QString::fromUtf8(
                          "Die Datei ist 17 MB groß; Dateien dieses Programms sind höchstens 1 MB groß."));
    EXPECT_TRUE(l.AtEndOfStream());
    EXPECT_EQ(l.ReadLine(), QString());
}

// Lines are cut from blocks read ahead: lines of every length across the blocks' ends (a CR LF
// split by one among them) come out as the whole file split into lines does. With a bound, a longer
// line comes out cut to it, the first such line is named, and its rest is never read into memory.
TEST(Dateisystem, TextleserBloeckeUndZeilengrenze) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("b.txt");
    QByteArray bytes;
    uint32_t zufall = 12345;
    for (int i = 0; i < 400; ++i) {
        zufall = zufall * 1103515245u + 12345u;
        const int laenge = i % 50 == 7 ? 200000 + int(zufall % 150000) : int(zufall % 3000);
        bytes += QByteArray(laenge, char('a' + i % 26)) + (i % 3 == 0 ? "\n" : "\r\n");
    }
    bytes += "\xE4nde";
    schreiben(pfad, bytes);
    const QStringList erwartet = Textleser::Zeilen(Dateisystem::AusAnsi(bytes));
    for (const qsizetype grenze :
         {qsizetype(Textleser::Hoechstgroesse), qsizetype(2999), qsizetype(200000)}) {
        SCOPED_TRACE(grenze);
        Textleser l;
        ASSERT_TRUE(l.Oeffnen(pfad));
        l.ZeilengrenzeSetzen(grenze);
        QStringList gelesen;
        while (!l.AtEndOfStream())
            gelesen << l.ReadLine();
        ASSERT_EQ(gelesen.size(), erwartet.size());
        qsizetype erste = 0;
        for (qsizetype i = 0; i < erwartet.size(); ++i) {
            if (erste == 0 && erwartet[i].size() > grenze) erste = i + 1;
            EXPECT_EQ(gelesen[i], erwartet[i].left(grenze)) << i;
        }
        EXPECT_EQ(l.ZuLangeZeile(), erste);
    }
    // A line of 32 MB with a bound of 1 KB.
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kurz\r\n");
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 32; ++i)
            f.write(block);
        f.write("\r\nnach");
    }
    Textleser l;
    ASSERT_TRUE(l.Oeffnen(pfad));
    l.ZeilengrenzeSetzen(1024);
    QStringList gelesen;
    const qint64 spitze = Speicherspitze::Messen([&] {
        while (!l.AtEndOfStream())
            gelesen << l.ReadLine();
    });
    EXPECT_EQ(gelesen, QStringList({"kurz", QString(1024, u'x'), "nach"}));
    EXPECT_EQ(l.ZuLangeZeile(), 2);
    EXPECT_LT(spitze, 4 * 1024 * 1024);
}

// Every byte of Windows-1252 is read as one character and written back as that byte.
TEST(Dateisystem, JedesAnsiByteHinUndZurueck) {
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += char(b);
    const QString text = Dateisystem::AusAnsi(alle);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x80], QChar(0x20AC));
    EXPECT_EQ(text[0x81], QChar(0x0081));
    EXPECT_EQ(text[0x9F], QChar(0x0178));
    EXPECT_EQ(text[0xE4], QChar(0x00E4));
    QString ersetzt;
    EXPECT_EQ(Dateisystem::NachAnsi(text, &ersetzt), alle);
    EXPECT_TRUE(ersetzt.isEmpty());
    // Latin-1 text, as the address table keeps it, goes the same way.
    QByteArray latin1;
    Dateisystem::AnsiAnhaengen(latin1, QLatin1StringView("\xE4\x81\x80"), &ersetzt);
    EXPECT_EQ(latin1, QByteArray("\xE4\x81?"));
    EXPECT_EQ(ersetzt, QString(QChar(0x80)));
}

TEST(Dateisystem, PfadeMitRueckstrichUndGrossKleinschreibung) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("Daten");
    schreiben(dir.filePath("Daten/Must1.JPG"), "x");
    EXPECT_TRUE(Dateisystem::FileExists(dir.path() + "\\daten\\must1.jpg"));
    EXPECT_EQ(Dateisystem::Aufloesen(dir.path() + "\\daten\\must1.jpg"), dir.filePath("Daten/Must1.JPG"));
    EXPECT_FALSE(Dateisystem::FileExists(dir.path() + "\\daten\\must2.jpg"));
    EXPECT_FALSE(Dateisystem::FileExists(""));
    EXPECT_FALSE(Dateisystem::FileExists(dir.path())); // a folder is no file
    // A write finds the folder as a read does, but the file gets its name exactly as given: a
    // name that differs from an existing file in case is a new file beside it.
    EXPECT_EQ(Dateisystem::Schreibpfad(dir.path() + "\\daten\\MUST1.jpg"), dir.filePath("Daten/MUST1.jpg"));
    EXPECT_EQ(Dateisystem::Schreibpfad(dir.path() + "\\daten\\Must1.JPG"), dir.filePath("Daten/Must1.JPG"));
    EXPECT_EQ(Dateisystem::Schreibpfad("neu.qxb"), "neu.qxb");
    Textschreiber s;
    ASSERT_TRUE(s.Erstellen(dir.path() + "\\daten\\MUST1.jpg"));
    s.WriteLine("neu");
    ASSERT_TRUE(s.Close());
    EXPECT_EQ(lesen(dir.filePath("Daten/Must1.JPG")), QByteArray("x"));
    EXPECT_EQ(lesen(dir.filePath("Daten/MUST1.jpg")), QByteArray("neu\r\n"));
    // The copy of a file as well.
    ASSERT_TRUE(Dateisystem::CopyFile(dir.filePath("Daten/MUST1.jpg"), dir.path() + "\\daten\\must1.JPG"));
    EXPECT_EQ(QDir(dir.filePath("Daten")).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(lesen(dir.filePath("Daten/Must1.JPG")), QByteArray("x"));
}

TEST(Dateisystem, FehlgeschlagenesSchreibenLaesstAlteDateiStehen) {
    QTemporaryDir dir;
    schreiben(dir.filePath("alt.txt"), "alt\r\n");
    {
        // A writer that never completes (an error on the way) leaves the old file as it was.
        Textschreiber s;
        ASSERT_TRUE(s.Erstellen(dir.filePath("alt.txt")));
        s.WriteLine("halb");
    }
    EXPECT_EQ(lesen(dir.filePath("alt.txt")), QByteArray("alt\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"alt.txt"});

    // A folder that does not exist: the failure is reported, nothing is written.
    Textschreiber s2;
    QString fehler;
    EXPECT_FALSE(s2.Erstellen(dir.filePath("fehlt/x.txt"), &fehler));
    EXPECT_FALSE(s2.Close(&fehler));
    EXPECT_FALSE(fehler.isEmpty());

    if (geteuid() != 0) {
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        Textschreiber s3;
        bool ok = s3.Erstellen(dir.filePath("alt.txt"));
        if (ok) {
            s3.WriteLine("neu");
            ok = s3.Close();
        }
        EXPECT_FALSE(ok);
        QFile::setPermissions(dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(lesen(dir.filePath("alt.txt")), QByteArray("alt\r\n"));
    }
}

TEST(Dateisystem, KopierenUndLoeschen) {
    QTemporaryDir dir;
    schreiben(dir.filePath("a"), "inhalt");
    schreiben(dir.filePath("b"), "alt");
    EXPECT_TRUE(Dateisystem::CopyFile(dir.filePath("a"), dir.filePath("b")));
    EXPECT_EQ(lesen(dir.filePath("b")), QByteArray("inhalt"));
    EXPECT_TRUE(Dateisystem::DeleteFile(dir.filePath("a")));
    EXPECT_FALSE(Dateisystem::FileExists(dir.filePath("a")));
    QString fehler;
    EXPECT_FALSE(Dateisystem::CopyFile(dir.filePath("a"), dir.filePath("c"), &fehler));
    EXPECT_EQ(Dateisystem::GetFolderPath(dir.path() + "/."), QDir::cleanPath(dir.path()));
}

} // namespace
