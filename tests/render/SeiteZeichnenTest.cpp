#include "render/ModDTP.h"

#include "Seitentest.h"
#include "calendar/Kalenderrechnung.h"
#include "render/Seitenwoche.h"

#include <QFile>
#include <stdexcept>

namespace {

class Pass : public Seitentest {
protected:
    Pass() {
        // A label page of three text frames (z 2, 3, 1) at X = 1000 i, with every mark switched on.
        G.Etikettmodus = -1;
        G.Zoom = 100;
        G.Etikett.Breite = 850;
        G.Etikett.Hoehe = 550;
        G.Etikett.Farbueberlauf = 1;
        G.Etikett.Design = 4;
        G.Etikett.Form = 1;
        G.Hilfsbereiche = -1;
        G.Rasteranzeige = -1;
        G.Rahmenanzeige = -1;
        G.Rahmenliste.resize(4);
        G.AnzahlRahmen = 3;
        int z[] = {2, 3, 1};
        for (int i = 1; i <= 3; ++i) {
            ClassRahmen& r = G.Rahmenliste[size_t(i)];
            r.z = int16_t(z[i - 1]);
            r.X = 1000 * i;
            r.Y = 0;
            r.Sichtbar = -1;
            G.Schriftliste[size_t(i)].Textstring = "T";
        }
        G.AktRahmen = 1;
    }

    // The canvas calls and the drawer calls in the order they came, as tokens: "Cls", "Design",
    // "Hilfsbereich", "Raster", "U i" (outline of frame i), "Rund", "Anfasser", "Marke"; runs of
    // one token are written once.
    QStringList Ablauf(const Protokollflaeche& f) const {
        QStringList ablauf;
        size_t r = 0;
        const auto& aufrufe = f.Aufrufe();
        const QStringList namen = Rufe();
        auto dazu = [&](const QString& t) {
            if (ablauf.isEmpty() || ablauf.last() != t) ablauf << t;
        };
        for (size_t j = 0; j <= aufrufe.size(); ++j) {
            while (r < rufe.size() && rufe[r].Leinwandstelle == j)
                dazu(namen[int(r++)]);
            if (j == aufrufe.size()) break;
            const Flaechenaufruf& a = aufrufe[j];
            if (a.Name == "Cls")
                dazu("Cls");
            else if (a.Name == "Rectangle" || a.Name == "Polygon" || a.Name == "Ellipse")
                dazu("Design");
            else if (a.Name == "Circle")
                dazu("Rund");
            else if (a.Name == "Line") {
                const int art = int(a.Zahlen[5]);
                const int32_t farbe = int32_t(a.Zahlen[4]);
                if (art == 0)
                    dazu("Raster");
                else if (art == 2 && farbe == -1)
                    dazu("Hilfsbereich");
                else if (art == 2)
                    dazu("Anfasser");
                else if (farbe == FarbeBilden(50, 0, 0))
                    dazu("Marke");
                else
                    dazu("U " + QString::number(int(a.Zahlen[0] / 5.67 / 1000 + 0.5)));
            }
        }
        return ablauf;
    }
};

} // namespace

TEST_F(Pass, BildschirmReihenfolge) {
    G.Etikett.Schnittrahmen = -1; // switched on, but printed only
    G.Etikett.Schnittmarken = -1;
    const long vorher = SeiteZeichnenZaehler();
    SeiteZeichnen();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
    EXPECT_EQ(Ablauf(leinwand), (QStringList{"Cls",  "Linie #0",  "Design",    "Hilfsbereich", "Raster", //
                                             "U 1",  "U 2",       "Schrift 3", "U 3",          "Schrift 1",
                                             "U 1",  "U 2",       "U 3",              //
                                             "U 1",  "Schrift 2", "U 2",       "U 3", //
                                             "Rund", "Anfasser",  "Marke"}));
    for (const Zeichnerruf& r : rufe)
        EXPECT_EQ(r.Ziel, &leinwand);
    // The canvas is made ready before it is cleared.
    EXPECT_EQ(leinwand.Protokollzeilen().mid(0, 4),
              (QStringList{"DrawWidth 1", "DrawStyle 0", "DrawMode 13", "Cls"}));
    EXPECT_EQ(G.Zoomfaktor, 1);
    EXPECT_EQ(ansicht.zeiger, (std::vector<int>{11, 0}));
    EXPECT_EQ(ansicht.neu, 1);
    EXPECT_TRUE(exportbild.Aufrufe().empty());
    EXPECT_TRUE(drucker.Aufrufe().empty());
    EXPECT_FALSE(leinwand.Namen().contains("Polyline"));
}

