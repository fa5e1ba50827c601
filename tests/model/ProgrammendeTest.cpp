#include "support/Fakes.h"

#include "model/modinit.h"
#include "platform/Schreibdatei.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(Programmende, SpeichertEinmalUndBeendet) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Programmname = "DU Vodududez";
    EditionWaehlen();
    ProgrammBeenden();
    EXPECT_TRUE(QFile::exists(u.Pfad("qx.ini")));
    EXPECT_EQ(u.ansicht.entladen, 1);
    EXPECT_EQ(u.ansicht.beendet, 1);
    QFile::remove(u.Pfad("qx.ini"));
    // The unload handler calls again during the end: nothing is saved a second time.
    ProgrammBeenden();
    EXPECT_FALSE(QFile::exists(u.Pfad("qx.ini")));
    EXPECT_EQ(u.ansicht.entladen, 1);
    EXPECT_EQ(u.ansicht.beendet, 2);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

// An address the Windows-1252 file cannot hold whole: saved with "?", and said once at the end.
TEST(Programmende, NenntZeichenDieDieAdressdateiNichtHaelt) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Programmname = "DE Vodezazedozi";
    EditionWaehlen();
    G.Datentabelle(1, 1) = Wert(QString::fromUtf8("Małgorzata Dąbrowska"));
    ProgrammBeenden();
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Hinweis");
    EXPECT_EQ(u.nachrichten.meldungen[0].text,
              QString::fromUtf8("Die Datei\n%1\nkann diese Zeichen nicht aufnehmen:\nł ą\n"
                                "Sie wurden als „?“ gespeichert.")
                  .arg(u.Pfad("daten.dat")));
    EXPECT_EQ(u.ansicht.beendet, 1);
}

TEST(Programmende, FehlgeschlageneSicherungWirdEinmalGemeldet) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Programmordner = u.Pfad("gibtsnicht") + "\\";
    ProgrammBeenden();
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("qx.ini"));
    EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
    EXPECT_EQ(u.ansicht.entladen, 1);
    EXPECT_EQ(u.ansicht.beendet, 1);
}

// A save at the end fails (a full disk): the user is asked, may free space and try again; only the
// saves that failed run again, and the end follows once.
TEST(Programmende, FehlgeschlageneSicherungNochEinmalVersuchen) {
    struct Platzschaffer : FakeNachrichten {
        int MsgBox(const QString& text, int knoepfe, const QString& titel) override {
            if (knoepfe == WiederholenBeenden) Schreibdatei::GrenzeSetzen(-1); // the user frees space
            return FakeNachrichten::MsgBox(text, knoepfe, titel);
        }
    };
    Programmumgebung u;
    Platzschaffer nachrichten;
    Dienste::MeldungSetzen(&nachrichten);
    StartwerteSetzen();
    G.Programmname = "DE Vodezazedozi";
    EditionWaehlen();
    G.Datentabelle(1, 1) = Wert(QStringLiteral("Neukunde Zwei"));
    nachrichten.antworten = {Nachrichten::Wiederholen};
    Schreibdatei::GrenzeSetzen(4);
    ProgrammBeenden();
    Schreibdatei::GrenzeSetzen(-1);
    Dienste::MeldungSetzen(&u.nachrichten);
    ASSERT_EQ(nachrichten.meldungen.size(), 1u);
    const Meldung& frage = nachrichten.meldungen[0];
    EXPECT_EQ(frage.knoepfe, Nachrichten::WiederholenBeenden);
    EXPECT_EQ(frage.titel, "Warnung!");
    EXPECT_TRUE(frage.text.startsWith("Folgende Dateien konnten nicht gespeichert werden:\ndaten.dat ("))
        << frage.text.toStdString();
    EXPECT_TRUE(frage.text.contains("\nqx.ini (")) << frage.text.toStdString();
    EXPECT_TRUE(frage.text.contains(QString::fromUtf8("Kein Speicherplatz mehr auf dem Datenträger")));
    QFile daten(u.Pfad("daten.dat"));
    ASSERT_TRUE(daten.open(QIODevice::ReadOnly));
    EXPECT_TRUE(daten.readAll().contains("Neukunde Zwei"));
    EXPECT_TRUE(QFile::exists(u.Pfad("qx.ini")));
    EXPECT_EQ(u.ansicht.entladen, 1);
    EXPECT_EQ(u.ansicht.beendet, 1);
}

