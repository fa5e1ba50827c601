// Paper formats of the page dialog and the sheet preview.

#include "support/Fakes.h"

#include "model/modinit.h"
#include "platform/Protokollflaeche.h"
#include "platform/Rasterflaeche.h"
#include "render/Etikettvorschau.h"
#include "render/Seitenformat.h"

#include <gtest/gtest.h>

namespace {

TEST(Seitenformat, Formate) {
    struct Fall {
        const char* papier;
        int32_t breite, hoehe; // before
        int16_t querformat;
        int32_t neueBreite, neueHoehe;
        bool aktiviert;
    };
    const Fall faelle[] = {
        {"DIN A4", 2100, 2980, 0, 2100, 2970, false}, // the start page becomes a true A4
        {"DIN A5", 500, 500, 0, 1480, 2100, false},
        {"Letter", 500, 500, 0, 2160, 2790, false},
        {"Legal", 500, 500, 0, 2160, 3560, false},
        {"Executive", 500, 500, 0, 1850, 2670, false},
        {"DIN A4", 500, 500, -1, 2100, 2970, false}, // landscape changes no size
        {"Benutzerdefiniert", 1234, 567, 0, 1234, 567, true},
        {"din a4", 1000, 1500, 0, 1000, 1500, false}, // the name must match exactly
        {"DIN A4 ", 1000, 1500, 0, 1000, 1500, false},
        {"", 1000, 1500, 0, 1000, 1500, false},
    };
    for (const Fall& f : faelle) {
        ClassSeite s;
        s.Papier = QString::fromUtf8(f.papier);
        s.Breite = f.breite;
        s.Hoehe = f.hoehe;
        s.Querformat = f.querformat;
        const Seitenformatanzeige a = SeitenformatSetzen(s);
        EXPECT_EQ(s.Breite, f.neueBreite) << f.papier;
        EXPECT_EQ(s.Hoehe, f.neueHoehe) << f.papier;
        EXPECT_EQ(a.Aktiviert, f.aktiviert) << f.papier;
        // One leading blank, and the leading-number rule reads the same size back.
        EXPECT_EQ(a.TextBreite, QStringLiteral(" %1").arg(f.neueBreite));
        EXPECT_EQ(a.TextHoehe, QStringLiteral(" %1").arg(f.neueHoehe));
        EXPECT_EQ(FuehrendeZahl(a.TextBreite), f.neueBreite);
        EXPECT_EQ(FuehrendeZahl(a.TextHoehe), f.neueHoehe);
    }
}

TEST(Seitenformat, ArbeitetAufDerArbeitsseite) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Arbeitsseite.Papier = "Letter";
    G.Seite.Papier = "DIN A5";
    SeitenformatSetzen();
    EXPECT_EQ(G.Arbeitsseite.Breite, 2160);
    EXPECT_EQ(G.Seite.Breite, 2100); // the document's page changes only on the dialog's OK
}

ClassEtikett Bogen(int ax, int ay, int b, int h, int abstandX = 0, int abstandY = 0, int form = 0) {
    ClassEtikett e;
    e.Anzahl_x = ax;
    e.Anzahl_y = ay;
    e.Breite = b;
    e.Hoehe = h;
    e.Abstand_x = abstandX;
    e.Abstand_y = abstandY;
    e.Form = form;
    return e;
}

ClassSeite Raender(int links, int oben) {
    ClassSeite s;
    s.Breite = 2100;
    s.Hoehe = 2970;
    s.Randlinks = links;
    s.Randoben = oben;
    return s;
}

Vorschauform Kasten(float x1, float y1, float x2, float y2) {
    return {Vorschauform::Kasten, x1, y1, x2, y2, 0};
}
Vorschauform Kreis(float x, float y, float r) {
    return {Vorschauform::Kreis, x, y, 0, 0, r};
}

TEST(Etikettvorschau, Formen) {
    struct Fall {
        const char* name;
        ClassSeite seite;
        ClassEtikett etikett;
        std::vector<Vorschauform> erwartet;
    };
    const std::vector<Fall> faelle = {
        {"keine Spalten", Raender(0, 0), Bogen(0, 3, 700, 370), {}},
        {"keine Zeilen", Raender(0, 0), Bogen(3, 0, 700, 370), {}},
        {"negative Anzahl", Raender(0, 0), Bogen(-1, 2, 700, 370), {}},
        {"Ränder und Abstände",
         Raender(100, 50),
         Bogen(2, 2, 300, 200, 20, 10),
         {Kasten(100, 50, 400, 250), Kasten(420, 50, 720, 250), Kasten(100, 260, 400, 460),
          Kasten(420, 260, 720, 460)}},
        {"runde Etiketten",
         Raender(0, 0),
         Bogen(2, 1, 400, 400, 0, 0, 1),
         {Kreis(200, 200, 200), Kreis(600, 200, 200)}},
        // A round label wider than high: a circle of the width's diameter.
        {"breites rundes Etikett", Raender(10, 10), Bogen(1, 1, 600, 300, 0, 0, 1), {Kreis(310, 160, 300)}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(EtikettVorschau(f.seite, f.etikett), f.erwartet) << f.name;
}

TEST(Etikettvorschau, DreiMalAchtFuellenDieSeite) {
    const auto formen = EtikettVorschau(Raender(0, 0), Bogen(3, 8, 700, 370));
    ASSERT_EQ(formen.size(), 24u);
    EXPECT_EQ(formen.back(), Kasten(1400, 2590, 2100, 2960));
    // The same grid as the print run's cards, without the calibration.
    EXPECT_EQ(formen[4], Kasten(700, 370, 1400, 740));
}

TEST(Etikettvorschau, RaenderVerschiebenAllesAbstaendeNurDieFolgenden) {
    const auto ohne = EtikettVorschau(Raender(0, 0), Bogen(2, 2, 300, 200));
    const auto rand = EtikettVorschau(Raender(30, 40), Bogen(2, 2, 300, 200));
    const auto abstand = EtikettVorschau(Raender(0, 0), Bogen(2, 2, 300, 200, 30, 40));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rand[i].x1, ohne[i].x1 + 30);
        EXPECT_EQ(rand[i].y1, ohne[i].y1 + 40);
        EXPECT_EQ(abstand[i].x1, ohne[i].x1 + (i % 2) * 30);
        EXPECT_EQ(abstand[i].y1, ohne[i].y1 + (i / 2) * 40);
    }
}

