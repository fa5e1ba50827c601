// The print target: the printer list that the settings file and the dialog share, and real PDF
// files through QPrinter, read back with pdfinfo and pdftoppm.

#include "support/Fakes.h"
#include "support/Pdf.h"
#include "support/Verlaufskarten.h"

#include "files/Einstellungen.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Druckerliste.h"
#include "platform/DruckzielAufzeichnung.h"
#include "platform/QtDruckziel.h"
#include "platform/Schreibdatei.h"
#include "render/ModDrucken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <stdexcept>

namespace {

TEST(Druckziel, DruckerlisteUndEinstellungenSehenDieselbenDrucker) {
    Programmumgebung u;
    StartwerteSetzen();
    DruckzielAufzeichnung ziel;
    Druckziel::InstanzSetzen(&ziel);
    EXPECT_EQ(Druckerliste::Instanz().Namen(), ziel.namen);
    EXPECT_EQ(Druckerliste::Instanz().Aktueller(), "Laserdrucker");
    Druckerliste::Instanz().AktuellenSetzen("Tintendrucker");
    EXPECT_EQ(ziel.aktuell, "Tintendrucker");

    // qx.ini keeps the printer; reading it back makes it current again, the PDF entry too.
    for (const QString& name : {QStringLiteral("Tintendrucker"), Druckziel::PdfName()}) {
        ziel.aktuell = name;
        ASSERT_TRUE(IniSpeichern());
        QFile f(u.Pfad("qx.ini"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(("Drucker = " + name).toUtf8()));
        ziel.aktuell = "Laserdrucker";
        IniLesen();
        EXPECT_EQ(ziel.aktuell, name);
    }
    Druckziel::InstanzSetzen(nullptr);
}

TEST(Druckziel, QtDruckerlisteBietetPdfAn) {
    QtDruckziel ziel;
    const QStringList namen = ziel.Namen();
    ASSERT_FALSE(namen.isEmpty());
    EXPECT_EQ(namen.back(), "PDF-Datei");
    EXPECT_TRUE(namen.contains(ziel.Aktueller()));
    const QString vorher = ziel.Aktueller();
    ziel.AktuellenSetzen("Gibt es nicht");
    EXPECT_EQ(ziel.Aktueller(), vorher);
    ziel.AktuellenSetzen(Druckziel::PdfName());
    EXPECT_TRUE(ziel.AusgabeInDatei());
    EXPECT_FALSE(ziel.KopienMoeglich()); // a PDF file makes no copies: the run repeats the pages
}

using Pdf::Seitenanzahl;
using Pdf::Seitenbild;
using Pdf::Seitengroesse;

class PdfDruck : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        ziel.AktuellenSetzen(Druckziel::PdfName());
        ziel.AusgabedateiSetzen(u.Pfad("etiketten.pdf"));
    }
    void TearDown() override { SeitenzeichnerSetzen(nullptr); }
    // The half-year calendar's two pages into kalender.pdf, over old files "alt" of both names.
    void HalbjahrUeberAltenDateien() {
        G.Zedazorimodus = -1;
        G.Zedazorityp = 1;
        G.DruckseiteVon = 1;
        G.DruckseiteBis = 2;
        G.Seite.Breite = 2970;
        G.Seite.Hoehe = 2100;
        ziel.AusgabedateiSetzen(u.Pfad("kalender.pdf"));
        for (const char* n : {"kalender.pdf", "kalender-2.pdf"}) {
            QFile f(u.Pfad(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("alt");
        }
    }
    Programmumgebung u;
    QtDruckziel ziel;
};

// Only a run of several files (the half-year calendar's front and back) has its files recognised
// by their content when they are put in place: a print of one PDF sums up none of its bytes (six
// megabytes of photos took the print a SHA-256 over every byte), the half-year calendar every byte
// of both files.
TEST_F(PdfDruck, NurEinPaarWirdSummiert) {
    G.Zedazorimodus = -1;
    G.Zedazorityp = 4;
    G.DruckseiteVon = 1;
    G.DruckseiteBis = 3;
    ziel.AusgabedateiSetzen(u.Pfad("monate.pdf"));
    qint64 vorher = Schreibdatei::Summiert();
    Drucken(Druckauftrag{}, ziel);
    ASSERT_TRUE(u.nachrichten.meldungen.empty()) << u.nachrichten.meldungen[0].text.toStdString();
    EXPECT_EQ(Seitenanzahl(u.Pfad("monate.pdf")), 3);
    EXPECT_EQ(Schreibdatei::Summiert(), vorher);

    HalbjahrUeberAltenDateien();
    vorher = Schreibdatei::Summiert();
    Drucken(Druckauftrag{}, ziel);
    ASSERT_TRUE(u.nachrichten.meldungen.empty()) << u.nachrichten.meldungen[0].text.toStdString();
    EXPECT_EQ(Schreibdatei::Summiert() - vorher,
              QFileInfo(u.Pfad("kalender.pdf")).size() + QFileInfo(u.Pfad("kalender-2.pdf")).size());
}

TEST_F(PdfDruck, EtikettenbogenAlsPdf) {
    G.Etikettmodus = -1;
    G.Seite.Breite = 2100;
    G.Seite.Hoehe = 2970;
    G.Seite.Randlinks = 80;
    G.Seite.Randoben = 130;
    G.AbgleichX = 5;
    G.AbgleichY = -3;
    G.Etikett.Anzahl_x = 2;
    G.Etikett.Anzahl_y = 4;
    G.Etikett.Breite = 900;
    G.Etikett.Hoehe = 600;
    G.Etikett.Abstand_x = 60;
    G.Etikett.Abstand_y = 80;
    G.Etikett.Schnittmarken = -1;
    // The renderer fills every card with its grey background and sets the cut marks beside it.
    G.Etikett.Farbueberlauf = 1;
    G.Etikett.Farbe1 = FarbeBilden(160, 160, 160);
    Druckauftrag a;
    a.Text1 = "2";
    a.Option6 = true; // two full sheets
    Drucken(a, ziel);
    ASSERT_TRUE(u.nachrichten.meldungen.empty()) << u.nachrichten.meldungen[0].text.toStdString();

    const QString pdf = u.Pfad("etiketten.pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(Seitenanzahl(pdf), 2);
    const QSizeF groesse = Seitengroesse(pdf);
    EXPECT_NEAR(groesse.width(), 210 / 25.4 * 72, 1.0);
    EXPECT_NEAR(groesse.height(), 297 / 25.4 * 72, 1.0);

    // Every label where the sheet puts it, within half a millimetre.
    const int dpi = 150;
    for (int seite = 1; seite <= 2; ++seite) {
        const QImage bild = Seitenbild(pdf, seite, dpi, u.Ordner());
        ASSERT_FALSE(bild.isNull());
        auto dunkel = [&](int x, int y) { return bild.valid(x, y) && qGray(bild.pixel(x, y)) < 200; };
        auto inPixel = [&](double zehntelmm) { return zehntelmm / 254.0 * dpi; };
        for (int zeile = 1; zeile <= 4; ++zeile) {
            for (int spalte = 1; spalte <= 2; ++spalte) {
                const double x0 = 85 + (spalte - 1) * 960.0, y0 = 127 + (zeile - 1) * 680.0;
                const int mitteY = int(inPixel(y0 + 300)), mitteX = int(inPixel(x0 + 450));
                int links = int(inPixel(x0 - 20));
                while (links < bild.width() && !dunkel(links, mitteY))
                    ++links;
                int rechts = int(inPixel(x0 + 920));
                while (rechts > 0 && !dunkel(rechts, mitteY))
                    --rechts;
                int oben = int(inPixel(y0 - 5)); // above the card only its cut marks, beside it
                while (oben < bild.height() && !dunkel(mitteX, oben))
                    ++oben;
                const double mm = 25.4 / dpi;
                EXPECT_NEAR(links * mm, x0 / 10, 0.5) << seite << ": " << zeile << "/" << spalte;
                EXPECT_NEAR((rechts + 1) * mm, (x0 + 900) / 10, 0.5)
                    << seite << ": " << zeile << "/" << spalte;
                EXPECT_NEAR(oben * mm, y0 / 10, 0.5) << seite << ": " << zeile << "/" << spalte;
                // The first cut mark, 1 to 4 mm left of the card's top corner.
                EXPECT_TRUE(dunkel(int(inPixel(x0 - 25)), int(inPixel(y0 + 1))));
            }
        }
    }
}

// A sheet of ten business cards whose name has a gradient, a blended shadow and an angle: each
// gradient strip goes into the PDF as the glyphs of its band through the band's outline, so the file
// stays small for a printer (it was 5.8 MB), and every card shows its name from blue to red.
TEST_F(PdfDruck, VerlaufskartenbogenKleinUndAufJederKarteVonBlauNachRot) {
    G.Visitenkartenmodus = -1;
    G.Seite.Breite = 2100;
    G.Seite.Hoehe = 2970;
    Verlaufskartenbogen(FarbeBilden(0, 0, 160), FarbeBilden(220, 0, 0));
    G.Schriftliste[1].fontname = QStringLiteral("Arial");
    G.Schriftliste[1].Sichtbar = -1;
    Druckauftrag a;
    a.Option6 = true; // one full sheet
    Drucken(a, ziel);
    ASSERT_TRUE(u.nachrichten.meldungen.empty()) << u.nachrichten.meldungen[0].text.toStdString();

    const QString pdf = u.Pfad("etiketten.pdf");
    ASSERT_EQ(Seitenanzahl(pdf), 1);
    EXPECT_LT(QFileInfo(pdf).size(), 1024 * 1024);

    const int dpi = 100;
    const QImage bild = Seitenbild(pdf, 1, dpi, u.Ordner());
    ASSERT_FALSE(bild.isNull());
    for (int karte = 0; karte < 10; ++karte) {
        SCOPED_TRACE(karte + 1);
        const double x0 = 150 + karte % 2 * 850, y0 = 130 + karte / 2 * 550;
        const QRect feld(QPoint(int((x0 + 40) / 254 * dpi), int((y0 + 30) / 254 * dpi)),
                         QPoint(int((x0 + 820) / 254 * dpi), int((y0 + 300) / 254 * dpi)));
        int blau = 0, rot = 0, links = feld.right(), rechts = feld.left();
        for (int y = feld.top(); y <= feld.bottom(); ++y)
            for (int x = feld.left(); x <= feld.right(); ++x) {
                const QColor p = bild.pixelColor(x, y);
                if (p.blue() > 110 && p.red() < 60 && p.green() < 60) {
                    ++blau;
                    links = std::min(links, x);
                }
                if (p.red() > 150 && p.blue() < 90 && p.green() < 60) {
                    ++rot;
                    rechts = std::max(rechts, x);
                }
            }
        EXPECT_GT(blau, 40);
        EXPECT_GT(rot, 40);
        EXPECT_LT(links, rechts); // blue at the start of the name, red at its end
    }
}

TEST_F(PdfDruck, HalbjahreskalenderRueckseiteInZweiterDatei) {
    G.Zedazorimodus = -1;
    G.Zedazorityp = 1;
    G.DruckseiteVon = 1;
    G.DruckseiteBis = 2;
    G.Seite.Breite = 2970; // landscape
    G.Seite.Hoehe = 2100;
    ziel.AusgabedateiSetzen(u.Pfad("kalender.pdf"));
    Drucken(Druckauftrag{}, ziel);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_TRUE(u.fragebox.fragen.empty());
    EXPECT_EQ(Seitenanzahl(u.Pfad("kalender.pdf")), 1);
    EXPECT_EQ(Seitenanzahl(u.Pfad("kalender-2.pdf")), 1);
    const QSizeF groesse = Seitengroesse(u.Pfad("kalender-2.pdf"));
    EXPECT_NEAR(groesse.width(), 297 / 25.4 * 72, 1.0);
    EXPECT_NEAR(groesse.height(), 210 / 25.4 * 72, 1.0);
}

// The front and the back of one print replace their old files together or not at all: when the
// back's file fails, the front's old file is still there too, and nothing is left beside them.
TEST_F(PdfDruck, HalbjahreskalenderBeideDateienOderKeine) {
    HalbjahrUeberAltenDateien();
    // The disk fills while the front is drawn: the back's file is cut short.
    SeitenzeichnerSetzen([] {
        if (G.Zedazoriseite == 1) Schreibdatei::GrenzeSetzen(4);
    });
    Drucken(Druckauftrag{}, ziel);
    Schreibdatei::GrenzeSetzen(-1);
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    const QString text = u.nachrichten.meldungen[0].text;
    EXPECT_TRUE(text.contains(u.Pfad("kalender-2.pdf"))) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QString::fromUtf8("Auch „%1“ bleibt, wie sie war.").arg(u.Pfad("kalender.pdf"))))
        << text.toStdString();
    for (const char* n : {"kalender.pdf", "kalender-2.pdf"}) {
        QFile f(u.Pfad(n));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "alt") << n;
    }
    QStringList dateien = QDir(u.Ordner()).entryList(QDir::Files | QDir::Hidden);
    dateien.sort();
    EXPECT_EQ(dateien, (QStringList{"kalender-2.pdf", "kalender.pdf"}));