// "Beenden" ends without the files; the old ones stay. Tries that fail again ask again.
TEST(Programmende, FehlgeschlageneSicherungOhneDieDateienBeenden) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Programmname = "DU Vodududez";
    EditionWaehlen();
    {
        QFile alt(u.Pfad("qx.ini"));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("Programmname = DU Vodududez\r\n");
    }
    u.nachrichten.antworten = {Nachrichten::Wiederholen, Nachrichten::Abbrechen};
    Schreibdatei::GrenzeSetzen(4);
    ProgrammBeenden();
    Schreibdatei::GrenzeSetzen(-1);
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    for (const Meldung& m : u.nachrichten.meldungen) {
        EXPECT_EQ(m.knoepfe, Nachrichten::WiederholenBeenden);
        EXPECT_TRUE(m.text.contains("qx.ini"));
    }
    QFile ini(u.Pfad("qx.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), "Programmname = DU Vodududez\r\n");
    EXPECT_EQ(u.ansicht.entladen, 1);
    EXPECT_EQ(u.ansicht.beendet, 1);
}

// An end without a person (a signal, a logout) asks nothing and shows nothing; the saves are the
// same ones, and a failure goes to the error output.
TEST(Programmende, EndeOhnePersonFragtNicht) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Programmname = "DE Vodezazedozi";
    EditionWaehlen();
    Schreibdatei::GrenzeSetzen(4);
    ProgrammBeenden(Endeanlass::System);
    Schreibdatei::GrenzeSetzen(-1);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_FALSE(QFile::exists(u.Pfad("daten.dat")));
    EXPECT_EQ(u.ansicht.beendet, 1);

    // The same saves, run without the end: they leave what failed, with the reason.
    std::vector<Endesicherung> offen = Endesicherungen();
    ASSERT_EQ(offen.size(), 2u);
    EXPECT_EQ(offen[0].datei, "daten.dat");
    EXPECT_EQ(offen[1].datei, "qx.ini");
    Schreibdatei::GrenzeSetzen(4);
    EndesicherungenAusfuehren(offen);
    Schreibdatei::GrenzeSetzen(-1);
    ASSERT_EQ(offen.size(), 2u);
    EXPECT_FALSE(offen[0].fehler.isEmpty());
    EndesicherungenAusfuehren(offen);
    EXPECT_TRUE(offen.empty());
    EXPECT_TRUE(QFile::exists(u.Pfad("daten.dat")));
}

} // namespace

#include "files/modDaten.h"

#include <QDir>
#include <set>

