/*
 * Round-trips the address table G.Datentabelle through daten.dat with DatenbankSpeichern and
 * DatenbankLaden and checks the exact bytes. The file holds five header lines, 30 fields per
 * record and an end line of -1, with CR LF after every line. Each fixture test starts the edition
 * afresh and keeps the path of daten.dat in the test folder. Further cases cover an older 20-field
 * file, zero records and a missing file. They also cover damaged files, which are reported once
 * with the table saved beside them, and a write that fails.
 */
#include "support/Fakes.h"

#include "files/Dokumentbauer.h"
#include "files/modDaten.h"

#include <gtest/gtest.h>

namespace {

class Adressdatei : public ::testing::Test {
protected:
    void SetUp() override {
        EditionStarten("DE Vodezazedozi");
        pfad = u.Pfad("daten.dat");
    }
    Programmumgebung u;
    QString pfad;
};

TEST_F(Adressdatei, DreiDatensaetzeHinUndZurueck) {
    G.Datensatzanzahl = 3;
    G.Datentabelle = Tabelle<Wert>(30, 3);
    // Cells where r*f is divisible by 5 stay empty, e.g. field 5 of record 1; cell (5, 3) is one
    // of them and then gets a number.
    for (int r = 1; r <= 3; ++r)
        for (int f = 1; f <= 30; ++f)
            if ((r * f) % 5) G.Datentabelle(f, r) = Wert(QString::fromUtf8("Müller %1-%2 €").arg(r).arg(f));
    G.Datentabelle(5, 3) = Wert(4711); // a number typed into the panel
    const Tabelle<Wert> vorher = G.Datentabelle;
    ASSERT_TRUE(DatenbankSpeichern());
    const QByteArray bytes = DateiLesen(pfad);
    const QStringList z = Dateisystem::AusAnsi(bytes).split("\r\n");
    // 5 header lines + 3*30 field lines + the end line = 96; the CR LF after the last line leaves
    // one more, empty string from split.
    ASSERT_EQ(z.size(), 96 + 1); // 5 + 90 + 1 lines, each ended by CR LF
    EXPECT_EQ(z.mid(0, 5), QStringList({"QX Datenbank", "DE Vodezazedozi", "8.02", "20", "3"}));
    EXPECT_EQ(z[95], "-1");
    // In Windows-1252, ü and € are the single bytes 0xFC and 0x80.
    EXPECT_TRUE(bytes.contains("M\xFCller 1-1 \x80\r\n"));

    // Loading into a 10-record table makes the count and the bound follow the file (3), while the
    // current record number 2 is kept.
    G.Datentabelle = Tabelle<Wert>(30, 10);
    G.Datensatzanzahl = 10;
    G.AktuellerDatensatz = 2;
    DatenbankLaden();
    EXPECT_EQ(G.Datensatzanzahl, 3);
    EXPECT_EQ(G.AktuellerDatensatz, 2);
    EXPECT_EQ(G.Datentabelle.Obergrenze2(), 3);
    // Compared as text, so the number 4711 passes as long as it comes back with the same text.
    for (int r = 1; r <= 3; ++r)
        for (int f = 1; f <= 30; ++f)
            EXPECT_EQ(G.Datentabelle(f, r).Text(), vorher(f, r).Text()) << r << "/" << f;
    EXPECT_FALSE(G.DatenbankUnlesbar);
    // A second save of the loaded table reproduces the first file byte for byte.
    ASSERT_TRUE(DatenbankSpeichern());
    EXPECT_EQ(DateiLesen(pfad), bytes);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

// A file written elsewhere (Windows-1252, CR LF) comes back byte for byte.
TEST_F(Adressdatei, FremdeDateiByteGenau) {
    QByteArray datei = "QX Datenbank\r\nDE Vodezazedozi\r\n8.02\r\n20\r\n2\r\n";
    // The literal is split after \xDF because a hex escape would otherwise take the following e as
    // another digit. Field 1 is Straße r, fields 3, 6, 9 and so on are empty lines, and the rest
    // keep their leading and trailing spaces through load and save.
    for (int r = 1; r <= 2; ++r)
        for (int f = 1; f <= 30; ++f)
            datei += f == 1 ? QByteArray("Stra\xDF"
                                         "e ") +
                                  QByteArray::number(r) + "\r\n"
                            : (f % 3 ? QByteArray("  Feld mit Leerzeichen  \r\n") : QByteArray("\r\n"));
    datei += "-1\r\n";
    DateiSchreiben(pfad, datei);
    DatenbankLaden();
    EXPECT_EQ(G.Datensatzanzahl, 2);
    EXPECT_EQ(G.Datentabelle(1, 2).Text(), QString::fromUtf8("Straße 2"));
    EXPECT_EQ(G.Datentabelle(2, 1).Text(), "  Feld mit Leerzeichen  ");
    ASSERT_TRUE(DatenbankSpeichern());
    EXPECT_EQ(DateiLesen(pfad), datei);
}

TEST_F(Adressdatei, AlteVersionMitZwanzigFeldern) {
    // Format 7.5 with 20 fields per record: fields 21 to 30 load empty. The save writes 8.02 with
    // 30 fields, i.e. 5 + 60 + 1 lines plus the empty tail from split.
    QStringList z{"QX Datenbank", "DE Vodezazedozi", "7.5", "20", "2"};
    for (int r = 1; r <= 2; ++r)
        for (int f = 1; f <= 20; ++f)
            z << QStringLiteral("%1/%2").arg(r).arg(f);
    z << "-1";
    ZeilenSchreiben(pfad, z);
    DatenbankLaden();
    EXPECT_EQ(G.Datensatzanzahl, 2);
    EXPECT_EQ(G.Datentabelle(20, 2).Text(), "2/20");
    for (int f = 21; f <= 30; ++f)
        EXPECT_TRUE(G.Datentabelle(f, 1).IstLeer());
    ASSERT_TRUE(DatenbankSpeichern());
    const QStringList neu = Dateisystem::AusAnsi(DateiLesen(pfad)).split("\r\n");
    EXPECT_EQ(neu.size(), 5 + 60 + 1 + 1);
    EXPECT_EQ(neu[2], "8.02");
    EXPECT_EQ(neu[3], "20");
}

TEST_F(Adressdatei, NullDatensaetze) {
    // A count of 0 followed at once by the end line.
    ZeilenSchreiben(pfad, {"QX Datenbank", "DE Vodezazedozi", "8.02", "20", "0", "-1"});
    DatenbankLaden();
    // The table keeps one counted, empty record: what is typed into the data fields goes there, is
    // saved at the end and comes back at the next start.
    EXPECT_EQ(G.Datensatzanzahl, 1);
    EXPECT_TRUE(G.Datentabelle.Gueltig(30, 1));
    DatensatzAnzeigen();
    EXPECT_EQ(G.Text1[21], "");
    Text1Setzen(22, "Erika Mustermann");
    ASSERT_TRUE(DatenbankSpeichern());
    const QStringList zeilen = Dateisystem::AusAnsi(DateiLesen(pfad)).split("\r\n");
    EXPECT_EQ(zeilen[4], "1");
    EXPECT_EQ(zeilen.size(), 5 + 30 + 1 + 1);
    // StartwerteSetzen discards memory, so the name seen after the reload can only come from the
    // file.
    StartwerteSetzen();
    DatenbankLaden();
    DatensatzAnzeigen();
    EXPECT_EQ(G.Datensatzanzahl, 1);
    EXPECT_EQ(G.Text1[22], "Erika Mustermann");
}

TEST_F(Adressdatei, FehlendeDateiAendertNichts) {
    // Without daten.dat, the start-up table and its count of 10 stay, no message appears, and the
    // file name stays daten.dat.
    const Tabelle<Wert> vorher = G.Datentabelle;
    DatenbankLaden();
    EXPECT_TRUE(G.Datentabelle == vorher);
    EXPECT_EQ(G.Datensatzanzahl, 10);
    EXPECT_FALSE(G.DatenbankUnlesbar);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_EQ(Datenbankdatei(), "daten.dat");
}

// A daten.dat that exists but cannot be read changes nothing, is reported once and is never
// overwritten: the table goes into daten_neu.dat beside it.
TEST_F(Adressdatei, UnlesbareDateiBleibtErhalten) {
    const QStringList gut = {"QX Datenbank", "DE Vodezazedozi", "8.02", "20", "1"};
    // Appends `felder` lines of x to a copy of z.
    auto mitFeldern = [&](QStringList z, int felder) {
        for (int f = 1; f <= felder; ++f)
            z << "x";
        return z;
    };
    const std::pair<const char*, QStringList> faelle[] = {
        {"Kennung in anderer Schreibweise",
         mitFeldern({"QX DATENBANK", "DE Vodezazedozi", "8.02", "20", "1"}, 30)},
        {"fremde Datei", {"Hallo Welt"}},
        {"nur die Kennung", {"QX Datenbank"}},
        {"Ende vor der Anzahl", {"QX Datenbank", "DE Vodezazedozi", "8.02", "20"}},
        {"Ende in den Feldern", mitFeldern(gut, 29)},
        {"Anzahl keine Zahl", mitFeldern({"QX Datenbank", "x", "8.02", "20", "eins"}, 30)},
        {"Anzahl negativ", mitFeldern({"QX Datenbank", "x", "8.02", "20", "-3"}, 30)},
        {"Anzahl gebrochen", mitFeldern({"QX Datenbank", "x", "8.02", "20", "1.5"}, 30)},
        {"Anzahl riesig", mitFeldern({"QX Datenbank", "x", "8.02", "20", "1000000"}, 30)},
        // No field comes near a megabyte: such a line is damage.
        {"Feld zu lang", mitFeldern(gut, 1) << QString(1024 * 1024 + 1, u'x') << mitFeldern({}, 28)},
    };
    // Each case gets its own environment and edition start; the inner u shadows the fixture's.
    for (const auto& [name, zeilen] : faelle) {
        SCOPED_TRACE(name);
        Programmumgebung u;
        EditionStarten("DE Vodezazedozi");
        const QString pfad = u.Pfad("daten.dat");
        ZeilenSchreiben(pfad, zeilen);
        const QByteArray bytes = DateiLesen(pfad);
        // A marked cell proves that the table in memory survives the refused load unchanged.
        G.Datentabelle(2, 1) = Wert(QStringLiteral("im Speicher"));
        const Tabelle<Wert> vorher = G.Datentabelle;
        DatenbankLaden();
        EXPECT_TRUE(G.Datentabelle == vorher);
        EXPECT_EQ(G.Datensatzanzahl, 10);
        EXPECT_TRUE(G.DatenbankUnlesbar);
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
        EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("daten.dat"));
        EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("daten_neu.dat"));
        EXPECT_EQ(Datenbankdatei(), "daten_neu.dat");
        // The save goes to daten_neu.dat with the 10 records in memory, while daten.dat keeps its
        // original bytes.
        ASSERT_TRUE(DatenbankSpeichern());
        EXPECT_EQ(DateiLesen(pfad), bytes);
        EXPECT_TRUE(DateiLesen(u.Pfad("daten_neu.dat"))
                        .startsWith("QX Datenbank\r\nDE Vodezazedozi\r\n8.02\r\n20\r\n10\r\n"));
    }
}

TEST_F(Adressdatei, SchreibfehlerWirdGemeldet) {
    // A program folder that was never created makes the write fail, and the reason comes back
    // through the out parameter.
    G.Programmordner = u.Pfad("fehlt") + "\\";
    QString fehler;
    EXPECT_FALSE(DatenbankSpeichern(&fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

} // namespace
