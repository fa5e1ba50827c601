#include "render/Bildexport.h"

#include "model/Zahlen.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

class Export : public ::testing::Test {
protected:
    Export() {
        StartwerteSetzen();
        G.Zoom = 100;
        G.Etikettmodus = -1;
        G.Etikett.Breite = 850;
        G.Etikett.Hoehe = 550;
        G.Etikett.Farbueberlauf = 4; // no picture, but the design
        G.Etikett.Muster = 0;
        G.Etikett.Design = 4;
        G.Etikett.Farbe3 = FarbeBilden(0, 160, 0);
        G.Exportfaktor = 1;
        for (size_t i = 1; i < G.Rahmenliste.size(); ++i)
            G.Rahmenliste[i].Sichtbar = 0;
        leinwand.Width(850 * 5.67);
        leinwand.Height(550 * 5.67);
        G.PictureSeite = &leinwand;
    }
    ~Export() override { G.PictureSeite = nullptr; }

    Programmumgebung umgebung;
    Rasterflaeche leinwand;
};

} // namespace

TEST_F(Export, BildDerKarte) {
    G.Exportfaktor = 2;
    const long vorher = SeiteZeichnenZaehler();
    const Exportbild e = SeiteAlsBild();
    ASSERT_EQ(e.Fehler, "");
    // The card at the export scale: 850 x 5.67 x 2 twips at 15 twips per pixel.
    EXPECT_EQ(e.Bild.size(), QSize(643, 416));
    EXPECT_EQ(e.Bild.pixel(300, 200) & 0xFFFFFF, qRgb(0, 160, 0) & 0xFFFFFF);
    EXPECT_EQ(e.Bild.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);
    // The flags and the registered picture are as before; a screen pass put the canvas right.
    EXPECT_EQ(G.Exportmodus, 0);
    EXPECT_EQ(G.Lead2, nullptr);
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 2);
    EXPECT_DOUBLE_EQ(G.Zoomfaktor, 1);
}

// The export pass marks the frame outlines on the canvas at the export scale; the screen pass that
// follows leaves the canvas as a screen pass alone draws it.
TEST_F(Export, LeinwandDanachWieVorher) {
    G.Rahmenanzeige = -1;
    G.Rahmenliste[1].Sichtbar = -1;
    G.Schriftliste[1].Textstring = "";
    SeiteZeichnen();
    const QImage bildschirm = leinwand.Bild().copy();
    G.Exportfaktor = 3;
    ASSERT_EQ(SeiteAlsBild().Fehler, "");
    EXPECT_EQ(leinwand.Bild(), bildschirm);
}

TEST_F(Export, VerweigertOhneFaktorOderGroesse) {
    struct Fall {
        double faktor;
        int32_t breite;
        QString grund;
    } faelle[] = {
        {0, 850, "Exportfaktor ist 0 oder kleiner"},
        {-2, 850, "Exportfaktor ist 0 oder kleiner"},
        {1, 0, "keine Größe"},
        {0.001, 850, "keine Größe"},
        {500, 850, "kleineren Exportfaktor"},
    };
    const long vorher = SeiteZeichnenZaehler();
    for (const Fall& f : faelle) {
        G.Exportfaktor = f.faktor;
        G.Etikett.Breite = f.breite;
        const Exportbild e = SeiteAlsBild();
        EXPECT_TRUE(e.Bild.isNull()) << f.faktor;
        EXPECT_TRUE(e.Fehler.contains(f.grund)) << f.faktor << " " << e.Fehler.toStdString();
    }
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher); // refused before any pass

    // Saving shows the reason and writes nothing.
    G.Exportfaktor = 0;
    G.Etikett.Breite = 850;
    EXPECT_FALSE(SeiteExportieren(umgebung.Pfad("seite.bmp")));
    ASSERT_EQ(umgebung.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(umgebung.nachrichten.meldungen[0].text.contains("Exportfaktor"));
    EXPECT_EQ(umgebung.nachrichten.meldungen[0].titel, "Warnung!");
    EXPECT_FALSE(QFile::exists(umgebung.Pfad("seite.bmp")));
}

TEST_F(Export, Speichern) {
    ASSERT_TRUE(SeiteExportieren(umgebung.Pfad("seite.bmp")));
    QImageReader bmp(umgebung.Pfad("seite.bmp"));
    EXPECT_EQ(bmp.format(), "bmp");
    const QImage bild = bmp.read();
    EXPECT_EQ(bild.size(), QSize(321, 208));
    EXPECT_EQ(bild.pixel(160, 100) & 0xFFFFFF, qRgb(0, 160, 0) & 0xFFFFFF);

    // The suffix names the format when Qt writes it; an unknown one gets BMP.
    ASSERT_TRUE(SeiteExportieren(umgebung.Pfad("seite.png")));
    EXPECT_EQ(QImageReader(umgebung.Pfad("seite.png")).format(), "png");
    ASSERT_TRUE(SeiteExportieren(umgebung.Pfad("seite.xyz")));
    EXPECT_EQ(QImageReader(umgebung.Pfad("seite.xyz")).format(), "bmp");
    EXPECT_TRUE(umgebung.nachrichten.meldungen.empty());

    // A folder that does not exist: a message, and no file anywhere.
    EXPECT_FALSE(SeiteExportieren(umgebung.Pfad("fehlt/seite.bmp")));
    ASSERT_EQ(umgebung.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(
        umgebung.nachrichten.meldungen[0].text.startsWith("Das Bild konnte nicht gespeichert werden"));
    EXPECT_FALSE(QDir(umgebung.Pfad("fehlt")).exists());
}
