#include "render/Rahmendurchlauf.h"

#include "Seitentest.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace {

class Rahmenpass : public Seitentest {
protected:
    Rahmenpass() {
        G.Zoomfaktor = 1;
        for (size_t i = 1; i < G.Rahmenliste.size(); ++i)
            G.Rahmenliste[i].Sichtbar = 0;
    }
    // A short page of text frames with the given z values, all visible, each with a text.
    void Seite(std::initializer_list<int> zwerte) {
        G.Rahmenliste.resize(zwerte.size() + 1);
        G.AnzahlRahmen = double(zwerte.size());
        int i = 1;
        for (int z : zwerte) {
            ClassRahmen& r = G.Rahmenliste[size_t(i)];
            r.z = int16_t(z);
            r.Sichtbar = -1;
            r.Objekttyp = "Schrift";
            r.Objektnummer = Wert(i);
            G.Schriftliste[size_t(i)].Textstring = "T";
            ++i;
        }
    }
    QString Datei(const QString& name) {
        QFile f(umgebung.Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return umgebung.Pfad(name);
    }
    // The drawer calls and the outlines in the order they reached the canvas; "U i" is the outline
    // of frame i (told by its left edge, frame i lies at X = 1000 i).
    QStringList Ablauf() const {
        QStringList ablauf;
        size_t r = 0;
        const auto& aufrufe = leinwand.Aufrufe();
        const QStringList namen = Rufe();
        for (size_t j = 0; j <= aufrufe.size(); ++j) {
            while (r < rufe.size() && rufe[r].Leinwandstelle == j)
                ablauf << namen[int(r++)];
            if (j < aufrufe.size() && aufrufe[j].Name == "Line")
                ablauf << "U " + QString::number(int(aufrufe[j].Zahlen[0] / 5.67 / 1000));
        }
        return ablauf;
    }
};

} // namespace

TEST_F(Rahmenpass, ZReihenfolgeUndListenfolge) {
    Seite({3, 1, 2, 2, 0, 9});
    G.Rahmenliste[6].z = 9; // beyond AnzahlRahmen: never drawn, like z 0
    RahmenZeichnen(leinwand);
    EXPECT_EQ(Rufe(), (QStringList{"Schrift 2", "Schrift 3", "Schrift 4", "Schrift 1"}));
    for (const Zeichnerruf& r : rufe)
        EXPECT_EQ(r.Ziel, &leinwand);
}

// After every frame slot of every z level the outline step runs: each visible frame is outlined
// once per level, and at the top level the top frame covers the outlines listed before it.
TEST_F(Rahmenpass, UmrisseNachJedemRahmenplatz) {
    Seite({2, 3, 1});
    for (int i = 1; i <= 3; ++i) {
        G.Rahmenliste[size_t(i)].X = 1000 * i;
        G.Rahmenliste[size_t(i)].Y = 0;
    }
    G.Rahmenanzeige = -1;
    RahmenZeichnen(leinwand);
    EXPECT_EQ(Ablauf(), (QStringList{"U 1", "U 2", "Schrift 3", "U 3", //
                                     "Schrift 1", "U 1", "U 2", "U 3", //
                                     "U 1", "Schrift 2", "U 2", "U 3"}));
    // Black fore colour and transparent fill are set for every slot, before the visibility test.
    EXPECT_EQ(leinwand.Namen().count("ForeColor"), 9);
    EXPECT_EQ(leinwand.Namen().count("FillStyle"), 9);
    const auto linie = leinwand.Aufrufe("Line").front();
    EXPECT_EQ(linie.Zahlen,
              (std::vector<double>{5670, 0, 5670 + 500 * 5.67, 200 * 5.67, double(Grau92()), 1}));
    EXPECT_EQ(linie.Zustand.FillStyle, 1);

    // An invisible frame gets no outline.
    Leeren();
    G.Rahmenliste[2].Sichtbar = 0;
    RahmenZeichnen(leinwand);
    EXPECT_EQ(Ablauf(), (QStringList{"U 1", "Schrift 3", "U 3", "Schrift 1", "U 1", "U 3", "U 1", "U 3"}));

    // Printing: no outlines. Exporting: the outlines go to the canvas, the frames to the picture.
    Leeren();
    G.Druckmodus = -1;
    RahmenZeichnen(drucker);
    EXPECT_TRUE(leinwand.Aufrufe().empty());
    G.Druckmodus = 0;
    G.Exportmodus = -1;
    RahmenZeichnen(exportbild);
    EXPECT_EQ(leinwand.Namen().count("Line"), 6);
    EXPECT_EQ(rufe.back().Ziel, &exportbild);

    // Outlines off: nothing on the canvas.
    Leeren();
    G.Exportmodus = 0;
    G.Rahmenanzeige = 0;
    RahmenZeichnen(leinwand);
    EXPECT_TRUE(leinwand.Aufrufe().empty());
}

