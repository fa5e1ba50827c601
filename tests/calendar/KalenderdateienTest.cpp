/*
 * Pins down the byte layout and load/save behaviour of the calendar dates file (.qxd), the
 * zedazori.ini holiday-switch file, the line-31 import of .kal files, page counts per calendar
 * type and what program end writes. Each fixture test starts from reset globals in G, fills tables
 * through their (day, month) accessors, saves or loads through the calendar functions and compares
 * bytes or a Kalenderstand snapshot. Files live in the fake program folder of Programmumgebung,
 * and its message sink shows what the user was told. Damaged files are expected to be refused
 * whole, leaving every snapshot field unchanged and raising exactly one warning.
 */
#include "support/Fakes.h"

#include "calendar/modZedazori.h"
#include "platform/Dateisystem.h"
#include "render/ModDTP.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Lets gtest print a KalTermin as day.month and text when an EXPECT_EQ on termine vectors fails.
void PrintTo(const KalTermin& t, std::ostream* os) {
    *os << t.Tag << '.' << t.Monat << ' ' << t.Text.toStdString();
}

namespace {

// Counts how often the code under test asks the view to redraw the calendar panel and the page
// count, so tests can assert exact call numbers.
struct KalenderAnsicht : FakeAnsicht {
    // Both counters start at zero for each fixture instance, since SetUp installs this view fresh
    // per test.
    int panel = 0, seitenzahl = 0;
    void KalenderpanelAnzeigen() override { ++panel; }
    void SeitenzahlAnzeigen() override { ++seitenzahl; }
};

// The calendar state that the dates file carries, to compare before and after.
struct Kalenderstand {
    // The members are filled by aggregate initialisation in jetzt, so their order must match the
    // order of the G fields listed there.
    Tabelle<Wert> termintexte;
    Tabelle<QString> feiertagtext;
    // In order: appointment text colour, appointment background, holiday text colour, holiday
    // background.
    Tabelle<int32_t> a, b, c, d;
    std::vector<QString> bild, bildtext;
    QString titel, unterschrift;
    std::vector<int16_t> schalter;
    int32_t samstag, sonntag, feiertag, termin;
    // Copies every global the dates file and zedazori.ini carry; the box texts TextTitel and
    // TextUnterschrift are not part of it, only the Zedazori title and signature.
    static Kalenderstand jetzt() {
        return {G.Termintexte,       G.Feiertagtext,         G.Termintextfarbe,   G.Terminhintergrund,
                G.Feiertagtextfarbe, G.Feiertaghintergrund,  G.Monatsbild,        G.Monatsbildtext,
                G.Zedazorititel,     G.Zedazoriunterschrift, G.Feiertagsschalter, G.FarbeSamstag,
                G.FarbeSonntag,      G.FarbeFeiertag,        G.FarbeTermin};
    }
    // Memberwise comparison lets a test check that a refused load touched no table, picture,
    // switch or colour.
    bool operator==(const Kalenderstand&) const = default;
};

class Kalenderdateien : public ::testing::Test {
protected:
    // The view must be installed before neuerStart so that any view call made during the reset
    // reaches the counting fake.
    void SetUp() override {
        Dienste::AnsichtSetzen(&ansicht);
        neuerStart();
    }
    // Also called mid-test to simulate a fresh program run before loading what was just saved.
    void neuerStart() {
        ZustandZuruecksetzen();
        StartwerteSetzen();
        G.Zedazorimodus = -1;
        KalendertageLeeren();
    }
    // Uses EXPECT rather than ASSERT, so a missing file yields an empty array and the test goes on
    // to report the content mismatch.
    QByteArray lesen(const QString& name) {
        QFile f(u.Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }
    // ASSERT_TRUE here returns only from this helper, not from the calling test.
    void schreiben(const QString& name, const QByteArray& inhalt) {
        QFile f(u.Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // Distinctive content in every part of the dates file.
    void beispielFuellen() {
        // A white text colour and black background on 1 January give the first entry nonzero and
        // zero colours in place of the -1 defaults.
        G.Termintexte(1, 1) = Wert(QStringLiteral("Neujahrsempfang"));
        G.Termintextfarbe(1, 1) = 16777215;
        G.Terminhintergrund(1, 1) = 0;
        // A text with an embedded CRLF occupies two file lines, which is why the filled file has
        // 2631 lines instead of 2630.
        G.Termintexte(5, 3) = Wert(QStringLiteral("Zeile 1\r\nZeile 2"));
        // A text equal to the end mark checks that the reader takes the first "-1" after a text as
        // its end only when it should.
        G.Termintexte(6, 3) = Wert(QStringLiteral("-1"));
        G.Termintextfarbe(6, 3) = 255;
        // February 30 is still a slot in the table and must survive the round trip like any real
        // date.
        G.Termintexte(30, 2) = Wert(QStringLiteral("gibt es nicht"));
        G.Termintexte(31, 12) = Wert(QString::fromUtf16(u"Feier – 5 € Eintritt, Grüße"));
        G.Terminhintergrund(31, 12) = FarbeBilden(255, 255, 0);
        G.Feiertagtext(1, 1) = QStringLiteral("Neujahr");
        G.Feiertagtextfarbe(1, 1) = FarbeBilden(200, 0, 0);
        G.Feiertaghintergrund(24, 12) = 65280;
        G.Feiertagtext(24, 12) = QStringLiteral("Hl. Abend");
        G.Monatsbild[1] = QStringLiteral("C:\\Bilder\\januar.jpg");
        G.Monatsbildtext[1] = QStringLiteral("Schnee im Harz");
        G.Monatsbild[12] = QStringLiteral("dezember.bmp");
        G.TextTitel = QStringLiteral("Familienkalender 2002");
        G.TextUnterschrift = QString::fromUtf16(u"Gedruckt für Oma");
    }
    // Builds a path by plain concatenation, so Programmordner is expected to end in a separator.
    QString pfad(const QString& name) { return G.Programmordner + name; }

    // Declared before ansicht, so the fake program environment exists before the view that SetUp
    // installs.
    Programmumgebung u;
    KalenderAnsicht ansicht;
};

TEST_F(Kalenderdateien, LeereTabellenGebenDasBekannteBild) {
    G.TextTitel = QStringLiteral("Titel");
    G.TextUnterschrift = QString::fromUtf16(u"Fuß");
    G.Datendatei = pfad("leer.qxd");
    ASSERT_TRUE(TermineSpeichern());
    QByteArray soll;
    // Each of the 372 appointment slots is written as an empty text line, the end mark -1, then
    // text colour and background, both -1 when unset.
    for (int i = 0; i < 372; ++i)
        soll += "\r\n-1\r\n-1\r\n-1\r\n";
    // Holiday slots carry no end mark: one text line followed by the two holiday colours.
    for (int i = 0; i < 372; ++i)
        soll += "\r\n-1\r\n-1\r\n";
    // Twelve picture paths and twelve picture texts, all empty.
    for (int i = 0; i < 24; ++i)
        soll += "\r\n";
    soll += "Titel\r\nFu\xDF\r\n";
    EXPECT_EQ(lesen("leer.qxd"), soll);
    // 372 × 4 + 372 × 3 + 24 + 2 = 1488 + 1116 + 26 = 2630 lines.
    EXPECT_EQ(soll.count("\r\n"), 2630);
    EXPECT_EQ(TermindateiZeilen().size(), 2630);
    // value(0) is the first status message, set by the save itself.
    EXPECT_EQ(ansicht.status.value(0), QStringLiteral("Aktuelle Datei: ") + G.Datendatei);
}

TEST_F(Kalenderdateien, TermindateiHinUndZurueckByteGenau) {
    beispielFuellen();
    G.Datendatei = pfad("a.qxd");
    ASSERT_TRUE(TermineSpeichern());
    const QByteArray bytes = lesen("a.qxd");
    // Several lines stay lines; a text "-1" is written before its end mark; Windows-1252.
    EXPECT_TRUE(bytes.startsWith("Neujahrsempfang\r\n-1\r\n16777215\r\n0\r\n\r\n-1\r\n-1\r\n-1\r\n"));
    // Slots (5,3) and (6,3) sit next to each other, showing that the day varies fastest within a
    // month; the text "-1" is followed by its end mark, colour 255 and background -1.
    EXPECT_TRUE(bytes.contains("\r\nZeile 1\r\nZeile 2\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n255\r\n-1\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nFeier \x96 5 \x80 Eintritt, Gr\xFC\xDF"
                               "e\r\n-1\r\n-1\r\n65535\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\nFamilienkalender 2002\r\nGedruckt f\xFCr Oma\r\n"));
    // One line more than the empty file because of the two-line text on 5 March.
    EXPECT_EQ(bytes.count("\r\n"), 2631);
    // Loading fills the Zedazori title and signature from the footer, so the snapshot taken before
    // must hold the same values for the comparison to pass.
    G.Zedazorititel = G.TextTitel;
    G.Zedazoriunterschrift = G.TextUnterschrift;
    const Kalenderstand vorher = Kalenderstand::jetzt();

    // Resets everything so that only the file can supply the compared state.
    neuerStart();
    G.Datendatei = pfad("a.qxd");
    EXPECT_TRUE(TermineLaden());
    EXPECT_TRUE(Kalenderstand::jetzt() == vorher);
    EXPECT_EQ(G.Termintexte(5, 3), Wert(QStringLiteral("Zeile 1\r\nZeile 2")));
    EXPECT_EQ(G.Termintexte(6, 3), Wert(QStringLiteral("-1")));
    // The panel shows what was read.
    EXPECT_EQ(G.TextTitel, "Familienkalender 2002");
    EXPECT_EQ(G.TextUnterschrift, QString::fromUtf16(u"Gedruckt für Oma"));
    EXPECT_EQ(ansicht.panel, 1);
    EXPECT_EQ(ansicht.status.last(), QStringLiteral("Aktuelle Datei: ") + G.Datendatei);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());

    G.Datendatei = pfad("b.qxd");
    ASSERT_TRUE(TermineSpeichern());
    EXPECT_EQ(lesen("b.qxd"), bytes);
}

TEST_F(Kalenderdateien, LadenUeberschreibtJedenTagOhneVorherZuLeeren) {
    // Day and month 0 lie outside the 1..31 and 1..12 range the file covers, so loading must leave
    // it alone.
    G.Termintexte(0, 0) = Wert(QStringLiteral("Rand")); // slot 0 is not in the file
    G.Termintexte(9, 9) = Wert(QStringLiteral("alt"));
    G.Datendatei = pfad("leer.qxd");
    // The empty value is what gets saved, so the file holds an empty slot for 9 September.
    G.Termintexte(9, 9) = Wert(QString());
    ASSERT_TRUE(TermineSpeichern());
    // Reloading must overwrite this value from the file rather than merge, since no clearing
    // happens before the load.
    G.Termintexte(9, 9) = Wert(QStringLiteral("alt"));
    EXPECT_TRUE(TermineLaden());
    EXPECT_TRUE(G.Termintexte(9, 9).IstLeer());
    EXPECT_EQ(G.Termintexte(0, 0), Wert(QStringLiteral("Rand")));
}

TEST_F(Kalenderdateien, FehlendeTermindateiAendertNichts) {
    beispielFuellen();
    const Kalenderstand vorher = Kalenderstand::jetzt();
    G.Datendatei = pfad("gibtesnicht.qxd");
    G.TextTitel = QStringLiteral("Getippter Titel");
    G.TextUnterschrift = QString();
    EXPECT_FALSE(TermineLaden());
    EXPECT_TRUE(Kalenderstand::jetzt() == vorher);
    // The user hears of it, and the boxes keep what they hold.
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("nicht gefunden"));
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("gibtesnicht.qxd"));
    EXPECT_EQ(G.TextTitel, "Getippter Titel");
    EXPECT_EQ(G.TextUnterschrift, "");
    EXPECT_EQ(ansicht.panel, 1);
    EXPECT_EQ(ansicht.status.last(), QStringLiteral("Aktuelle Datei: ") + G.Datendatei);
}

TEST_F(Kalenderdateien, BeschaedigteTermindateiWirdGanzAbgewiesen) {
    beispielFuellen();
    G.Datendatei = pfad("gut.qxd");
    ASSERT_TRUE(TermineSpeichern());
    // The saved bytes are decoded and split back into lines, so each damage case edits real file
    // content by zero-based line index.
    const QStringList gut = Textleser::Zeilen(Dateisystem::AusAnsi(lesen("gut.qxd")));
    ASSERT_EQ(gut.size(), 2631);

    // grund is a fragment the warning text must contain; line numbers in it are one-based.
    struct Fall {
        const char* name;
        std::function<QStringList()> zeilen;
        const char* grund;
    } faelle[] = {
        {"leer", [] { return QStringList(); }, "ist leer"},
        {"in den Terminen abgeschnitten", [&] { return gut.mid(0, 100); }, "endet nach Zeile 100"},
        {"in den Feiertagen abgeschnitten", [&] { return gut.mid(0, 1600); }, "endet nach Zeile 1600"},
        {"ohne Fusszeile", [&] { return gut.mid(0, gut.size() - 1); }, "endet nach Zeile 2630"},
        {"Text ohne Endmarke",
         [] {
             return QStringList{"a", "b", "c"};
         },
         "endet nach Zeile 3"},
        {"Farbe ist keine Zahl",
         [&] {
             auto z = gut;
             // Index 2 is the text colour of 1 January, the third line.
             z[2] = "rot";
             return z;
         },
         "Zeile 3 enthält „rot“"},
        {"Farbe zu gross",
         [&] {
             auto z = gut;
             // This value does not fit in 32 bits, so it is refused as a colour even though it is
             // all digits.
             z[3] = "4294967296";
             return z;
         },
         "Zeile 4"},
        {"Feiertagsfarbe leer",
         [&] {
             auto z = gut;
             z[1490] = "";
             return z;
         },
         "Zeile 1491"},
        {"Endmarke fehlt",
         [&] {
             auto z = gut;
             // Removing the end mark after "Neujahrsempfang" shifts every later line, so only
             // "Zeile" is checked because the failing line number depends on parsing.
             z.removeAt(5);
             return z;
         },
         "Zeile"},
    };
    // Another state in memory, which no refused file may touch.
    neuerStart();
    // Values that differ from the filled sample, so any partial load would show up in the snapshot
    // comparison.
    G.Termintexte(2, 2) = Wert(QStringLiteral("bleibt"));
    G.Feiertagtext(3, 3) = QStringLiteral("bleibt auch");
    G.Terminhintergrund(4, 4) = 77;
    G.Monatsbild[2] = QStringLiteral("feb.jpg");
    G.Zedazorititel = QStringLiteral("Alter Titel");
    G.TextTitel = QStringLiteral("Getippter Titel");
    const Kalenderstand vorher = Kalenderstand::jetzt();
    // Each case reuses the same file name and clears the messages first, so exactly one warning
    // per case is expected.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every non-empty list gets a trailing CRLF so its last line is complete; the empty case
        // writes an empty file.
        schreiben("kaputt.qxd",
                  Dateisystem::NachAnsi(f.zeilen().join("\r\n") + (f.zeilen().isEmpty() ? "" : "\r\n")));
        G.Datendatei = pfad("kaputt.qxd");
        u.nachrichten.meldungen.clear();
        EXPECT_FALSE(TermineLaden());
        // Refusal must be all or nothing: even cases that break late in the file leave the earlier
        // tables unchanged.
        EXPECT_TRUE(Kalenderstand::jetzt() == vorher);
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        const Meldung& m = u.nachrichten.meldungen[0];
        EXPECT_EQ(m.titel, "Warnung!");
        EXPECT_EQ(m.knoepfe, Nachrichten::NurOk);
        // The real path, not the one the program built with a backslash.
        EXPECT_TRUE(m.text.contains(Dateisystem::Aufloesen(G.Datendatei)));
        EXPECT_FALSE(m.text.contains(u'\\'));
        EXPECT_TRUE(m.text.contains(QString::fromUtf16(u"unvollständig oder beschädigt")))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QString::fromUtf8(f.grund))) << m.text.toStdString();
        // The title box keeps what the user typed.
        EXPECT_EQ(G.TextTitel, "Getippter Titel");
    }
}

