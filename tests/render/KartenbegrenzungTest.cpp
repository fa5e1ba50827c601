// Each card of a sheet is printed inside its own rectangle, as the canvas shows one card: a frame
// beyond the card's edge and a text longer than its frame end at the edge and never reach the
// neighbouring card. A single page is held to the page the same way, and the cut marks beside a
// card are still drawn.

#include "support/Fakes.h"
#include "support/Rahmenseite.h"

#include "files/modDaten.h"
#include "model/modinit.h"
#include "platform/DruckzielAufzeichnung.h"
#include "platform/Protokollflaeche.h"
#include "render/ModDTP.h"
#include "render/ModDrucken.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// One printer pixel per tenth of a millimetre: card positions fall on whole pixels.
constexpr double Dpi = 1440.0 / 5.67;

void Text(int i, double x, double y, double breite, double hoehe, double punkte) {
    Rahmenseite::Rahmen(i, x, y, breite, hoehe);
    ClassSchrift& s = G.Schriftliste[size_t(i)];
    s.FontSize = Wert(punkte);
    s.X = x;
    s.Top = y;
    s.widht = breite;
    s.Height = hoehe;
}

// A filled black rectangle from x to x + breite on every card.
void Rechteck(double x, double y, double breite, double hoehe) {
    G.Linienliste.resize(2);
    G.AnzahlLinie = 1;
    LinieNeu(1);
    ClassLinie& l = G.Linienliste[1];
    l.Form = 16;
    l.Fuellung = -1;
    l.Color1 = l.Color2 = 0;
    l.X = float(x);
    l.Y = float(y);
    l.widht = float(breite);
    l.Height = float(hoehe);
    const double index = G.AnzahlRahmen + 1;
    RahmenNeu(index, QStringLiteral("Linie"), 1);
    ClassRahmen& r = G.Rahmenliste[size_t(index)];
    r.X = x;
    r.Y = y;
    r.Breite = breite;
    r.Hoehe = hoehe;
    r.Sichtbar = -1;
}

class Kartenbegrenzung : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        // Two labels of 70 x 37 mm side by side, 5 mm apart, 10 mm from the paper's corner.
        G.Etikettmodus = -1;
        G.Etikett.Anzahl_x = 2;
        G.Etikett.Anzahl_y = 1;
        G.Etikett.Breite = 700;
        G.Etikett.Hoehe = 370;
        G.Etikett.Abstand_x = 50;
        G.Seite.Randlinks = 100;
        G.Seite.Randoben = 100;
        G.Datensatzanzahl = 2;
        G.Datentabelle = Tabelle<Wert>(30, 2);
        // Card 1: a firm name far wider than its frame; card 2: a short one.
        G.Datentabelle(1, 1) = Wert(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
        G.Datentabelle(1, 2) = Wert(QStringLiteral("Kurz"));
        Text(21, 20, 20, 500, 120, 24);
        // A shape that reaches 20 mm beyond the right edge of every card.
        Rechteck(600, 200, 300, 100);
    }

    // The first page of a run over the records chosen by `option`, from sheet position `start`.
    QImage Drucken(int option, int start) {
        DruckzielAufzeichnung ziel(Dpi, Dpi);
        ziel.bilderZeichnen = true;
        G.Startetikett = start;
        Druckauftrag a;
        a.Adressoption = option;
        ::Drucken(a, ziel);
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
        return ziel.seiten.empty() ? QImage() : ziel.seiten[0].bild;
    }

    Programmumgebung u;
};

bool Weiss(const QImage& bild, const QRect& bereich) {
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 250) return false;
    return true;
}

TEST_F(Kartenbegrenzung, ZweiteKarteWieAlleinGedruckt) {
    G.AktuellerDatensatz = 1;
    const QImage bogen = Drucken(4, 1); // both records: card 1 and card 2
    G.AktuellerDatensatz = 2;
    const QImage allein = Drucken(1, 2); // record 2 alone at sheet position 2
    ASSERT_FALSE(bogen.isNull());
    ASSERT_EQ(bogen.size(), allein.size());

    // Card 1 was printed: its text and its shape up to its right edge.
    const QRect karte1(100, 100, 700, 370);
    EXPECT_FALSE(Weiss(bogen, QRect(120, 120, 100, 60)));
    EXPECT_LT(qGray(bogen.pixel(795, 350)), 100);
    // Nothing of card 1 in the gap, and card 2 and everything right of it as card 2 alone.
    EXPECT_TRUE(Weiss(bogen, QRect(karte1.right() + 1, 100, 50, 370)));
    const QRect rechts(800, 0, bogen.width() - 800, bogen.height());
    EXPECT_EQ(bogen.copy(rechts), allein.copy(rechts));
    // Card 2's own shape ends at its edge too: the paper beside it stays white.
    EXPECT_LT(qGray(allein.pixel(1545, 350)), 100);
    EXPECT_TRUE(Weiss(allein, QRect(1550, 100, 200, 370)));
}