namespace {

std::set<QString> dateienIm(const QString& ordner) {
    std::set<QString> namen;
    for (const QString& n : QDir(ordner).entryList(QDir::Files)) namen.insert(n);
    return namen;
}

struct Endefall {
    const char* edition;
    std::set<QString> dateien;     // written by every build of the program
    std::set<QString> kalender;    // also allowed: the calendar's own files
};

// Each edition writes exactly the files of its row, once.
TEST(Programmende, DateienJeEdition) {
    const Endefall faelle[] = {
        {"DE Vodezazedozi", {"daten.dat", "qx.ini"}, {}},
        {"DU Vodududez", {"qx.ini"}, {}},
        {"ZI RO-Zover", {"qx.ini"}, {}},
        {"Keine Edition", {"qx.ini"}, {}},
        {"QX Etikett", {"etikett.ini", "qx.ini"}, {}},
        {"DU Vuzavedo", {"kal3v2.qxk", "qx.ini"}, {"zedazori.ini", "auto.qxd"}},
    };
    for (const Endefall& f : faelle) {
        SCOPED_TRACE(f.edition);
        Programmumgebung u;
        StartwerteSetzen();
        G.Programmname = f.edition;
        EditionWaehlen();
        G.Zedazorityp = 3;
        G.Variantenzusatz = "v2";
        G.AktuelleDatei = u.Pfad("offenes Dokument.qxb");
        // The page in memory came from the design file (a blank page is never saved as a design).
        G.AngezeigteDatei = G.Programmordner + "kal3v2.qxk";
        ProgrammBeenden();
        std::set<QString> geschrieben = dateienIm(u.Ordner());
        for (const QString& n : f.kalender) geschrieben.erase(n);
        EXPECT_EQ(geschrieben, f.dateien);
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
        EXPECT_EQ(u.ansicht.entladen, 1);
        EXPECT_EQ(u.ansicht.beendet, 1);

        // The unload handler's second call saves nothing.
        for (const QString& n : dateienIm(u.Ordner())) QFile::remove(u.Pfad(n));
        ProgrammBeenden();
        EXPECT_TRUE(dateienIm(u.Ordner()).empty());
        EXPECT_EQ(u.ansicht.entladen, 1);
        EXPECT_EQ(u.ansicht.beendet, 2);
    }
}

// A program folder that cannot be written: one message listing the files, and the end still runs.
TEST(Programmende, NichtBeschreibbarerOrdner) {
    for (const char* edition : {"DE Vodezazedozi", "QX Etikett", "DU Vuzavedo", "DU Vodududez"}) {
        for (bool alsDatei : {false, true}) {
            SCOPED_TRACE(testing::Message() << edition << (alsDatei ? " Datei" : " fehlt"));
            Programmumgebung u;
            StartwerteSetzen();
            G.Programmname = edition;
            EditionWaehlen();
            G.Zedazorityp = 4;
            G.AngezeigteDatei = "kal4.qxk";
            if (alsDatei) {
                QFile f(u.Pfad("ordner"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                G.Programmordner = u.Pfad("ordner") + "\\";
            } else {
                G.Programmordner = u.Pfad("fehlt") + "\\";
            }
            ProgrammBeenden();
            ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
            const QString text = u.nachrichten.meldungen[0].text;
            EXPECT_TRUE(text.contains("qx.ini"));
            EXPECT_EQ(text.contains("daten.dat"), std::string(edition) == "DE Vodezazedozi");
            EXPECT_EQ(text.contains("etikett.ini"), std::string(edition) == "QX Etikett");
            EXPECT_EQ(text.contains("kal4.qxk"), std::string(edition) == "DU Vuzavedo");
            EXPECT_EQ(u.ansicht.entladen, 1);
            EXPECT_EQ(u.ansicht.beendet, 1);
        }
    }
}

// An address table or preset file that could not be read is left alone at the end; the user was
// told once, when it was read.
TEST(Programmende, UnlesbareDatendateienBleibenErhalten) {
    const std::pair<const char*, const char*> faelle[] = {{"DE Vodezazedozi", "daten.dat"},
                                                          {"QX Etikett", "etikett.ini"}};
    for (const auto& [edition, name] : faelle) {
        SCOPED_TRACE(edition);
        Programmumgebung u;
        StartwerteSetzen();
        G.Programmname = edition;
        EditionWaehlen();
        QFile f(u.Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("QX Datenbank\r\nx\r\n8.02\r\n20\r\n5\r\nabgeschnitten\r\n");
        f.close();
        DatenbankLaden();
        EtikettVorgabenLaden();
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        ProgrammBeenden();
        EXPECT_EQ(u.nachrichten.meldungen.size(), 1u);
        QFile g(u.Pfad(name));
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), "QX Datenbank\r\nx\r\n8.02\r\n20\r\n5\r\nabgeschnitten\r\n");
        const QString neu = std::string(name) == "daten.dat" ? "daten_neu.dat" : "etikett_neu.ini";
        EXPECT_TRUE(QFile::exists(u.Pfad(neu)));
        EXPECT_TRUE(QFile::exists(u.Pfad("qx.ini")));
    }
}

} // namespace