TEST_F(Kalenderdateien, ZeilenNachDerFusszeileWerdenUebergangen) {
    beispielFuellen();
    // TermindateiZeilen gives the lines a save would write, letting the parser be fed directly
    // without a file.
    QStringList zeilen = TermindateiZeilen();
    zeilen << "noch etwas"
           << "";
    neuerStart();
    QString fehler;
    // Surplus lines after the signature are ignored and reported as no error.
    EXPECT_TRUE(TermindateiUebernehmen(zeilen, &fehler)) << fehler.toStdString();
    EXPECT_EQ(G.Zedazoriunterschrift, QString::fromUtf16(u"Gedruckt für Oma"));
}

TEST_F(Kalenderdateien, ZedazoriIniMitZweiSchaltern) {
    G.Feiertagsschalter[1] = 1;
    G.Feiertagsschalter[2] = 1;
    // Ini lines hold switches 1..30 in order, then the four colours; switch slot 0 is not written.
    ASSERT_TRUE(ZedazoriIniSpeichern());
    QByteArray soll = "1\r\n1\r\n";
    for (int i = 0; i < 28; ++i)
        soll += "0\r\n";
    soll += "0\r\n255\r\n65280\r\n0\r\n"; // Saturday, Sunday, holiday, appointment
    EXPECT_EQ(lesen("zedazori.ini"), soll);
}