// Printing shows neither aids, outlines, round label nor handles, and ends with the cut frame
// and marks; the canvas is not touched.
TEST_F(Pass, DruckReihenfolge) {
    G.Druckmodus = -1;
    G.Etikett.Schnittrahmen = -1;
    G.Etikett.Schnittmarken = -1;
    G.TwipsProPixelX = 2.4;
    G.TwipsProPixelY = 2.4;
    G.DruckversatzX = 100;
    G.DruckversatzY = 50;
    SeiteZeichnen();
    EXPECT_TRUE(leinwand.Aufrufe().empty());
    EXPECT_EQ(Rufe(), (QStringList{"Linie #0", "Schrift 3", "Schrift 1", "Schrift 2"}));
    for (const Zeichnerruf& r : rufe)
        EXPECT_EQ(r.Ziel, &drucker);
    const QStringList zeilen = drucker.Protokollzeilen();
    EXPECT_EQ(zeilen.first(), "OffsetWindowOrgEx -236 -118");
    EXPECT_EQ(zeilen.filter("Rectangle").first(), "Rectangle 189 189 1819 1110"); // the design at scale 1
    EXPECT_TRUE(zeilen.filter("Polyline").size() == 1);
    EXPECT_EQ(zeilen.filter("Rectangle").size(), 1 + 8);
    EXPECT_EQ(zeilen.last(), "DrawWidth 1");
    EXPECT_EQ(G.Zoomfaktor, 1);
    EXPECT_EQ(ansicht.zeiger, (std::vector<int>{11, 0}));
    EXPECT_EQ(ansicht.neu, 0);
}

// Exporting draws into the export picture sized to the card; the screen marks still go onto the
// canvas, which is neither cleared nor given aids.
TEST_F(Pass, ExportReihenfolge) {
    G.Exportmodus = -1;
    G.Exportfaktor = 2;
    SeiteZeichnen();
    EXPECT_EQ(Rufe(), (QStringList{"Linie #0", "Schrift 3", "Schrift 1", "Schrift 2"}));
    for (const Zeichnerruf& r : rufe)
        EXPECT_EQ(r.Ziel, &exportbild);
    EXPECT_EQ(exportbild.Protokollzeilen().mid(0, 2),
              (QStringList{"Width " + ZahlText(double(float(850 * 5.67 * 2))).trimmed(),
                           "Height " + ZahlText(double(float(550 * 5.67 * 2))).trimmed()}));
    EXPECT_EQ(exportbild.Pixelgroesse(), QSize(643, 416));
    const QStringList namen = leinwand.Namen();
    EXPECT_FALSE(namen.contains("Cls"));
    EXPECT_EQ(leinwand.Aufrufe("Line").size(), 9u + 5u); // outlines, handles and marker
    EXPECT_EQ(namen.count("Circle"), 1);
    EXPECT_EQ(G.Zoomfaktor, 2);
}

