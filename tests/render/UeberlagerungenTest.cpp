#include "render/Ueberlagerungen.h"

#include "Seitentest.h"

namespace {

class Marken : public Seitentest {
protected:
    Marken() {
        G.Zoomfaktor = 1;
        G.Etikett.Breite = 850;
        G.Etikett.Hoehe = 550;
        G.TwipsProPixelX = 2.4; // a 600 dpi printer
        G.TwipsProPixelY = 2.4;
    }
};

// The marker where a window reports it (while it is being dragged, say).
struct Markeransicht : Zeigeransicht {
    QRectF marke;
    QRectF Auswahlrahmen() const override { return marke; }
};

} // namespace

// With one pixel per tenth of a millimetre the marks read as the table of cut marks.
TEST(Schnittmarken, LagenInZehntelmillimetern) {
    EXPECT_EQ(Schnittmarken(850, 550, 5.67, 5.67, 5.67), (std::vector<Gdikasten>{{-40, 0, -10, 2},
                                                                                 {-40, 550, -10, 552},
                                                                                 {860, 0, 890, 2},
                                                                                 {860, 550, 890, 552},
                                                                                 {0, -40, 2, -10},
                                                                                 {0, 560, 2, 590},
                                                                                 {850, -40, 852, -10},
                                                                                 {850, 560, 852, 590}}));
    EXPECT_EQ(Schnittrahmenpunkte(850, 550, 5.67, 5.67, 5.67),
              (std::vector<QPoint>{{0, 0}, {850, 0}, {850, 550}, {0, 550}, {0, 0}}));
}

// On a 600 dpi printer each value is converted and rounded on its own.
TEST(Schnittmarken, DruckerpixelGerundet) {
    const auto k = Schnittmarken(850, 550, 5.67, 2.4, 2.4);
    EXPECT_EQ(k.front(), (Gdikasten{-95, 0, -24, 5}));
    EXPECT_EQ(k.back(), (Gdikasten{2008, 1323, 2013, 1394}));
    EXPECT_EQ(Schnittrahmenpunkte(850, 550, 5.67, 2.4, 2.4)[2], QPoint(2008, 1299));
}

TEST_F(Marken, NurBeimDruckenInKartenEtikettenUndTaschenkalender) {
    struct Fall {
        float etikett, karte, kalender, brief;
        double typ;
        float druck;
        int32_t schalter;
        bool faellig;
    } faelle[] = {
        {-1, 0, 0, 0, 1, -1, -1, true},  {0, -1, 0, 0, 1, -1, -1, true},  {0, 0, -1, 0, 3, -1, -1, true},
        {0, 0, -1, 0, 1, -1, -1, false}, {0, 0, 0, -1, 3, -1, -1, false}, {-1, 0, 0, 0, 1, 0, -1, false},
        {-1, 0, 0, 0, 1, -1, 0, false},  {-1, 0, 0, 0, 1, -1, 1, true},   {0, 0, 0, 0, 3, -1, -1, false},
    };
    for (const Fall& f : faelle) {
        G.Etikettmodus = f.etikett;
        G.Visitenkartenmodus = f.karte;
        G.Zedazorimodus = f.kalender;
        G.Briefkopfmodus = f.brief;
        G.Zedazorityp = f.typ;
        G.Druckmodus = f.druck;
        EXPECT_EQ(SchnittzeichenFaellig(f.schalter), f.faellig)
            << f.etikett << f.karte << f.kalender << f.brief << " " << f.typ << " " << f.druck << " "
            << f.schalter;
    }
}

TEST_F(Marken, SchnittrahmenUndSchnittmarkenAufDemDrucker) {
    G.Etikettmodus = -1;
    G.Druckmodus = -1;
    G.Etikett.Schnittrahmen = -1;
    G.Etikett.Schnittmarken = -1;
    SchnittzeichenZeichnen(drucker);
    const QString grau = ZahlText(Grau92()).trimmed();
    const QString zyan = ZahlText(FarbeBilden(192, 255, 255)).trimmed();
    QStringList erwartet{"DrawWidth 1",       "DrawStyle 2",
                         "ForeColor " + grau, "FillStyle 1",
                         "FillColor " + zyan, "FontTransparent 1",
                         "SetBkMode 1",       "Polyline 0 0 2008 0 2008 1299 0 1299 0 0",
                         "DrawStyle 0",       "FillStyle 0",
                         "FillColor 0",       "DrawStyle 0",
                         "DrawWidth 1",       "ForeColor 0"};
    for (const Gdikasten& k : Schnittmarken(850, 550, 5.67, 2.4, 2.4))
        erwartet
            << QStringLiteral("Rectangle %1 %2 %3 %4").arg(k.Links).arg(k.Oben).arg(k.Rechts).arg(k.Unten);
    erwartet << "FillStyle 1"
             << "FillColor 0"
             << "DrawStyle 0"
             << "DrawWidth 1";
    EXPECT_EQ(drucker.Protokollzeilen(), erwartet);

    // The cut frame alone ends with a solid pen; nothing at all when both are off.
    drucker.Leeren();
    G.Etikett.Schnittmarken = 0;
    SchnittzeichenZeichnen(drucker);
    EXPECT_EQ(drucker.Protokollzeilen().last(), "DrawStyle 0");
    EXPECT_EQ(drucker.Namen().count("Rectangle"), 0);
    drucker.Leeren();
    G.Etikett.Schnittrahmen = 0;
    SchnittzeichenZeichnen(drucker);
    EXPECT_TRUE(drucker.Aufrufe().empty());
}