TEST_F(Kalenderdateien, ZedazoriIniHinUndZurueckByteGenau) {
    const int16_t werte[] = {1, -1, 2, 0, 32767, -32768};
    // k % 6 cycles through the values, including both int16 limits, so every switch slot must keep
    // its exact value.
    for (int k = 1; k <= 30; ++k)
        G.Feiertagsschalter[size_t(k)] = werte[k % 6];
    G.FarbeSamstag = FarbeBilden(0, 0, 128);
    G.FarbeSonntag = 16777215;
    G.FarbeFeiertag = -1;
    G.FarbeTermin = FarbeBilden(10, 20, 30);
    ASSERT_TRUE(ZedazoriIniSpeichern());
    const QByteArray bytes = lesen("zedazori.ini");
    // 30 switch lines plus 4 colour lines.
    EXPECT_EQ(bytes.count("\r\n"), 34);
    const Kalenderstand vorher = Kalenderstand::jetzt();
    neuerStart();
    ZedazoriIniLesen();
    EXPECT_TRUE(Kalenderstand::jetzt() == vorher);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    ASSERT_TRUE(ZedazoriIniSpeichern());
    EXPECT_EQ(lesen("zedazori.ini"), bytes);
}

TEST_F(Kalenderdateien, OhneZedazoriIniBleibenDieStartwerte) {
    ZedazoriIniLesen();
    // Without a file the 31 switches stay zero and the colours stay at their start values.
    EXPECT_EQ(G.Feiertagsschalter, std::vector<int16_t>(31, 0));
    EXPECT_EQ(G.FarbeSonntag, 255);
    EXPECT_EQ(G.FarbeFeiertag, 65280);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

TEST_F(Kalenderdateien, BeschaedigteZedazoriIniWirdGanzAbgewiesen) {
    QStringList gut;
    for (int k = 1; k <= 30; ++k)
        gut << "1";
    gut << "1"
        << "2"
        << "3"
        << "4";
    struct Fall {
        const char* name;
        std::function<QStringList()> zeilen;
        const char* grund;
    } faelle[] = {
        {"leer", [] { return QStringList(); }, "ist leer"},
        {"33 Zeilen", [&] { return gut.mid(0, 33); }, "endet nach Zeile 33"},
        {"nur Schalter", [&] { return gut.mid(0, 30); }, "endet nach Zeile 30"},
        {"Schalter ist Text",
         [&] {
             auto z = gut;
             z[4] = "ja";
             return z;
         },
         "Zeile 5 enthält „ja“"},
        {"Schalter zu gross",
         [&] {
             auto z = gut;
             // 70000 is beyond the int16 range of a switch.
             z[0] = "70000";
             return z;
         },
         "Zeile 1"},
        {"Farbe ist Text",
         [&] {
             auto z = gut;
             z[31] = "blau";
             return z;
         },
         "Zeile 32"},
        {"Farbe leer",
         [&] {
             auto z = gut;
             // Index 33 is the last line, the appointment colour.
             z[33] = "";
             return z;
         },
         "Zeile 34"},
    };
    // State differing from every case's content, so a partial read would change the snapshot.
    G.Feiertagsschalter[3] = 1;
    G.FarbeTermin = 99;
    const Kalenderstand vorher = Kalenderstand::jetzt();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreiben("zedazori.ini",
                  Dateisystem::NachAnsi(f.zeilen().join("\r\n") + (f.zeilen().isEmpty() ? "" : "\r\n")));
        u.nachrichten.meldungen.clear();
        ZedazoriIniLesen();
        EXPECT_TRUE(Kalenderstand::jetzt() == vorher);
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
        EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("zedazori.ini"));
        EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains(QString::fromUtf8(f.grund)))
            << u.nachrichten.meldungen[0].text.toStdString();
    }
    // Lines after the 34th are no damage.
    schreiben("zedazori.ini", Dateisystem::NachAnsi((gut + QStringList{"mehr"}).join("\r\n")));
    // The file has a 35th line "mehr" without a trailing CRLF; it is accepted and the first 34
    // lines are applied.
    u.nachrichten.meldungen.clear();
    ZedazoriIniLesen();
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_EQ(G.FarbeTermin, 4);
}

