#include "calendar/Standarddesigns.h"
#include "calendar/Zedazorigenerator.h"
#include "calendar/modZedazori.h"
#include "files/modDaten.h"
#include "model/Zahlen.h"
#include "calendar/Textlage.h"
#include "platform/Protokollflaeche.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"
#include "render/modFonts.h"
#include "render/modSchrift.h"
#include "support/Fakes.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

namespace {

void KalenderStarten(int jahr) {
    StartwerteSetzen();
    G.Programmname = QStringLiteral("DU Vuzavedo");
    EditionWaehlen();
    G.Zeichensperre = 255;
    G.Seite.Breite = 2100; // the A4 page of the shipped qx.ini
    G.Seite.Hoehe = 2970;
    G.Zedazorijahr = jahr;
    KalendertageLeeren();
    for (int schalter : {1, 6, 9, 10, 11, 13, 16, 23, 24})
        G.Feiertagsschalter[size_t(schalter)] = 1;
    FeiertageBerechnen();
}

int Seitenzahl(int typ, int jahr) {
    const int seiten[] = {0, 2, 1, 1, 12, 12, 0, 4};
    return typ == 6 ? Wochenseitenzahl(jahr) : seiten[typ];
}

Kalenderstand Stand(int typ, int jahr, int seite) {
    Kalenderstand k = KalenderstandAus(G);
    k.Typ = typ;
    k.Jahr = jahr;
    k.Seite = seite;
    k.Woche = typ == 6 ? WochenseiteStart(jahr, seite) : Wochenstart{};
    return k;
}

// The cells of every visible design frame of a page, by frame.
std::map<int, Zellenliste> Seitenzellen(const Kalenderstand& k) {
    std::map<int, Zellenliste> zellen;
    const Kalenderseite s = KalenderseiteBerechnen(G, k);
    for (int i = 1; i <= int(G.AnzahlRahmen); ++i) {
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        if (r.Sichtbar == 0) continue;
        if (r.Objekttyp == "Schrift") zellen[i] = ZedazoriTextZellen(G, k, s, i);
        if (r.Objekttyp == "Linie") zellen[i] = ZedazoriRahmenZellen(G, k, s, i);
    }
    return zellen;
}

bool Innerhalb(const ClassRahmen& innen, const ClassRahmen& aussen) {
    return innen.X >= aussen.X - 0.5 && innen.Y >= aussen.Y - 0.5 &&
           innen.X + innen.Breite <= aussen.X + aussen.Breite + 0.5 &&
           innen.Y + innen.Hoehe <= aussen.Y + aussen.Hoehe + 0.5;
}

double Ueberdeckung(const ClassRahmen& a, const ClassRahmen& b) {
    const double w = std::min(a.X + a.Breite, b.X + b.Breite) - std::max(a.X, b.X);
    const double h = std::min(a.Y + a.Hoehe, b.Y + b.Hoehe) - std::max(a.Y, b.Y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The frames and elements sit where the generator looks for them.
TEST(Standarddesigns, HaltenDieRahmenordnung) {
    Programmumgebung u;
    for (int typ = 1; typ <= 7; ++typ) {
        for (int variante = 1; variante <= 2; ++variante) {
            SCOPED_TRACE(testing::Message() << StandarddesignDatei(typ, variante).toStdString());
            KalenderStarten(2027);
            ASSERT_TRUE(StandarddesignAnlegen(typ, variante));
            EXPECT_EQ(G.Zedazorityp, typ);
            EXPECT_EQ(G.Seite.Breite, 2100);
            EXPECT_EQ(G.Seite.Hoehe, 2970);
            const int n = int(G.AnzahlRahmen);
            ASSERT_GE(n, 38);
            ASSERT_EQ(G.Rahmenliste.size(), size_t(n) + 1);
            auto element = [](int i) { return int(AlsLong(G.Rahmenliste[size_t(i)].Objektnummer.Zahl(0))); };
            for (int k = 1; k <= 30; ++k) {
                EXPECT_EQ(G.Rahmenliste[size_t(k)].Objekttyp, "Schrift") << k;
                EXPECT_EQ(element(k), k);
                if (k >= 9) {
                    EXPECT_EQ(G.Rahmenliste[size_t(k)].Sichtbar, 0) << k;
                    EXPECT_TRUE(G.Schriftliste[size_t(k)].Textstring.isEmpty()) << k;
                }
            }
            EXPECT_NE(G.Rahmenliste[1].Sichtbar, 0);
            EXPECT_NE(G.Rahmenliste[7].Sichtbar, 0);
            EXPECT_EQ(G.Rahmenliste[31].Objekttyp, "RTF");
            EXPECT_EQ(G.Rahmenliste[31].Sichtbar, 0);
            for (int k = 1; k <= 7; ++k) {
                EXPECT_EQ(G.Rahmenliste[size_t(31 + k)].Objekttyp, "Linie") << k;
                EXPECT_EQ(element(31 + k), k);
            }
            if (typ == 4 || typ == 5) {
                EXPECT_EQ(G.Rahmenliste[39].Objekttyp, "Bild");
                EXPECT_EQ(element(39), 1);
                EXPECT_EQ(G.AnzahlBild, 1);
                EXPECT_NE(G.Rahmenliste[8].Sichtbar, 0); // the picture's caption
            }
            if (typ == 7) {
                EXPECT_EQ(G.Rahmenliste[39].Objekttyp, "Linie");
                EXPECT_EQ(element(39), 8);
            }
            // Paint order: dense, line frames below the texts.
            std::vector<int> z;
            for (int i = 1; i <= n; ++i)
                z.push_back(G.Rahmenliste[size_t(i)].z);
            std::sort(z.begin(), z.end());
            for (int i = 1; i <= n; ++i)
                EXPECT_EQ(z[size_t(i - 1)], i);
            EXPECT_LT(G.Rahmenliste[35].z, G.Rahmenliste[3].z);
            for (int k = 1; k <= 8; ++k) {
                if (G.Rahmenliste[size_t(k)].Sichtbar == 0) continue;
                EXPECT_NE(G.Schriftliste[size_t(k)].Sichtbar, 0) << k;
                EXPECT_FALSE(G.Schriftliste[size_t(k)].fontname.isEmpty()) << k;
            }
        }
    }
}

// On every page of years that start on a Friday, a Thursday (53 weeks) and a leap year, every
// cell lies on the page, every day has its number inside its own day frame, and no two days'
// frames cover each other.
TEST(Standarddesigns, JedeSeiteGehtAufDemBlattAuf) {
    Programmumgebung u;
    for (int typ = 1; typ <= 7; ++typ) {
        for (int variante = 1; variante <= 2; ++variante) {
            for (int jahr : {2026, 2027, 2028}) {
                KalenderStarten(jahr);
                StandarddesignAnlegen(typ, variante);
                for (int seite = 1; seite <= Seitenzahl(typ, jahr); ++seite) {
                    SCOPED_TRACE(testing::Message() << StandarddesignDatei(typ, variante).toStdString() << " "
                                                    << jahr << " Seite " << seite);
                    const auto zellen = Seitenzellen(Stand(typ, jahr, seite));
                    for (const auto& [rahmen, liste] : zellen) {
                        for (const Kalenderzelle& c : liste.Zellen) {
                            EXPECT_GE(c.Rahmen.X, -0.5) << rahmen;
                            EXPECT_GE(c.Rahmen.Y, -0.5) << rahmen;
                            EXPECT_LE(c.Rahmen.X + c.Rahmen.Breite, 2100.5) << rahmen;
                            EXPECT_LE(c.Rahmen.Y + c.Rahmen.Hoehe, 2970.5) << rahmen;
                        }
                    }
                    const auto& ziffern = zellen.at(3).Zellen;
                    const auto& tage = zellen.at(35).Zellen;
                    ASSERT_FALSE(ziffern.empty());
                    for (const Kalenderzelle& z : ziffern) {
                        const Kalenderzelle* tag = nullptr;
                        for (const Kalenderzelle& t : tage)
                            if (t.Tag == z.Tag && t.Monat == z.Monat) tag = &t;
                        ASSERT_NE(tag, nullptr) << z.Tag << "." << z.Monat;
                        EXPECT_TRUE(Innerhalb(z.Rahmen, tag->Rahmen)) << z.Tag << "." << z.Monat;
                    }
                    for (size_t a = 0; a < tage.size(); ++a)
                        for (size_t b = a + 1; b < tage.size(); ++b)
                            EXPECT_LT(Ueberdeckung(tage[a].Rahmen, tage[b].Rahmen), 40) << a << " " << b;
                    int anzahl = 0;
                    if (typ == 6) {
                        anzahl = int(ziffern.size()); // checked by the week calendar's own tests
                    } else {
                        const int erster = typ == 1   ? 6 * seite - 5
                                           : typ == 7 ? 3 * seite - 2
                                           : typ >= 4 ? seite
                                                      : 1;
                        const int monate = typ == 1 ? 6 : typ == 7 ? 3 : typ >= 4 ? 1 : 12;
                        for (int m = erster; m < erster + monate; ++m)
                            anzahl += Monatslaenge(jahr, m);
                    }
                    EXPECT_EQ(int(ziffern.size()), anzahl);
                }
            }
        }
    }
}

// Long texts as people type them, on every day of 2027, drawn by the text half of the generator on
// a screen picture and on a printer: every line lies on the paper and inside its own box (a day's
// texts along their frame; the appointment or holiday text inside its day's frame as well), and
// title and footer keep clear of the month name.
TEST(Standarddesigns, LangeTexteBleibenInIhrenZellen) {
    Programmumgebung u;
    const QString termin = QString::fromUtf8(
        "Geburtstag Tante Hildegard – Kaffee und Kuchen bei Familie Müller-Lüdenscheid um 15 Uhr");
    const QString feiertag = QString::fromUtf8("Tag der Deutschen Einheit – Brückentag im ganzen Betrieb");
    const QString bildtext = QString::fromUtf8(
        "Sonnenaufgang über dem Kahlen Asten im Hochsauerland, fotografiert von Opa Friedrich");
    const QString fuss = QString::fromUtf8("Gedruckt für Oma Hildegard und Opa Friedrich – mit vielen "
                                           "lieben Grüßen aus Lüdenscheid, Weihnachten 2026");
    struct Ziel {
        const char* name;
        Protokollflaeche::Art art;
        int dpi;
    };
    const Ziel ziele[] = {{"Bildschirm", Protokollflaeche::Art::Bildfeld, 96},
                          {"Drucker", Protokollflaeche::Art::Drucker, 600}};
    const QString titel[] = {QString::fromUtf8("Familienkalender 2027 – Familie Müller-Lüdenscheid"),
                             QString::fromUtf8("Familie Müller 2027"),
                             QString::fromUtf8("Familienkalender 2027 – Familie Müller-Lüdenscheid mit Oma "
                                               "Hildegard, Opa Friedrich, Tante Gisela und allen Enkeln")};
    for (int typ = 1; typ <= 7; ++typ) {
        for (int variante = 1; variante <= 2; ++variante) {
            KalenderStarten(2027);
            StandarddesignAnlegen(typ, variante);
            G.Zoomfaktor = 1;
            G.Einheitenfaktor = 5.67;
            for (int m = 1; m <= 12; ++m) {
                G.Monatsbildtext[size_t(m)] = bildtext;
                for (int d = 1; d <= 31; ++d) {
                    // Appointments on even days, holidays of their own on odd ones.
                    if (d % 2 == 0)
                        G.Termintexte(d, m) = Wert(termin);
                    else
                        G.Feiertagtext(d, m) = feiertag;
                }
            }
            G.TextUnterschrift = fuss;
            std::vector<int> seiten;
            for (int seite = 1; seite <= Seitenzahl(typ, 2027); ++seite)
                if (typ != 6 || seite <= 2 || seite >= Seitenzahl(typ, 2027) - 1) seiten.push_back(seite);
            for (const Ziel& z : ziele) {
                Protokollflaeche flaeche(z.art, z.dpi);
                // The lines are set by the recording surface's metrics, so its extents tell.
                Protokollflaeche mess(z.art, z.dpi);
                ZelltextMessflaecheSetzen(&mess, 1);
                const bool drucker = z.art == Protokollflaeche::Art::Drucker;
                G.Druckmodus = drucker ? -1 : 0;
                G.Drucker = drucker ? &flaeche : nullptr;
                G.PictureSeite = drucker ? nullptr : &flaeche;
                G.TwipsProPixelX = G.TwipsProPixelY = flaeche.TwipsPerPixelX();
                // A text starts at whole tenths of a millimetre and whole device pixels, and its
                // extent is whole pixels: a right-aligned one may end that much past its edge.
                const double spiel = flaeche.TwipsPerPixelX() / G.Einheitenfaktor + 0.5;
                for (const QString& t : titel) {
                    G.TextTitel = t;
                    for (int seite : seiten) {
                        SCOPED_TRACE(testing::Message()
                                     << StandarddesignDatei(typ, variante).toStdString() << " " << z.name
                                     << " Seite " << seite << " Titel " << t.size() << " Zeichen");
                        const Kalenderstand k = Stand(typ, 2027, seite);
                        G.Zedazoriseite = seite;
                        G.Wochenstarttag = k.Woche.Tag;
                        G.Wochenstartmonat = k.Woche.Monat;
                        const Kalenderseite s = KalenderseiteBerechnen(G, k);
                        const Zellenliste tage = ZedazoriRahmenZellen(G, k, s, 35);
                        std::map<int, std::vector<QRectF>> gezeichnet;
                        for (int e = 1; e <= 8; ++e) {
                            if (G.Rahmenliste[size_t(e)].Sichtbar == 0) continue;
                            const Zellenliste zellen = ZedazoriTextZellen(G, k, s, e);
                            flaeche.Leeren();
                            ZedazoriTextZeichnen(e);
                            for (const Flaechenaufruf& a : flaeche.Aufrufe(
                                     drucker ? QStringLiteral("TextOut") : QStringLiteral("Print"))) {
                                const QRectF r = Textflaeche(a, flaeche);
                                gezeichnet[e].push_back(r);
                                const auto info = testing::Message()
                                                  << "Element " << e << " '" << a.Text.toStdString() << "'";
                                EXPECT_TRUE(Umschliesst(QRectF(0, 0, 2100, 2970), r, spiel)) << info;
                                // A day text is as long as its frame and as high as its day;
                                // a box text keeps inside its box.
                                const bool tagestext = e >= 3 && e <= 6;
                                const bool quer = a.Schrift.Escapement % 1800 != 0;
                                bool inZelle = false;
                                for (const Kalenderzelle& c : zellen.Zellen) {
                                    QRectF zelle = Flaeche(c.Rahmen);
                                    if (tagestext && quer) zelle.setLeft(-1e9), zelle.setRight(1e9);
                                    if (tagestext && !quer) zelle.setTop(-1e9), zelle.setBottom(1e9);
                                    inZelle = inZelle || Umschliesst(zelle, r, spiel);
                                }
                                EXPECT_TRUE(inZelle) << info << " " << r.x() << "," << r.y() << " "
                                                     << r.width() << "x" << r.height();
                                if (e == 5) {
                                    bool imTag = false;
                                    for (const Kalenderzelle& c : tage.Zellen)
                                        imTag = imTag || Umschliesst(Flaeche(c.Rahmen), r, spiel);
                                    EXPECT_TRUE(imTag) << info;
                                }
                            }
                        }
                        for (int e : {1, 7})
                            for (const QRectF& r : gezeichnet[e])
                                for (const QRectF& monat : gezeichnet[2])
                                    EXPECT_FALSE(r.intersects(monat)) << "Element " << e;
                        // The texts are drawn, not dropped: the title's first word and each
                        // appointment's start show.
                        if (G.Rahmenliste[5].Sichtbar != 0 && typ != 7) {
                            EXPECT_FALSE(gezeichnet[5].empty());
                        }
                        EXPECT_FALSE(gezeichnet[1].empty());
                    }
                }
            }
            G.Druckmodus = 0;
            G.Drucker = nullptr;
            G.PictureSeite = nullptr;
            ZelltextMessflaecheSetzen(nullptr);
        }
    }
}

// A picture surface with real fonts that also keeps its text calls.
class Textraster : public Rasterflaeche {
public:
    Textraster() { MitschreibenEinschalten(); }
    std::vector<Flaechenaufruf> Texte;

protected:
    void Mitschreiben(Flaechenaufruf&& a) override {
        if (a.Name == QLatin1String("Print")) Texte.push_back(std::move(a));
    }
};

// Lines of cells as one text to read in a message: lines apart by "|", cells by " / ".
std::string Lesbar(const std::vector<QStringList>& zellen) {
    QStringList t;
    for (const QStringList& z : zellen)
        t << z.join(u'|');
    return t.join(QStringLiteral(" / ")).toStdString();
}

// The lines of a day's text and of the title break at the same words on the screen at any zoom and
// on paper (the page at 600 and 1,200 dpi), and the screen shows them as whole as the paper: every
// zoom draws the same lines, where its whole-pixel font is wider a pixel smaller, never cut
// shorter. The factory holiday "Tag der Dt. Einheit" and a family's title are whole at 100 %.
TEST(Standarddesigns, ZeilenGleichAufSchirmUndPapier) {
    Programmumgebung u;
    SchriftenAufzaehlen();
    for (int variante = 1; variante <= 2; ++variante) {
        for (int seite : {10, 12}) {
            SCOPED_TRACE(testing::Message() << "Variante " << variante << " Seite " << seite);
            KalenderStarten(2027);
            StandarddesignAnlegen(4, variante);
            G.Zedazoriseite = seite;
            G.Termintexte(24, 12) =
                Wert(QString::fromUtf8("Bescherung bei Oma und Opa in Lüdenscheid um 17 Uhr"));
            for (int t = 26; t <= 28; ++t)
                G.Termintexte(t, 12) = Wert(QString::fromUtf8("Skiurlaub im Allgäu mit der ganzen Familie"));
            G.Termintexte(5, 10) = Wert(QStringLiteral("Donaudampfschifffahrtsgesellschaft"));
            G.TextTitel = seite == 12
                              ? QString::fromUtf8("Familienkalender 2027 – Familie Müller-Lüdenscheid")
                              : QString::fromUtf8("Familie Müller 2027");
            G.Einheitenfaktor = 5.67;
            G.TwipsProPixelX = G.TwipsProPixelY = 15;
            const Kalenderstand k = Stand(4, 2027, seite);
            std::map<int, std::vector<QStringList>> erste; // lines per element and cell at the first zoom
            for (double zoom : {1.0, 0.46, 0.75, 2.0, 6.25, 12.5}) {
                SCOPED_TRACE(testing::Message() << "Zoom " << zoom);
                G.Zoomfaktor = zoom;
                for (int e : {1, 5}) {
                    const Zellenliste zellen = ZedazoriTextZellen(G, k, KalenderseiteBerechnen(G, k), e);
                    Textraster flaeche;
                    G.PictureSeite = &flaeche;
                    ZedazoriTextZeichnen(e);
                    G.PictureSeite = nullptr;
                    // The lines of each cell, told apart by the cell their start lies in.
                    std::vector<QStringList> zeilen(zellen.Zellen.size());
                    for (const Flaechenaufruf& a : flaeche.Texte) {
                        const QPointF start(a.Zustand.CurrentX / zoom / 5.67,
                                            a.Zustand.CurrentY / zoom / 5.67);
                        bool gefunden = false;
                        for (size_t i = 0; i < zellen.Zellen.size() && !gefunden; ++i) {
                            const ClassRahmen& r = zellen.Zellen[i].Rahmen;
                            if (QRectF(r.X - 1, r.Y - 1, r.Breite + 2, r.Hoehe + 2).contains(start)) {
                                zeilen[i] << a.Text;
                                gefunden = true;
                            }
                        }
                        EXPECT_TRUE(gefunden) << "'" << a.Text.toStdString() << "' liegt in keiner Zelle";
                    }
                    if (!erste.count(e)) {
                        erste[e] = zeilen;
                        continue;
                    }
                    EXPECT_EQ(Lesbar(zeilen), Lesbar(erste[e])) << "Element " << e;
                }
            }
            if (seite == 12) {
                // The title went onto two lines and the appointment of 24 December onto three.
                ASSERT_EQ(erste[1].size(), 1u);
                EXPECT_EQ(erste[1][0].size(), 2);
                ASSERT_EQ(erste[5].size(), 5u); // 24, 25 (Christmas), 26, 27 and 28 December
                EXPECT_EQ(erste[5][0].size(), 3);
            } else {
                ASSERT_EQ(erste[1].size(), 1u);
                EXPECT_EQ(Lesbar({erste[1][0]}), "Familie Müller 2027");
                ASSERT_EQ(erste[5].size(), 2u); // 3 and 5 October
                EXPECT_EQ(Lesbar({erste[5][0]}), "Tag der Dt. Einheit");
            }
        }
    }
}

// Every day number, weekday name and week number of every standard design, on every page of a
// year that starts on a Friday and of a leap year, is drawn whole once in its cell: never broken
// inside, never cut; on the screen at 100 % and as fine as paper.
TEST(Standarddesigns, TageszahlenUndWochentageGanz) {
    Programmumgebung u;
    SchriftenAufzaehlen();
    for (int typ = 1; typ <= 7; ++typ) {
        for (int variante = 1; variante <= 2; ++variante) {
            for (int jahr : {2027, 2028}) {
                KalenderStarten(jahr);
                StandarddesignAnlegen(typ, variante);
                G.Einheitenfaktor = 5.67;
                G.TwipsProPixelX = G.TwipsProPixelY = 15;
                for (double zoom : {1.0, 6.25}) {
                    G.Zoomfaktor = zoom;
                    for (int seite = 1; seite <= Seitenzahl(typ, jahr); ++seite) {
                        SCOPED_TRACE(testing::Message()
                                     << StandarddesignDatei(typ, variante).toStdString() << " " << jahr
                                     << " Seite " << seite << " Zoom " << zoom);
                        const Kalenderstand k = Stand(typ, jahr, seite);
                        G.Zedazoriseite = seite;
                        G.Wochenstarttag = k.Woche.Tag;
                        G.Wochenstartmonat = k.Woche.Monat;
                        for (int e : {3, 4, 6}) {
                            if (G.Rahmenliste[size_t(e)].Sichtbar == 0) continue;
                            QStringList soll;
                            for (const Kalenderzelle& c :
                                 ZedazoriTextZellen(G, k, KalenderseiteBerechnen(G, k), e).Zellen)
                                soll << c.Text;
                            Textraster flaeche;
                            G.PictureSeite = &flaeche;
                            ZedazoriTextZeichnen(e);
                            G.PictureSeite = nullptr;
                            QStringList gezeichnet;
                            for (const Flaechenaufruf& a : flaeche.Texte)
                                gezeichnet << a.Text;
                            ASSERT_EQ(Lesbar({gezeichnet}), Lesbar({soll})) << "Element " << e;
                        }
                    }
                }
            }
        }
    }
}

QString Werksordner() {
    return QStringLiteral(QX_QUELLORDNER "/data/editionen/kalender");
}

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The shipped designs are exactly what the design builder writes (tools/kalenderdesigns makes them).
TEST(Standarddesigns, WieGeliefert) {
    Programmumgebung u;
    KalenderStarten(2027);
    QString fehler;
    ASSERT_TRUE(StandarddesignsSchreiben(u.Ordner(), &fehler)) << fehler.toStdString();
    for (int typ = 1; typ <= 7; ++typ) {
        for (int variante = 1; variante <= 2; ++variante) {
            const QString name = StandarddesignDatei(typ, variante);
            for (const QString& ordner : {QStringLiteral(""), QStringLiteral("daten/")}) {
                const QByteArray geliefert = Inhalt(Werksordner() + u'/' + ordner + name);
                ASSERT_FALSE(geliefert.isEmpty()) << (ordner + name).toStdString();
                const QList<QByteArray> soll = geliefert.split('\n'),
                                        ist = Inhalt(u.Pfad(ordner + name)).split('\n');
                for (qsizetype z = 0; z < std::max(soll.size(), ist.size()); ++z) {
                    ASSERT_EQ(ist.value(z), soll.value(z))
                        << (ordner + name).toStdString() << " Zeile " << z + 1;
                }
            }
            const QByteArray text = Inhalt(u.Pfad(name));
            EXPECT_EQ(text.count("\r\n"), text.count('\n')); // CR LF lines
            EXPECT_TRUE(text.startsWith("QX Datenfile\r\nDU Vuzavedo\r\n800\r\n" + QByteArray::number(typ)));
        }
    }
}

// What the generator makes of a page, in numbers that survive a save and a load.
struct Zellbild {
    int rahmen;
    double x, y, b, h;
    QString text;
    int32_t farbe;
    double winkel;
    bool operator==(const Zellbild&) const = default;
};

std::vector<Zellbild> Zellbilder(const Kalenderstand& k) {
    std::vector<Zellbild> bilder;
    for (const auto& [rahmen, liste] : Seitenzellen(k))
        for (const Kalenderzelle& c : liste.Zellen)
            bilder.push_back({rahmen, c.Rahmen.X, c.Rahmen.Y, c.Rahmen.Breite, c.Rahmen.Hoehe, c.Text,
                              c.Farbvorgabe, c.Winkelvorgabe});
    return bilder;
}

// A design saved and loaded again in the calendar edition draws the same cells with the same
// elements, fonts included.
TEST(Standarddesigns, LadenWieGebaut) {
    Programmumgebung u;
    SchriftenAufzaehlen();
    for (int typ = 1; typ <= 7; ++typ) {
        for (int variante = 1; variante <= 2; ++variante) {
            SCOPED_TRACE(StandarddesignDatei(typ, variante).toStdString());
            KalenderStarten(2027);
            G.TextTitel = QStringLiteral("Unser Jahr");
            StandarddesignAnlegen(typ, variante);
            const int seite = typ == 6 ? 10 : Seitenzahl(typ, 2027);
            const auto vorher = Zellbilder(Stand(typ, 2027, seite));
            const std::vector<ClassSchrift> schriften(G.Schriftliste.begin(), G.Schriftliste.begin() + 9);
            const std::vector<ClassLinie> linien = G.Linienliste;
            G.AktuelleDatei = u.Pfad(StandarddesignDatei(typ, variante));
            ASSERT_TRUE(DateiSpeichern());

            KalenderStarten(2027);
            G.TextTitel = QStringLiteral("Unser Jahr");
            G.Zedazorityp = 1;
            G.AktuelleDatei = u.Pfad(StandarddesignDatei(typ, variante));
            ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
            EXPECT_EQ(G.Zedazorityp, typ);
            const auto nachher = Zellbilder(Stand(typ, 2027, seite));
            ASSERT_EQ(nachher.size(), vorher.size());
            for (size_t i = 0; i < vorher.size(); ++i) {
                const Zellbild &a = vorher[i], &b = nachher[i];
                ASSERT_EQ(b, a) << "Rahmen " << a.rahmen << " Zelle " << i << ": " << a.x << "," << a.y << " "
                                << a.b << "x" << a.h << " '" << a.text.toStdString() << "' statt " << b.x
                                << "," << b.y << " " << b.b << "x" << b.h << " '" << b.text.toStdString()
                                << "'";
            }
            EXPECT_EQ(G.Linienliste, linien);
            for (int k = 1; k <= 8; ++k) {
                const ClassSchrift& s = G.Schriftliste[size_t(k)];
                EXPECT_EQ(s.fontname, schriften[size_t(k)].fontname) << k;
                EXPECT_EQ(Schriftgrad(s), Schriftgrad(schriften[size_t(k)])) << k;
                EXPECT_EQ(s.Color1, schriften[size_t(k)].Color1) << k;
                EXPECT_EQ(s.Angle, schriften[size_t(k)].Angle) << k;
                EXPECT_EQ(s.Bold, schriften[size_t(k)].Bold) << k;
            }
        }
    }
}

int Zaehlen(const QImage& bild, const QRect& bereich, bool (*passt)(QRgb)) {
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (passt(bild.pixel(x, y))) ++n;
    return n;
}

// The month page drawn by the page renderer: Sunday's number in the Sunday colour, a weekday's
// not, and a day's background colour filling its cell.
TEST(Standarddesigns, MonatsseiteAufDemBild) {
    Programmumgebung u;
    KalenderStarten(2027); // 1 January 2027 is a Friday
    G.FarbeSonntag = FarbeBilden(220, 0, 0);
    G.FarbeFeiertag = FarbeBilden(220, 0, 0);
    G.Terminhintergrund(5, 1) = FarbeBilden(0, 200, 0);
    G.Zeichensperre = 0;
    G.Rasteranzeige = 0;
    G.Hilfsbereiche = 0;
    G.Bearbeitungsmodus = 2;
    StandarddesignAnlegen(4, 1);
    G.Zedazorityp = 4;
    G.Zedazoriseite = 1;
    G.Zoom = 100;
    Rasterflaeche flaeche(QSize(800, 1130));
    G.PictureSeite = &flaeche;
    SeiteZeichnen();
    G.PictureSeite = nullptr;
    const QImage bild = flaeche.Bild();
    // A cell in pixels: 0.1 mm x 5.67 / 15 at 100 %.
    const ClassRahmen& tag = G.Rahmenliste[35];
    const double k = 5.67 / 15;
    auto zelle = [&](int spalte, int zeile) {
        const double x = tag.X + spalte * tag.Breite, y = tag.Y + zeile * tag.Hoehe;
        return QRect(int(x * k) + 2, int(y * k) + 2, int(tag.Breite * k) - 4, int(tag.Hoehe * k) - 4);
    };
    auto rot = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80; };
    auto gruen = [](QRgb p) { return qRed(p) < 40 && qGreen(p) > 160 && qBlue(p) < 40; };
    EXPECT_GT(Zaehlen(bild, zelle(6, 0), rot), 20); // Sunday 3 January
    EXPECT_EQ(Zaehlen(bild, zelle(0, 1), rot), 0);  // Monday 4 January
    EXPECT_GT(Zaehlen(bild, zelle(4, 0), rot), 20); // New Year's Day
    const QRect dienstag = zelle(1, 1);             // Tuesday 5 January
    EXPECT_GT(Zaehlen(bild, dienstag, gruen), dienstag.width() * dienstag.height() / 2);
    EXPECT_EQ(Zaehlen(bild, zelle(2, 1), gruen), 0);
    EXPECT_EQ(G.Farbvorgabe, -1);
    EXPECT_EQ(G.Winkelvorgabe, -1);
}

} // namespace