// The bound is the card at the pass's origin and lifts before the cut marks, which lie beside it.
TEST_F(Kartenbegrenzung, SchnittmarkenAusserhalbDerKarte) {
    G.Etikett.Anzahl_x = 1;
    G.Etikett.Schnittmarken = -1;
    G.AktuellerDatensatz = 2;
    const QImage bild = Drucken(1, 1);
    ASSERT_FALSE(bild.isNull());
    // A cut mark runs left from the card's top left corner, in the margin.
    EXPECT_FALSE(Weiss(bild, QRect(0, 95, 95, 10)));
}

// The factory card template keeps the category field beside the card: it selects records for
// printing and, filled, shows on no card. Every other field filled to the brim stays on its card.
TEST(Kartenvorlage, KategorieUndLangeTexteBleibenAufDerKarte) {
    Programmumgebung u;
    const QString quelle = QStringLiteral(QX_QUELLORDNER "/data/editionen/visitenkarten");
    for (const QString& n : QDir(quelle).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(quelle + u'/' + n, u.Pfad(n)));
    StartwerteSetzen();
    IniLesen();
    EditionWaehlen();
    G.LadeDatei = QStringLiteral("neu");
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    G.Etikett.Schnittmarken = 0;
    G.Datensatzanzahl = 2;
    G.Datentabelle = Tabelle<Wert>(30, 2);
    for (int f = 1; f <= 10; ++f) {
        G.Datentabelle(f, 1) = Wert(QStringLiteral("Feld %1 mit einem sehr, sehr langen Text darin").arg(f));
        G.Datentabelle(f, 2) = G.Datentabelle(f, 1);
    }
    G.Datentabelle(10, 2) = Wert(QString());
    auto drucken = [&](double satz) {
        DruckzielAufzeichnung ziel(Dpi, Dpi);
        ziel.bilderZeichnen = true;
        G.AktuellerDatensatz = satz;
        Druckauftrag a;
        a.Adressoption = 1;
        ::Drucken(a, ziel);
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
        return ziel.seiten.empty() ? QImage() : ziel.seiten[0].bild;
    };
    const QImage mitKategorie = drucken(1);
    const QImage ohneKategorie = drucken(2);
    ASSERT_FALSE(mitKategorie.isNull());
    EXPECT_EQ(mitKategorie, ohneKategorie);
    // The first card of the sheet, one pixel per tenth of a millimetre; nothing beside it.
    const QRect karte(G.Seite.Randlinks, G.Seite.Randoben, G.Etikett.Breite, G.Etikett.Hoehe);
    EXPECT_FALSE(Weiss(mitKategorie, karte));
    QImage rest = mitKategorie.convertToFormat(QImage::Format_RGB32);
    for (int y = karte.top(); y <= karte.bottom(); ++y)
        for (int x = karte.left(); x <= karte.right(); ++x)
            rest.setPixel(x, y, qRgb(255, 255, 255));
    EXPECT_TRUE(Weiss(rest, rest.rect()));
}

// On the recording surface: a drawer's own clip is cut to the bound, and lifting the bound leaves
// the drawer's clip as it selected it.
TEST(Flaechenbegrenzung, ClipDesZeichnersInnerhalbDerGrenze) {
    Protokollflaeche f(Protokollflaeche::Art::Drucker, 1440 / 15);
    f.SetWindowOrgEx(-100, -50);
    f.Begrenzen(0, 0, 150 * 15, 80 * 15); // 150 x 80 pixels at the origin: device 100, 50
    EXPECT_TRUE(f.Zustand().Clip);
    EXPECT_EQ(f.Zustand().Clipbereich, QRegion(100, 50, 150, 80));
    const int region = f.CreateRectRgn(200, 0, 400, 100);
    f.SelectClipRgn(region);
    EXPECT_EQ(f.Zustand().Clipbereich, QRegion(200, 50, 50, 50));
    f.OffsetClipRgn(-100, 0);
    EXPECT_EQ(f.Zustand().Clipbereich, QRegion(100, 50, 150, 50));
    f.BegrenzungAufheben();
    EXPECT_EQ(f.Zustand().Clipbereich, QRegion(100, 0, 200, 100));
    f.SelectClipRgn(0);
    EXPECT_FALSE(f.Zustand().Clip);
}

} // namespace