TEST(KalTermine, ZeileEinunddreissig) {
    struct Fall {
        const char* zeile;
        std::vector<KalTermin> termine;
    } faelle[] = {
        {"05.03Zahnarzt|x12.03Meeting|y", {{5, 3, "Zahnarzt"}, {12, 3, "Meeting"}}},
        // Without the character after "|" the next entry loses its first digit.
        {"05.03Zahnarzt|12.03Meeting|y", {{5, 3, "Zahnarzt"}, {2, 3, "Meeting"}}},
        {"05.03Zahnarzt", {}},
        {"", {}},
        // A short entry ends the walk.
        {"01.01Neujahr|x12|x05.03Zahnarzt|x", {{1, 1, "Neujahr"}}},
        // Days and months outside the tables are skipped, the walk goes on.
        {"32.01Zu spaet|x05.13Kein Monat|x00.03Null|x07.00Null|x07.03Gut|x", {{7, 3, "Gut"}}},
        // Too short for a month after the point: skipped.
        {"0103.|x010.3|x05.03Ok|x", {{5, 3, "Ok"}}},
        // Without a point the month is read from the start, as the earlier version did.
        {"0503Zahnarzt|x", {{5, 5, "03Zahnarzt"}}},
        {" 5.03Dr. Meier|x", {{5, 3, "Dr. Meier"}}},
        {"05.03|x06.03x|x", {{5, 3, ""}, {6, 3, "x"}}},
        {" 1. 2Lauf|x", {{1, 2, "Lauf"}}},
    };
    // An entry without its closing "|" yields nothing, so a lone "05.03Zahnarzt" gives an empty
    // list.
    for (const Fall& f : faelle)
        EXPECT_EQ(KalTermineLesen(QString::fromUtf8(f.zeile)), f.termine) << f.zeile;
}