TEST_F(Marken, RundesEtikett) {
    G.Etikettmodus = -1;
    G.Etikett.Form = 1;
    RundesEtikettZeichnen(leinwand); // 1200 x 1700 pixels: 18000 x 25500 twips
    EXPECT_EQ(leinwand.Protokollzeilen(),
              (QStringList{"FillStyle 1", "Circle 9000 12750 9000 0", "FillStyle 0"}));
    leinwand.Leeren();
    G.Etikett.Form = 0;
    RundesEtikettZeichnen(leinwand);
    G.Etikett.Form = 1;
    G.Etikettmodus = 0;
    G.Visitenkartenmodus = -1;
    RundesEtikettZeichnen(leinwand);
    EXPECT_TRUE(leinwand.Aufrufe().empty());
}

TEST_F(Marken, Anfasser) {
    G.Zoom = 100;
    G.AktRahmen = 2; // at 150, 150 with 500 x 200: 850.5, 850.5, 2835, 1134 twips
    AnfasserZeichnen(leinwand);
    const double L = float(150 * 5.67), T = L, W = float(500 * 5.67), H = float(200 * 5.67);
    auto kasten = [](double x1, double y1, double x2, double y2, int32_t farbe, int art) {
        return QStringLiteral("Line %1 %2 %3 %4 %5 %6")
            .arg(ZahlText(x1).trimmed(), ZahlText(y1).trimmed(), ZahlText(x2).trimmed(),
                 ZahlText(y2).trimmed(), ZahlText(farbe).trimmed())
            .arg(art);
    };
    const int32_t c = Grau92();
    EXPECT_EQ(leinwand.Protokollzeilen(),
              (QStringList{"DrawWidth 2", "FillStyle 1", kasten(L, T, L + 80, T + 80, c, 2),
                           kasten(L + W - 80, T, L + W, T + 80, c, 2),
                           kasten(L + W - 80, T + H - 80, L + W, T + H, c, 2),
                           kasten(L, T + H - 80, L + 80, T + H, c, 2),
                           // the outline one pixel (15 twips) outside the marker
                           kasten(L - 15, T - 15, L + W + 15, T + H + 15, FarbeBilden(50, 0, 0), 1),
                           "DrawWidth 1"}));

    // An anchored frame shows light grey handles; they keep 80 twips at every zoom.
    leinwand.Leeren();
    G.Rahmenliste[2].Verankert = -1;
    G.Zoom = 400;
    AnfasserZeichnen(leinwand);
    const auto boxen = leinwand.Aufrufe("Line");
    ASSERT_EQ(boxen.size(), 5u);
    EXPECT_EQ(boxen[0].Zahlen[4], Grau192());
    EXPECT_DOUBLE_EQ(boxen[0].Zahlen[2] - boxen[0].Zahlen[0], 80);
    EXPECT_DOUBLE_EQ(boxen[0].Zahlen[0], double(float(150 * 4 * 5.67)));

    // A current frame that does not exist: no handles.
    for (double akt : {0.0, 99.0, -1.0}) {
        leinwand.Leeren();
        G.AktRahmen = akt;
        AnfasserZeichnen(leinwand);
        EXPECT_TRUE(leinwand.Aufrufe().empty()) << akt;
    }
}

// The handles sit where the window's marker is, not where the frame is.
TEST_F(Marken, AnfasserAmMarker) {
    Markeransicht marker;
    marker.marke = QRectF(300, 600, 1000, 500);
    Dienste::AnsichtSetzen(&marker);
    G.AktRahmen = 1;
    AnfasserZeichnen(leinwand);
    const auto boxen = leinwand.Aufrufe("Line");
    ASSERT_EQ(boxen.size(), 5u);
    EXPECT_EQ(boxen[2].Zahlen, (std::vector<double>{1220, 1020, 1300, 1100, double(Grau92()), 2}));
    EXPECT_EQ(boxen[4].Zahlen, (std::vector<double>{285, 585, 1315, 1115, double(FarbeBilden(50, 0, 0)), 1}));
    Dienste::AnsichtSetzen(&ansicht);
}