TEST_F(Pass, ZielUndMassstab) {
    struct Fall {
        float druck, export_, kalender;
        double erwartet;
        Protokollflaeche* ziel;
    } faelle[] = {
        {0, 0, 0, 1.5, &leinwand},    {-1, 0, 0, 1, &drucker},       {-1, 0, -1, 0.8, &drucker},
        {0, -1, 0, 2.5, &exportbild}, {0, -1, -1, 2.5, &exportbild}, {-1, -1, 0, 2.5, &drucker},
    };
    G.Zoom = 150;
    G.Druckskalierung = 80;
    G.Exportfaktor = 2.5;
    G.Etikettmodus = 0;
    G.Rahmenliste[3].Sichtbar = 0;
    G.Rahmenliste[2].Sichtbar = 0;
    for (const Fall& f : faelle) {
        Leeren();
        G.Druckmodus = f.druck;
        G.Exportmodus = f.export_;
        G.Zedazorimodus = f.kalender;
        G.Rahmenliste[1].Objekttyp = "Bild"; // the calendar generator takes text frames
        G.Rahmenliste[1].Objektnummer = Wert(1);
        QFile datei(umgebung.Pfad("b.jpg"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.close();
        G.Bildliste[1].File = umgebung.Pfad("b.jpg");
        SeiteZeichnen();
        EXPECT_DOUBLE_EQ(G.Zoomfaktor, f.erwartet) << f.druck << f.export_ << f.kalender;
        EXPECT_DOUBLE_EQ(PassZoomfaktor(G), f.erwartet);
        ASSERT_FALSE(rufe.empty());
        EXPECT_EQ(rufe.back().Ziel, f.ziel) << f.druck << f.export_ << f.kalender;
        // The export picture is sized whenever the export flag is set, also under the printer.
        EXPECT_EQ(exportbild.Namen().contains("Width"), f.export_ != 0);
    }
}

TEST_F(Pass, EinfuegenOhneAnfasser) {
    for (double modus : {1.0, 2.0}) {
        Leeren();
        ansicht.zeiger.clear();
        G.Bearbeitungsmodus = modus;
        SeiteZeichnen();
        EXPECT_FALSE(Ablauf(leinwand).contains("Anfasser")) << modus;
        EXPECT_EQ(ansicht.zeiger, (std::vector<int>{11, modus == 1 ? 2 : 0}));
    }
    // The pointer step runs on print passes too.
    ansicht.zeiger.clear();
    G.Druckmodus = -1;
    G.Bearbeitungsmodus = 1;
    SeiteZeichnen();
    EXPECT_EQ(ansicht.zeiger, (std::vector<int>{11, 2}));
}

TEST_F(Pass, AuchUnterZeichensperre) {
    G.Zeichensperre = 255;
    SeiteZeichnen();
    EXPECT_TRUE(leinwand.Namen().contains("Cls"));
}

TEST_F(Pass, ZeigerAufJedemWegZurueck) {
    Zeichner().Schrift = [](Zeichenflaeche&, ClassSchrift&, const ClassRahmen&) {
        throw std::runtime_error("Zeichenfehler");
    };
    EXPECT_THROW(SeiteZeichnen(), std::runtime_error);
    EXPECT_EQ(ansicht.zeiger, (std::vector<int>{11, 0}));
    // The renderer is not left busy: the next pass runs.
    ZeichnerZuruecksetzen();
    const long vorher = SeiteZeichnenZaehler();
    SeiteZeichnen();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
}

// A redraw asked for while a pass runs is queued and runs after it, never inside it.
TEST_F(Pass, NeuzeichnenWaehrendDesPasses) {
    int tiefe = 0, tiefste = 0, anfragen = 0;
    Zeichner().Schrift = [&](Zeichenflaeche&, ClassSchrift&, const ClassRahmen&) {
        ++tiefe;
        tiefste = std::max(tiefste, tiefe);
        if (anfragen++ == 0) SeiteZeichnen();
        --tiefe;
    };
    const long vorher = SeiteZeichnenZaehler();
    SeiteZeichnen();
    EXPECT_EQ(tiefste, 1);
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 2);
    EXPECT_EQ(ansicht.neu, 2);

    // A drawer that asks every time gets one more pass, not an endless chain; what it asked for
    // during that pass waits for the next call.
    Zeichner().Schrift = [&](Zeichenflaeche&, ClassSchrift&, const ClassRahmen&) { SeiteZeichnen(); };
    SeiteZeichnen();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 4);

    // While printing a queued request is not served by printing the card again.
    Zeichner().Schrift = [&](Zeichenflaeche&, ClassSchrift&, const ClassRahmen&) { SeiteZeichnen(); };
    G.Druckmodus = -1;
    SeiteZeichnen();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 5);
}