TEST_F(Kalenderdateien, KalImportierenUebernimmtZeile31) {
    QByteArray inhalt;
    for (int i = 1; i <= 30; ++i)
        inhalt += "Kopf " + QByteArray::number(i) + "\r\n";
    // \xFC is read as Windows-1252, giving ü in "Bürotag".
    inhalt += "05.03Zahnarzt|x12.03B\xFCrotag|y\r\n05.04Nicht mehr|x\r\n";
    schreiben("alt.kal", inhalt);
    G.Termintexte(1, 1) = Wert(QStringLiteral("bleibt"));
    G.Termintextfarbe(5, 3) = 255;
    G.Datendatei = pfad("alt.kal");
    // Zero releases the redraw lock so the import's redraw can be counted.
    G.Zeichensperre = 0;
    // Counts page redraws, so exactly one redraw per import call can be asserted.
    const long zuvor = SeiteZeichnenZaehler();
    EXPECT_TRUE(KalImportieren());
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor + 1);
    EXPECT_EQ(G.Termintexte(5, 3), Wert(QStringLiteral("Zahnarzt")));
    EXPECT_EQ(G.Termintexte(12, 3), Wert(QString::fromUtf16(u"Bürotag")));
    EXPECT_EQ(G.Termintextfarbe(5, 3), 255);
    EXPECT_EQ(G.Termintexte(1, 1), Wert(QStringLiteral("bleibt")));
    EXPECT_TRUE(G.Termintexte(5, 4).IstLeer());
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