    // With room again both are replaced.
    SeitenzeichnerSetzen(nullptr);
    u.nachrichten.meldungen.clear();
    Drucken(Druckauftrag{}, ziel);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_EQ(Seitenanzahl(u.Pfad("kalender.pdf")), 1);
    EXPECT_EQ(Seitenanzahl(u.Pfad("kalender-2.pdf")), 1);
}

// The back's file cannot be put in place after the front's was (its name is taken by a folder
// meanwhile): the front's old file comes back, and nothing is left beside them.
TEST_F(PdfDruck, HalbjahreskalenderVorderseiteKommtZurueck) {
    HalbjahrUeberAltenDateien();
    const QString zweite = u.Pfad("kalender-2.pdf");
    SeitenzeichnerSetzen([zweite] {
        if (G.Zedazoriseite != 2 || QFileInfo(zweite).isDir()) return;
        QFile::remove(zweite);
        QDir().mkpath(zweite + "/belegt");
    });
    Drucken(Druckauftrag{}, ziel);
    SeitenzeichnerSetzen(nullptr);
    ASSERT_TRUE(QFileInfo(zweite).isDir());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    const QString text = u.nachrichten.meldungen[0].text;
    EXPECT_TRUE(text.contains(zweite)) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QString::fromUtf8("Auch „%1“ bleibt, wie sie war.").arg(u.Pfad("kalender.pdf"))))
        << text.toStdString();
    QFile f(u.Pfad("kalender.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "alt");
    QStringList eintraege =
        QDir(u.Ordner()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    eintraege.sort();
    EXPECT_EQ(eintraege, (QStringList{"kalender-2.pdf", "kalender.pdf"}));
}

// The disk breaks after the front's file was put in place: the back's file cannot be put in place
// (an input or output error), and neither can the front's old file be given its name back. The old
// front comes back all the same, written over the new one where it lies; nothing is left beside.
// Where even that fails, the old front is kept and the message says where it is.
TEST_F(PdfDruck, HalbjahreskalenderVorderseiteKommtNachEinAusgabefehlerZurueck) {
    for (bool zurueckschreibenGelingt : {true, false}) {
        SCOPED_TRACE(zurueckschreibenGelingt);
        u.nachrichten.meldungen.clear();
        HalbjahrUeberAltenDateien();
        // Files opened from here on (the old front written back) find the disk full.
        SeitenzeichnerSetzen([zurueckschreibenGelingt] {
            if (G.Zedazoriseite == 2 && !zurueckschreibenGelingt) Schreibdatei::GrenzeSetzen(0);
        });
        Schreibdatei::PlatzfehlerSetzen(1, EIO);
        Drucken(Druckauftrag{}, ziel);
        Schreibdatei::PlatzfehlerSetzen(-1, 0);
        Schreibdatei::GrenzeSetzen(-1);
        SeitenzeichnerSetzen(nullptr);

        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        const QString text = u.nachrichten.meldungen[0].text;
        EXPECT_TRUE(text.contains(QString::fromUtf8("„%1“ konnte nicht geschrieben werden:\nEin- oder "
                                                    "Ausgabefehler des Datenträgers")
                                      .arg(u.Pfad("kalender-2.pdf"))))
            << text.toStdString();
        QFile hinten(u.Pfad("kalender-2.pdf"));
        ASSERT_TRUE(hinten.open(QIODevice::ReadOnly));
        EXPECT_EQ(hinten.readAll(), "alt");
        QStringList dateien = QDir(u.Ordner()).entryList(QDir::Files | QDir::Hidden);
        dateien.sort();
        if (zurueckschreibenGelingt) {
            EXPECT_TRUE(text.contains(
                QString::fromUtf8("Auch „%1“ bleibt, wie sie war.").arg(u.Pfad("kalender.pdf"))))
                << text.toStdString();
            QFile vorn(u.Pfad("kalender.pdf"));
            ASSERT_TRUE(vorn.open(QIODevice::ReadOnly));
            EXPECT_EQ(vorn.readAll(), "alt");
            EXPECT_EQ(dateien, (QStringList{"kalender-2.pdf", "kalender.pdf"}));
        } else {
            // The old front is never removed: it lies beside the new one, and the message names it.
            ASSERT_EQ(dateien.size(), 3);
            const QString alt = u.Pfad(dateien[0]);
            EXPECT_TRUE(dateien[0].startsWith(".kalender.pdf.")) << dateien[0].toStdString();
            QFile f(alt);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "alt");
            EXPECT_TRUE(text.contains(QString::fromUtf8("Die alte Fassung von „%1“ liegt in „%2“.")
                                          .arg(u.Pfad("kalender.pdf"), alt)))
                << text.toStdString();
            QFile::remove(alt);
        }
    }
}

TEST_F(PdfDruck, KopienEinerSeiteImPdf) {
    G.Briefkopfmodus = -1;
    ziel.AusgabedateiSetzen(u.Pfad("brief.pdf"));
    ziel.KopienSetzen(3);
    Drucken(Druckauftrag{}, ziel);
    EXPECT_EQ(Seitenanzahl(u.Pfad("brief.pdf")), 3);
    EXPECT_EQ(ziel.Kopien(), 3);
}

TEST_F(PdfDruck, AbgebrochenerDruckHinterlaesstKeineHalbeDatei) {
    G.Etikettmodus = -1;
    G.Etikett.Anzahl_x = 2;
    G.Etikett.Anzahl_y = 2;
    int karten = 0;
    SeitenzeichnerSetzen([&] {
        if (++karten == 6) throw std::runtime_error("Bild defekt");
    });
    Druckauftrag a;
    a.Text1 = "8";
    Drucken(a, ziel);
    EXPECT_EQ(karten, 6);
    EXPECT_FALSE(QFileInfo::exists(u.Pfad("etiketten.pdf")));
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("Bild defekt"));
}

TEST_F(PdfDruck, DateiDieNichtGeschriebenWerdenKann) {
    G.Briefkopfmodus = -1;
    G.Seite.Randlinks = 20;
    ziel.AusgabedateiSetzen(u.Pfad("fehlt/brief.pdf"));
    Drucken(Druckauftrag{}, ziel);
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("kann nicht geschrieben werden"));
    EXPECT_EQ(G.Seite.Randlinks, 20);
    EXPECT_FALSE(DrucklaufAktiv());

    u.nachrichten.meldungen.clear();
    ziel.AusgabedateiSetzen(QString());
    Drucken(Druckauftrag{}, ziel);
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("keine PDF-Datei"));
}

} // namespace
