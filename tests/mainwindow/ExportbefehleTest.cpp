// The picture and word-processor export commands with scripted dialogs and a recorder of opened
// addresses.

#include "mainwindow/Exportbefehle.h"

#include "files/Textdokument.h"
#include "render/ModDTP.h"
#include "support/Dateifakes.h"
#include "support/Fakes.h"
#include "support/Zipdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class Exportbefehle : public ::testing::Test {
protected:
    // The export folder goes with the test when nothing is left in it; the next export makes it anew.
    void TearDown() override { QDir().rmdir(Exportordner()); }
    void Starten(const char* edition) {
        ZustandZuruecksetzen();
        StartwerteSetzen();
        G.Programmname = QString::fromUtf8(edition);
        EditionWaehlen();
        G.Zeichensperre = 0;
        G.Zoom = 100;
        G.Etikett.Breite = 850;
        G.Etikett.Hoehe = 550;
        G.Seite.Breite = 2100;
        G.Seite.Hoehe = 2970;
        for (size_t i = 1; i < G.Rahmenliste.size(); ++i)
            G.Rahmenliste[i].Sichtbar = 0;
    }
    // The export picture's pixels for a length in tenths of a millimetre (15 twips a pixel).
    static int Pixel(double laenge) { return int(std::lround(laenge * 5.67 * G.Exportfaktor / 15)); }

    Programmumgebung u;
    FakeDateiwahl dateiwahl;
    FakeAdressoeffner adressen;
};

TEST_F(Exportbefehle, BildNachKarteOderSeite) {
    struct Fall {
        const char* edition;
        double faktor;
        bool seite;
    };
    for (const Fall& f : {Fall{"DE Vodezazedozi", 1, false}, Fall{"QX Etikett", 2, false},
                          Fall{"DU Vodududez", 0.5, true}, Fall{"DU Vuzavedo", 0.25, true}}) {
        Starten(f.edition);
        G.Exportfaktor = f.faktor;
        const QString pfad = u.Pfad(QStringLiteral("seite%1.bmp").arg(f.edition[3]));
        dateiwahl.antworten = {pfad};
        dateiwahl.aufrufe.clear();
        ASSERT_TRUE(mnuBildSpeichern_Click()) << f.edition;
        ASSERT_EQ(dateiwahl.aufrufe.size(), 1u);
        EXPECT_TRUE(dateiwahl.aufrufe[0].speichern);
        EXPECT_EQ(dateiwahl.aufrufe[0].titel, "Bild speichern");
        EXPECT_EQ(dateiwahl.aufrufe[0].filter, "BMP-Bilddatei (*.bmp)|*.bmp");
        EXPECT_EQ(dateiwahl.aufrufe[0].name, "QX.bmp");
        QImageReader bmp(pfad);
        EXPECT_EQ(bmp.format(), "bmp");
        const QSize erwartet = f.seite ? QSize(Pixel(2100), Pixel(2970)) : QSize(Pixel(850), Pixel(550));
        EXPECT_EQ(bmp.read().size(), erwartet) << f.edition;
        EXPECT_EQ(G.Exportmodus, 0);
    }
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

TEST_F(Exportbefehle, BildAbgebrochenOderVerweigert) {
    Starten("DU Vodududez");
    G.Exportfaktor = 1;
    EXPECT_FALSE(mnuBildSpeichern_Click()); // cancelled
    EXPECT_EQ(G.Exportmodus, 0);
    EXPECT_TRUE(QDir(u.Ordner()).entryList({"*.bmp"}).isEmpty());
    // A scale of 0 or less is refused with a message; so is a page without size.
    for (auto [faktor, breite] : {std::pair{0.0, 2100}, std::pair{-1.0, 2100}, std::pair{1.0, 0}}) {
        G.Exportfaktor = faktor;
        G.Seite.Breite = breite;
        u.nachrichten.meldungen.clear();
        dateiwahl.antworten = {u.Pfad("x.bmp")};
        EXPECT_FALSE(mnuBildSpeichern_Click());
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
        EXPECT_FALSE(QFileInfo::exists(u.Pfad("x.bmp")));
        EXPECT_EQ(G.Exportmodus, 0);
    }
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("Seite hat keine Größe"));
}

TEST_F(Exportbefehle, WordexportOeffnetEinTextdokument) {
    Starten("DU Vodududez");
    G.Exportfaktor = 0.5;
    G.Seite.Hoehe = 2800;
    QString pfad;
    ASSERT_TRUE(mnuWord_Click(&pfad));
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    ASSERT_EQ(adressen.geoeffnet.size(), 1u);
    EXPECT_EQ(QUrl(adressen.geoeffnet[0]).toLocalFile(), pfad);
    EXPECT_TRUE(pfad.endsWith(".odt"));
    EXPECT_EQ(QFileInfo(pfad).absolutePath(), QFileInfo(Exportordner()).absoluteFilePath());
    EXPECT_EQ(G.Exportmodus, 0);
    // The folder is the user's own, and holds the document only: no picture file beside it.
    EXPECT_EQ(QFileInfo(Exportordner()).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    for (const QString& f : QDir(Exportordner()).entryList(QDir::Files))
        EXPECT_TRUE(f.endsWith(".odt")) << f.toStdString();

    Zipdatei zip;
    ASSERT_TRUE(zip.Lesen(pfad));
    QImage bild;
    ASSERT_TRUE(bild.loadFromData(zip.Inhalt(BriefbogenBildname), "PNG"));
    EXPECT_EQ(bild.size(), QSize(Pixel(2100), Pixel(2800)));
    // The picture covers the page it was drawn for.
    const QByteArray inhalt = zip.Inhalt("content.xml");
    EXPECT_TRUE(inhalt.contains("svg:width=\"21.000cm\"")) << inhalt.constData();
    EXPECT_TRUE(inhalt.contains("svg:height=\"28.000cm\""));
    EXPECT_TRUE(zip.Inhalt("styles.xml").contains("fo:page-height=\"28.000cm\""));
    QFile::remove(pfad);
}

TEST_F(Exportbefehle, WordexportOhneProgramm) {
    Starten("DU Vodududez");
    G.Exportfaktor = 0.25;
    adressen.gelingt = false;
    const QStringList vorher = QDir(Exportordner()).entryList(QDir::Files);
    EXPECT_FALSE(mnuWord_Click());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text, "Keine Wordverbindung möglich:  429");
    EXPECT_FALSE(u.nachrichten.meldungen[0].titel.isEmpty());
    // Nothing is left behind.
    EXPECT_EQ(QDir(Exportordner()).entryList(QDir::Files), vorher);
    EXPECT_EQ(G.Exportmodus, 0);
    // A refused export scale is told as the picture export tells it.
    G.Exportfaktor = 0;
    EXPECT_FALSE(mnuWord_Click());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.contains("Exportfaktor"));
    EXPECT_EQ(adressen.geoeffnet.size(), 1u);
}

} // namespace