// Pictures that cannot be read are reported after the pass, one message per file; a redraw that
// meets the same failure of the same file does not bring the message back.
TEST_F(Pass, BildfehlerEinmalProDatei) {
    G.Etikett.Farbueberlauf = 0;
    G.Rahmenliste.resize(5);
    G.AnzahlRahmen = 4;
    G.Bildliste.resize(4);
    for (int i = 1; i <= 4; ++i) {
        ClassRahmen& r = G.Rahmenliste[size_t(i)];
        r.Objekttyp = "Bild";
        r.Objektnummer = Wert(i == 4 ? 3 : i);
        r.z = int16_t(i);
        r.Sichtbar = -1;
    }
    for (const char* name : {"a.jpg", "b.jpg"}) {
        QFile f(umgebung.Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    G.Bildliste[1].File = umgebung.Pfad("a.jpg");
    G.Bildliste[2].File = umgebung.Pfad("b.jpg");
    G.Bildliste[3].File = umgebung.Pfad("a.jpg");
    bool waehrendDesPasses = false;
    Zeichner().Bild = [&](Zeichenflaeche&, const ClassBild& b, const Bildplatz&) {
        waehrendDesPasses |= !umgebung.nachrichten.meldungen.empty();
        Zeichenfehler(b.File,
                      QStringLiteral("Die Datei %1 ist beschädigt.").arg(QFileInfo(b.File).fileName()));
    };
    SeiteZeichnen();
    EXPECT_FALSE(waehrendDesPasses);
    ASSERT_EQ(umgebung.nachrichten.meldungen.size(), 2u);
    EXPECT_EQ(umgebung.nachrichten.meldungen[0].text, "Die Datei a.jpg ist beschädigt.");
    EXPECT_EQ(umgebung.nachrichten.meldungen[1].text, "Die Datei b.jpg ist beschädigt.");
    EXPECT_EQ(umgebung.nachrichten.meldungen[0].knoepfe, Nachrichten::NurOk);

    SeiteZeichnen();
    EXPECT_EQ(umgebung.nachrichten.meldungen.size(), 2u);

    // A new failure of the file is reported; a text without the file's name gets it in front.
    Zeichner().Bild = [](Zeichenflaeche&, const ClassBild& b, const Bildplatz&) {
        if (b.File.endsWith("b.jpg")) Zeichenfehler(b.File, QStringLiteral("Unbekanntes Format"));
    };
    SeiteZeichnen();
    ASSERT_EQ(umgebung.nachrichten.meldungen.size(), 3u);
    EXPECT_EQ(umgebung.nachrichten.meldungen[2].text, umgebung.Pfad("b.jpg") + ":\nUnbekanntes Format");

    // So is the old failure once the file has changed.
    Zeichner().Bild = [](Zeichenflaeche&, const ClassBild& b, const Bildplatz&) {
        Zeichenfehler(b.File,
                      QStringLiteral("Die Datei %1 ist beschädigt.").arg(QFileInfo(b.File).fileName()));
    };
    {
        QFile f(umgebung.Pfad("a.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anders");
    }
    SeiteZeichnen();
    ASSERT_EQ(umgebung.nachrichten.meldungen.size(), 4u);
    EXPECT_EQ(umgebung.nachrichten.meldungen[3].text, "Die Datei a.jpg ist beschädigt.");

    // Outside a pass a report is shown at once.
    Zeichenfehler(QString(), "Sofort");
    EXPECT_EQ(umgebung.nachrichten.meldungen.back().text, "Sofort");
}

// The renderer never makes an empty export picture: it draws nothing and says why.
TEST_F(Pass, ExportOhneFaktor) {
    G.Exportmodus = -1;
    for (double faktor : {0.0, -1.0}) {
        Leeren();
        umgebung.nachrichten.meldungen.clear();
        G.Exportfaktor = faktor;
        SeiteZeichnen();
        EXPECT_TRUE(rufe.empty());
        EXPECT_TRUE(exportbild.Aufrufe().empty());
        ASSERT_EQ(umgebung.nachrichten.meldungen.size(), 1u) << faktor;
        EXPECT_TRUE(umgebung.nachrichten.meldungen[0].text.contains("Exportfaktor"));
    }
    EXPECT_EQ(ansicht.zeiger.back(), 0);
    EXPECT_TRUE(ExportbildPruefen(G).contains("Exportfaktor"));
    G.Exportfaktor = 1;
    EXPECT_EQ(ExportbildPruefen(G), "");
    G.Etikett.Breite = 0;
    EXPECT_TRUE(ExportbildPruefen(G).contains("keine Größe"));
    G.Etikett.Breite = 850;
    G.Exportfaktor = 1000;
    EXPECT_TRUE(ExportbildPruefen(G).contains("kleineren Exportfaktor"));
}

// The program's own day-by-day walk, for comparison: from 31 December of the year before, one
// day at a time, a new page at each Sunday.
static Wochenbeginn Tageslauf(int jahr, int seite) {
    int m = 1, d = 0, p = 1;
    int n = Wochentag(jahr, 1, 0) - 1;
    if (seite == 1) return {1, 0};
    for (;;) {
        if (n == 7) {
            n = 0;
            if (++p == seite) return {m, d};
        } else {
            ++n;
            ++d;
            const int tage = int(Tagnummer(jahr, m + 1, 0) - Tagnummer(jahr, m, 0));
            if (d == tage) {
                d = 0;
                ++m;
            }
        }
    }
}

TEST(Wochenbeginn, Tabelle) {
    // The examples: page 1 gives month 1, day 0; 2002 page 2 gives day 6 and page 3 day 13; a year
    // whose first Sunday is 7 January gives day 7; a Sunday that is 31 January gives month 2, day 0.
    EXPECT_EQ(WochenbeginnDerSeite(2002, 1), (Wochenbeginn{1, 0}));
    EXPECT_EQ(WochenbeginnDerSeite(2002, 2), (Wochenbeginn{1, 6}));
    EXPECT_EQ(WochenbeginnDerSeite(2002, 3), (Wochenbeginn{1, 13}));
    EXPECT_EQ(WochenbeginnDerSeite(2001, 2), (Wochenbeginn{1, 7}));
    EXPECT_EQ(WochenbeginnDerSeite(2010, 6), (Wochenbeginn{2, 0})); // Sunday 31 January 2010
    EXPECT_EQ(WochenbeginnDerSeite(2006, 2), (Wochenbeginn{1, 1})); // 1 January 2006 is a Sunday
    // Every page of many years, past the year's end too, as the walk gives it.
    for (int jahr = 1995; jahr <= 2040; ++jahr)
        for (int seite = 1; seite <= 60; ++seite)
            ASSERT_EQ(WochenbeginnDerSeite(jahr, seite), Tageslauf(jahr, seite)) << jahr << " " << seite;
}

// Any page value ends: below 1 or fractional it is the nearest whole page, at least 1.
TEST(Wochenbeginn, JederSeitenwert) {
    struct Fall {
        double seite, wie;
    } faelle[] = {{0, 1}, {-3, 1}, {0.4, 1}, {1.5, 2}, {2.5, 2}, {2.6, 3}, {std::nan(""), 1}, {-1e300, 1}};
    for (const Fall& f : faelle)
        EXPECT_EQ(WochenbeginnDerSeite(2002, f.seite), WochenbeginnDerSeite(2002, f.wie)) << f.seite;
    EXPECT_EQ(WochenbeginnDerSeite(2002, 1e300).Monat > 12, true);
    EXPECT_EQ(WochenbeginnDerSeite(0, 5), (Wochenbeginn{1, 0}));
}

TEST_F(Pass, WochenbeginnNurAufDemBildschirmDesWochenkalenders) {
    G.Etikettmodus = 0;
    G.Zedazorimodus = -1;
    G.Zedazorijahr = 2002;
    G.Zedazorityp = 6;
    G.Zedazoriseite = 2;
    SeiteZeichnen();
    EXPECT_EQ(G.Wochenstartmonat, 1);
    EXPECT_EQ(G.Wochenstarttag, 6);
    // The calendar page is made ready before the frames: the page after it starts on 13 January.
    EXPECT_EQ(G.NaechsterStartmonat, 1);
    EXPECT_EQ(G.NaechsterStarttag, 13);

    // A print pass keeps what the print run set; other types leave the values alone.
    G.Wochenstartmonat = 3;
    G.Wochenstarttag = 9;
    G.Druckmodus = -1;
    SeiteZeichnen();
    EXPECT_EQ(G.Wochenstartmonat, 3);
    G.Druckmodus = 0;
    G.Zedazorityp = 4;
    SeiteZeichnen();
    EXPECT_EQ(G.Wochenstarttag, 9);
    G.Zedazorityp = 6;
    G.Zedazoriseite = 0; // the walk of old never ended here
    SeiteZeichnen();
    EXPECT_EQ(G.Wochenstartmonat, 1);
    EXPECT_EQ(G.Wochenstarttag, 0);
}