TEST_F(Kalenderdateien, KalImportierenOhneDateiOderZeile31) {
    G.Zeichensperre = 0;
    const Kalenderstand vorher = Kalenderstand::jetzt();
    long zuvor = SeiteZeichnenZaehler();
    G.Datendatei = pfad("fehlt.kal");
    EXPECT_FALSE(KalImportieren());
    // A missing file gives no message at all.
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor + 1); // redraws all the same
    EXPECT_TRUE(u.nachrichten.meldungen.empty());

    schreiben("kurz.kal", "1\r\n2\r\n05.03Zahnarzt|x\r\n");
    G.Datendatei = pfad("kurz.kal");
    EXPECT_FALSE(KalImportieren());
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor + 2);
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("kurz.kal"));
    EXPECT_TRUE(Kalenderstand::jetzt() == vorher);

    // While the redraw lock is set the import does not draw.
    G.Zeichensperre = 255;
    // With the lock set, the failed import neither redraws nor changes the counter.
    G.Datendatei = pfad("fehlt.kal");
    KalImportieren();
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor + 2);
}

// Types 1 to 7 set a fixed or year-dependent page count; type 6 gives 53 or 54 depending on the
// year.
TEST_F(Kalenderdateien, SeitenzahlJeKalendertyp) {
    struct Fall {
        double typ, jahr, seiten;
    } faelle[] = {
        {1, 2002, 2},  {2, 2002, 1},   {3, 2002, 1},  {4, 2002, 12}, {5, 2002, 12},
        {6, 2002, 53}, {6, 2012, 54},  {6, 2040, 54}, {6, 2026, 53}, {6, 2017, 53},
        {7, 2002, 4},  {6, 20000, 53}, // a year the calendar does not cover keeps the usual count
    };
    // Seitenzahl is reset first, so a stale value cannot pass the comparison.
    for (const Fall& f : faelle) {
        G.Seitenzahl = 0;
        G.Zedazorityp = f.typ;
        G.Zedazorijahr = f.jahr;
        SeitenzahlSetzen();
        EXPECT_EQ(G.Seitenzahl, f.seiten) << f.typ << ' ' << f.jahr;
    }
    // Types outside 1..7 and fractional types leave the count as it was.
    for (double typ : {0.0, 8.0, 4.5, -1.0}) {
        G.Seitenzahl = 7;
        G.Zedazorityp = typ;
        SeitenzahlSetzen();
        EXPECT_EQ(G.Seitenzahl, 7) << typ;
    }
    // The view is asked to show the page count on every call: 12 valid cases plus 4 rejected types
    // give 16.
    EXPECT_EQ(ansicht.seitenzahl, 16);
}