TEST_F(Rahmenpass, NachElementart) {
    Seite({1, 2, 3, 4, 5, 6});
    G.Schriftliste[1].Textstring = ""; // empty text: nothing, shadow and gradient or not
    G.Schriftliste[1].ShadowDeep = 20;
    G.Schriftliste[1].ColorCircle = 1;
    G.Rahmenliste[2].Objekttyp = "Linie";
    G.Rahmenliste[2].Objektnummer = Wert(1);
    G.AnzahlLinie = 1;
    G.Rahmenliste[3].Objekttyp = "RTF";
    G.Rahmenliste[4].Objekttyp = "schrift"; // types compare exactly
    G.Rahmenliste[5].Objekttyp = "Kreis";
    RahmenZeichnen(leinwand);
    EXPECT_EQ(Rufe(), (QStringList{"Linie 2", "Schrift 6"}));
    EXPECT_EQ(rufe[0].Element, 1);

    // The RTF placeholder only on screen passes of the letterhead edition.
    G.Briefkopfmodus = -1;
    Leeren();
    RahmenZeichnen(leinwand);
    EXPECT_EQ(Rufe(), (QStringList{"Linie 2", "RTF 3", "Schrift 6"}));
    for (float* flag : {&G.Druckmodus, &G.Exportmodus}) {
        Leeren();
        *flag = -1;
        RahmenZeichnen(leinwand);
        EXPECT_EQ(Rufe(), (QStringList{"Linie 2", "Schrift 6"}));
        *flag = 0;
    }
}

// In the calendar edition every text and line frame goes to the calendar generator by its index,
// whatever its text; pictures are drawn here.
TEST_F(Rahmenpass, KalenderGehtAnDenGenerator) {
    Seite({1, 2, 3});
    G.Zedazorimodus = -1;
    G.Schriftliste[1].Textstring = "";
    G.Rahmenliste[2].Objekttyp = "Linie";
    G.Rahmenliste[2].Objektnummer = Wert(77); // the generator checks its own elements
    G.Rahmenliste[3].Objekttyp = "Bild";
    G.Rahmenliste[3].Objektnummer = Wert(1);
    G.Bildliste[1].File = Datei("monat.jpg");
    RahmenZeichnen(leinwand);
    EXPECT_EQ(Rufe(), (QStringList{"ZedazoriText 1", "ZedazoriRahmen 2", "Bild #1"}));
}

// An element index or a frame count that names nothing draws nothing for that frame, and the
// pass goes on.
TEST_F(Rahmenpass, UngueltigeNummernUeberspringen) {
    Seite({1, 2, 3, 4, 5});
    G.Rahmenliste[1].Objektnummer = Wert(99);
    G.Rahmenliste[2].Objektnummer = Wert(QStringLiteral("abc"));
    G.Rahmenliste[3].Objekttyp = "Linie"; // no line element exists
    G.Rahmenliste[4].Objekttyp = "Bild";
    G.Rahmenliste[4].Objektnummer = Wert(-2);
    G.AnzahlRahmen = 40; // more than the list holds
    RahmenZeichnen(leinwand);
    EXPECT_EQ(Rufe(), QStringList{"Schrift 5"});

    // A fractional count ends like the counted loop: frames up to 2.
    Leeren();
    G.Rahmenliste[1].Objektnummer = Wert(1);
    G.Rahmenliste[2].Objektnummer = Wert(2);
    G.AnzahlRahmen = 2.7;
    RahmenZeichnen(leinwand);
    EXPECT_EQ(Rufe(), (QStringList{"Schrift 1", "Schrift 2"}));
    G.AnzahlRahmen = -3;
    Leeren();
    RahmenZeichnen(leinwand);
    EXPECT_TRUE(rufe.empty());
}

TEST_F(Rahmenpass, Datenfelder) {
    G.Text1[25] = "Musterstadt";
    G.Text1[22] = "";
    G.Schriftliste[22].Textstring = "alt";
    G.Rahmenliste[22].Sichtbar = -1;
    G.Rahmenliste[23].Sichtbar = 0;
    DatenfelderUebernehmen();
    EXPECT_EQ(G.Schriftliste[25].Textstring, "Musterstadt");
    EXPECT_NE(G.Rahmenliste[25].Sichtbar, 0);
    EXPECT_EQ(G.Schriftliste[22].Textstring, ""); // the empty field empties the text
    EXPECT_NE(G.Rahmenliste[22].Sichtbar, 0);     // and hides nothing
    EXPECT_EQ(G.Rahmenliste[23].Sichtbar, 0);

    // A document short of the template elements is passed over where it ends.
    G.Schriftliste.resize(24);
    G.Rahmenliste.resize(26);
    G.Text1[28] = "x";
    DatenfelderUebernehmen();
    EXPECT_EQ(G.Schriftliste[23].Textstring, "");
}