// The preview's calls on the box: cleared, each label filled red then outlined black in twips that
// stand for tenths of a millimetre; round labels as red discs; fill colour and style put back.
TEST(Etikettvorschau, AufrufeAufDerVorschaubox) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Arbeitsseite = Raender(100, 50);
    G.Arbeitsetikett = Bogen(2, 1, 300, 200, 20, 0);
    Protokollflaeche box;
    EtikettVorschauZeichnen(box);
    EXPECT_EQ(box.Protokollzeilen(), (QStringList{"Cls", "Line 100 50 400 250 255 2",
                                                  "Line 100 50 400 250 0 1", "Line 420 50 720 250 255 2",
                                                  "Line 420 50 720 250 0 1", "FillColor 0", "FillStyle 1"}));

    box.Leeren();
    G.Arbeitsetikett = Bogen(1, 1, 400, 400, 0, 0, 1);
    EtikettVorschauZeichnen(box);
    EXPECT_EQ(box.Protokollzeilen(), (QStringList{"Cls", "FillColor 255", "FillStyle 0",
                                                  "Circle 300 250 200 0", "FillColor 0", "FillStyle 1"}));

    // No position across or down: the box is only cleared.
    box.Leeren();
    G.Arbeitsetikett = Bogen(0, 3, 400, 400);
    EtikettVorschauZeichnen(box);
    EXPECT_EQ(box.Protokollzeilen(), (QStringList{"Cls", "FillColor 0", "FillStyle 1"}));
}

// On a picture box of the page's size (2100 x 2970 twips: 140 x 198 pixels at 15 twips per pixel)
// the page is white, the labels red with a black rim, and what lies beyond the box is cut off.
TEST(Etikettvorschau, BildAufDerVorschaubox) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Arbeitsseite = Raender(150, 150);
    G.Arbeitsetikett = Bogen(2, 3, 750, 450, 150, 150);
    Rasterflaeche box;
    box.Groesse(G.Arbeitsseite.Breite, G.Arbeitsseite.Hoehe);
    ASSERT_EQ(box.Pixelgroesse(), QSize(140, 198));
    auto px = [&](double zehntelmm) { return int(zehntelmm / 15); };
    EtikettVorschauZeichnen(box);
    const QImage& bild = box.Bild();
    EXPECT_EQ(bild.pixel(5, 5), qRgb(255, 255, 255));               // margin
    EXPECT_EQ(bild.pixel(px(500), px(400)), qRgb(255, 0, 0));       // first label
    EXPECT_EQ(bild.pixel(px(150), px(400)), qRgb(0, 0, 0));         // its rim at x = 150
    EXPECT_EQ(bild.pixel(px(975), px(400)), qRgb(255, 255, 255));   // the gap between two labels
    EXPECT_EQ(bild.pixel(px(1500), px(1600)), qRgb(255, 0, 0));     // second column, third row
    EXPECT_EQ(bild.pixel(px(1500), px(2800)), qRgb(255, 255, 255)); // below the last row

    // Round labels: discs, white outside the circle in the label's corner.
    G.Arbeitsetikett = Bogen(1, 1, 1200, 1200, 0, 0, 1);
    EtikettVorschauZeichnen(box);
    EXPECT_EQ(box.Bild().pixel(px(750), px(750)), qRgb(255, 0, 0));
    EXPECT_EQ(box.Bild().pixel(px(200), px(200)), qRgb(255, 255, 255));

    // A sheet larger than the page is cut off by the box; the box keeps its size.
    G.Arbeitsetikett = Bogen(3, 1, 1000, 500);
    EtikettVorschauZeichnen(box);
    EXPECT_EQ(box.Pixelgroesse(), QSize(140, 198));
    EXPECT_EQ(box.Bild().pixel(139, px(400)), qRgb(255, 0, 0));
}

} // namespace