// Program end saves the dates to auto.qxd and the switches and colours to zedazori.ini in the
// program folder.
TEST_F(Kalenderdateien, ProgrammendeSchreibtAutoQxdUndZedazoriIni) {
    beispielFuellen();
    G.Feiertagsschalter[9] = 1;
    ProgrammBeenden();
    const QByteArray autoQxd = lesen("auto.qxd");
    EXPECT_TRUE(autoQxd.startsWith("Neujahrsempfang\r\n-1\r\n"));
    EXPECT_TRUE(autoQxd.endsWith("Familienkalender 2002\r\nGedruckt f\xFCr Oma\r\n"));
    // After program end the current dates file is auto.qxd.
    EXPECT_EQ(G.Datendatei, G.Programmordner + "auto.qxd");
    const QByteArray ini = lesen("zedazori.ini");
    EXPECT_EQ(ini.count("\r\n"), 34);
    EXPECT_TRUE(ini.startsWith("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n"));
}

TEST_F(Kalenderdateien, WerksdateiSchaltetDieBundesweitenFeiertageEin) {
    // The factory file beside the sources, as the seeded program folder gets it.
    const QString werk =
        QStringLiteral(QX_QUELLORDNER "/data/editionen/kalender/zedazori.ini");
    // QFile::copy fails if the target exists, so a fresh fake program folder without zedazori.ini
    // is required.
    ASSERT_TRUE(QFile::copy(werk, u.Pfad("zedazori.ini")));
    ZedazoriIniLesen();
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    // Holiday dates depend on the year; 2026 fixes the movable feasts to the dates listed below.
    G.Zedazorijahr = 2026;
    FeiertageBerechnen();
    QStringList tage;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d)
            if (!G.Feiertagtext(d, m).isEmpty())
                tage << G.Feiertagtext(d, m) + " " + LocaleZahlText(d) + "." + LocaleZahlText(m);
    // Only holidays whose switches are set in the factory file get a text, listed in month then
    // day order.
    EXPECT_EQ(tage, (QStringList{"Neujahr 1.1", "Karfreitag 3.4", "Ostermontag 6.4", "Maifeiertag 1.5",
                                 "Chr. Himmelfahrt 14.5", "Pfingstmontag 25.5", "Tag der Dt. Einheit 3.10",
                                 "Weihnachten 25.12", "Weihnachten 26.12"}));
    EXPECT_NE(G.FarbeSonntag, 0);
    EXPECT_NE(G.FarbeFeiertag, 0);
    // Written back unchanged.
    QFile f(werk);
    // The factory file is opened before saving to compare it with the rewritten copy in the
    // program folder.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(ZedazoriIniSpeichern());
    EXPECT_EQ(lesen("zedazori.ini"), f.readAll());
}

} // namespace