TEST_F(Rahmenpass, DatengebundenesBild) {
    Seite({1});
    ClassRahmen& r = G.Rahmenliste[1];
    r.Objekttyp = "Bild";
    r.bilddaten = 1;
    G.Bildliste[1].bilddaten = 1;
    G.Datentabelle(21, 1) = Wert(Datei("eins.jpg"));
    G.Datentabelle(21, 2) = Wert(Datei("zwei.jpg"));
    RahmenZeichnen(leinwand);
    EXPECT_EQ(G.Bildliste[1].File, umgebung.Pfad("eins.jpg"));
    EXPECT_EQ(Rufe(), QStringList{"Bild #1"});

    // The next record brings its own picture at the next pass.
    G.AktuellerDatensatz = 2;
    RahmenZeichnen(leinwand);
    EXPECT_EQ(G.Bildliste[1].File, umgebung.Pfad("zwei.jpg"));
    EXPECT_EQ(rufe.size(), 2u);

    // A record without a picture, or beyond the table, has an empty file name: nothing is drawn.
    for (double satz : {3.0, 11.0, -1.0}) {
        Leeren();
        G.AktuellerDatensatz = satz;
        RahmenZeichnen(leinwand);
        EXPECT_EQ(G.Bildliste[1].File, "") << satz;
        EXPECT_TRUE(rufe.empty()) << satz;
    }
    EXPECT_TRUE(umgebung.nachrichten.meldungen.empty());
}

TEST_F(Rahmenpass, BildplatzGestrecktOderEingepasst) {
    Seite({1});
    ClassRahmen& r = G.Rahmenliste[1];
    r.Objekttyp = "Bild";
    r.X = 100;
    r.Y = 200;
    r.Breite = 1000;
    r.Hoehe = 500;
    G.Bildliste[1].File = Datei("bild.jpg");
    G.Zoomfaktor = 1.5;
    const double m = 1.5 * 5.67;
    RahmenZeichnen(leinwand);
    ASSERT_EQ(rufe.size(), 1u);
    EXPECT_EQ(rufe[0].Bildplatz, QRectF(float(100 * m), float(200 * m), float(1000 * m), float(500 * m)));

    // A data-bound frame of a card keeps the picture's proportions; the frame stays as it was.
    G.Visitenkartenmodus = -1;
    r.bilddaten = 1;
    const ClassRahmen vorher = r;
    Leeren();
    RahmenZeichnen(leinwand);
    ASSERT_EQ(rufe.size(), 1u);
    EXPECT_EQ(rufe[0].Bildplatz, QRectF(float(350 * m), float(200 * m), float(500 * m), float(500 * m)));
    EXPECT_EQ(r, vorher);
}

TEST(Bildanpassung, Einpassen) {
    struct Fall {
        QRectF rahmen;
        QSizeF bild;
        QRectF ergebnis;
    } faelle[] = {
        {{0, 0, 1000, 500}, {64, 64}, {250, 0, 500, 500}},       // wider frame: shrinks across
        {{0, 0, 500, 1000}, {64, 64}, {0, 250, 500, 500}},       // taller frame: shrinks down
        {{100, 50, 1000, 500}, {300, 200}, {225, 50, 750, 500}}, // 3:2 in 2:1
        {{0, 0, 600, 600}, {30, 20}, {0, 100, 600, 400}},
        {{0, 0, 500, 500}, {8, 8}, {0, 0, 500, 500}}, // same proportions: as it is
        // Without a picture size or a frame area the quotients are undefined: the frame stays.
        {{10, 20, 500, 300}, {0, 64}, {10, 20, 500, 300}},
        {{10, 20, 500, 300}, {64, 0}, {10, 20, 500, 300}},
        {{10, 20, 500, 0}, {64, 64}, {10, 20, 500, 0}},
        {{10, 20, 0, 400}, {64, 64}, {10, 20, 0, 400}},
        {{10, 20, 0, 0}, {64, 64}, {10, 20, 0, 0}},
        {{10, 20, -300, 400}, {50, 50}, {10, 20, -300, 400}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BildEinpassen(f.rahmen, f.bild), f.ergebnis) << f.rahmen.width();
    const QRectF nan(0, 0, std::nan(""), 100);
    EXPECT_TRUE(std::isnan(BildEinpassen(nan, {10, 10}).width())) << "given back untouched";
}

TEST(Bildanpassung, WannEingepasstWird) {
    Programmumgebung u;
    StartwerteSetzen();
    ClassRahmen r;
    struct Fall {
        float kalender, etikett, karte;
        double typ;
        int objekt;
        int16_t daten;
        bool einpassen;
    } faelle[] = {
        {-1, 0, 0, 4, 1, 0, true},  {-1, 0, 0, 5, 1, 0, true}, {-1, 0, 0, 3, 1, 0, false},
        {-1, 0, 0, 4, 2, 0, false}, {0, -1, 0, 4, 1, 1, true}, {0, 0, -1, 1, 7, 2, true},
        {0, -1, 0, 4, 1, 0, false}, {0, 0, 0, 4, 1, 1, false},
    };
    for (const Fall& f : faelle) {
        G.Zedazorimodus = f.kalender;
        G.Etikettmodus = f.etikett;
        G.Visitenkartenmodus = f.karte;
        G.Zedazorityp = f.typ;
        r.Objektnummer = Wert(f.objekt);
        r.bilddaten = f.daten;
        EXPECT_EQ(BildEinpassenNoetig(r), f.einpassen) << f.typ << " " << f.objekt << " " << f.daten;
    }
}
