#include "calendar/Kalenderentwurf.h"
#include "calendar/Textlage.h"
#include "calendar/modZedazori.h"
#include "platform/Protokollflaeche.h"

#include <iterator>
#include <random>
#include <stdexcept>

namespace {

const int32_t Textfarbe = FarbeBilden(20, 30, 40);
const int32_t Gruen = FarbeBilden(0, 200, 0);
const int32_t Gelb = FarbeBilden(255, 255, 0);

// Stops the drawing at the n-th call of one name, as a failing device would.
class Abbruchflaeche : public Protokollflaeche {
public:
    Abbruchflaeche(QString name, int n) : m_name(std::move(name)), m_rest(n) {}

protected:
    void Mitschreiben(Flaechenaufruf&& aufruf) override {
        if (aufruf.Name == m_name && --m_rest == 0) throw std::runtime_error("Gerät gestört");
        Protokollflaeche::Mitschreiben(std::move(aufruf));
    }

private:
    QString m_name;
    int m_rest;
};

class Kalenderzeichner : public Kalender {
protected:
    void SetUp() override {
        Kalender::SetUp();
        G.Zoomfaktor = 1;
        G.Einheitenfaktor = 5.67;
        G.TwipsProPixelX = 15;
        G.TwipsProPixelY = 15;
        for (int e = 1; e <= 8; ++e) {
            ClassSchrift& s = G.Schriftliste[size_t(e)];
            s.fontname = QStringLiteral("Arial");
            s.FontSize = Wert(10.0);
            s.Sichtbar = -1;
            s.Color1 = Textfarbe;
        }
        for (int e = 1; e <= 8; ++e) {
            ClassLinie& l = G.Linienliste[size_t(e)];
            l.Form = 16; // rectangle: outlined, or filled by a colour override
            l.Color1 = 0;
            l.Color2 = FarbeBilden(255, 255, 255);
        }
        G.PictureSeite = &flaeche;
        // Texts are set into their cells by the recording surface's own metrics.
        ZelltextMessflaecheSetzen(&messflaeche, 1);
        G.Zedazorityp = 4;
        G.Zedazorijahr = 2002; // 1 January a Tuesday
        G.Zedazoriseite = 1;
        G.Feiertagsschalter[1] = 1; // Neujahr, a Tuesday
        G.Feiertagsschalter[2] = 1; // Hl. 3 Könige, a Sunday in 2002
        FeiertageBerechnen();
    }
    void TearDown() override {
        ZelltextMessflaecheSetzen(nullptr);
        G.PictureSeite = nullptr;
        G.Lead2 = nullptr;
        G.Drucker = nullptr;
    }
    std::vector<Flaechenaufruf> Texte() const { return flaeche.Aufrufe(QStringLiteral("Print")); }
    Protokollflaeche flaeche;
    Protokollflaeche messflaeche;
};

// The month page: 31 day numbers, each where the generator put its cell and in the day's colour;
// afterwards no override is left and the element holds its last cell's text.
TEST_F(Kalenderzeichner, MonatsseiteZiffernMitTagesfarben) {
    const Zellenliste zellen = Textzellen(Stand(4, 2002), 3);
    ZedazoriTextZeichnen(3);
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 31u);
    const double k = 5.67;
    for (int tag = 1; tag <= 31; ++tag) {
        const Flaechenaufruf& a = texte[size_t(tag - 1)];
        const ClassRahmen& zelle = zellen.Zellen[size_t(tag - 1)].Rahmen;
        EXPECT_EQ(a.Text, QString::number(tag));
        // The text drawer starts at whole tenths of a millimetre.
        EXPECT_NEAR(a.Zustand.CurrentX, RundenGerade(zelle.X) * k, 1e-6) << tag;
        EXPECT_NEAR(a.Zustand.CurrentY, RundenGerade(zelle.Y) * k, 1e-6) << tag;
        const int wochentag = QDate(2002, 1, tag).dayOfWeek(); // 1 Monday ... 7 Sunday
        int32_t erwartet = Textfarbe;
        if (wochentag == 6) erwartet = Samstagsfarbe;
        if (tag == 1) erwartet = Feiertagsfarbe;
        if (wochentag == 7) erwartet = Sonntagsfarbe; // 6 January: a holiday on a Sunday
        EXPECT_EQ(a.Zustand.ForeColor, erwartet) << tag;
        EXPECT_EQ(a.Schrift.Escapement, 0) << tag;
    }
    // 1 January in the Tuesday column, 7 January at the start of the second row.
    EXPECT_NEAR(texte[0].Zustand.CurrentX, (300 + 1400.0 / 7) * k, 1e-6);
    EXPECT_NEAR(texte[6].Zustand.CurrentX, 300 * k, 1e-6);
    EXPECT_NEAR(texte[6].Zustand.CurrentY, RundenGerade(400 + 1240.0 / 6) * k, 1e-6);

    EXPECT_EQ(G.Farbvorgabe, -1);
    EXPECT_EQ(G.Winkelvorgabe, -1);
    EXPECT_EQ(G.Schriftliste[3].Textstring, QStringLiteral("31"));
    EXPECT_EQ(G.Schriftliste[3].Color1, Textfarbe);
    EXPECT_EQ(G.Arbeitsrahmen, zellen.Zellen.back().Rahmen);
}

// Every text element of a month page: what each draws, in which colour, and what it keeps.
TEST_F(Kalenderzeichner, MonatsseiteAlleTextelemente) {
    G.Termintexte(10, 1) = Wert(QStringLiteral("Zahnarzt"));
    G.Termintextfarbe(10, 1) = Gruen;
    G.Monatsbildtext[1] = QStringLiteral("Winter");
    // Room in each day's cell for the whole appointment texts.
    G.Rahmenliste[5].Breite = 190;
    G.Schriftliste[5].FontSize = Wert(6.0);
    struct Fall {
        int rahmen;
        QStringList texte;
        std::vector<int32_t> farben;
        QString danach;
    } faelle[] = {
        {1, {"Titel"}, {Textfarbe}, "Titel"},
        {2, {"Januar"}, {Textfarbe}, "Januar"},
        {5, {"Neujahr", "Hl. 3 Könige", "Zahnarzt"}, {Feiertagsfarbe, Feiertagsfarbe, Gruen}, ""},
        {6, {"2", "3", "4", "5"}, {Textfarbe, Textfarbe, Textfarbe, Textfarbe}, ""},
        {7, {"Fuss"}, {Textfarbe}, "Fuss"},
        {8, {"Winter"}, {Textfarbe}, "Winter"},
    };
    for (const Fall& f : faelle) {
        flaeche.Leeren();
        ZedazoriTextZeichnen(f.rahmen);
        QStringList texte;
        std::vector<int32_t> farben;
        for (const Flaechenaufruf& a : Texte()) {
            texte << a.Text;
            farben.push_back(a.Zustand.ForeColor);
        }
        EXPECT_EQ(texte, f.texte) << f.rahmen;
        EXPECT_EQ(farben, f.farben) << f.rahmen;
        EXPECT_EQ(G.Schriftliste[size_t(f.rahmen)].Textstring, f.danach) << f.rahmen;
        EXPECT_EQ(G.Farbvorgabe, -1);
        EXPECT_EQ(G.Winkelvorgabe, -1);
    }
    // The weekday names of the seven columns, Sunday in its colour.
    flaeche.Leeren();
    ZedazoriTextZeichnen(4);
    const auto namen = Texte();
    ASSERT_EQ(namen.size(), 31u);
    EXPECT_EQ(namen[0].Text, QStringLiteral("Di"));
    EXPECT_EQ(namen[5].Text, QStringLiteral("So"));
    EXPECT_EQ(namen[5].Zustand.ForeColor, Sonntagsfarbe);
    EXPECT_EQ(namen[6].Zustand.ForeColor, Textfarbe);
}

// A day's text longer than its cell goes onto the lines the cell has room for and is cut at its
// edge; a title longer than its box is drawn smaller. The elements keep their own size and hold
// the whole text, as a saved design holds it.
TEST_F(Kalenderzeichner, LangeTexteBleibenInIhrerZelle) {
    const double k = 5.67;
    G.Zedazoriseite = 12;
    const QString termin = QString::fromUtf8("Bescherung bei Oma und Opa in Lüdenscheid um 17 Uhr");
    G.Termintexte(24, 12) = Wert(termin);
    // Characters of the recording surface: 6.5 pixels, 17.2 tenths at 10 pt; lines 42.3 tenths.
    G.Rahmenliste[5].Breite = 190;
    G.Rahmenliste[5].Hoehe = 90;
    const Zellenliste zellen = Textzellen(Stand(4, 2002, 12), 5);
    ASSERT_EQ(zellen.Zellen.size(), 1u);
    const ClassRahmen& zelle = zellen.Zellen[0].Rahmen;
    ZedazoriTextZeichnen(5);
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].Text, QStringLiteral("Bescherung"));
    EXPECT_EQ(texte[1].Text, QStringLiteral("bei Oma un"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(texte[size_t(i)].Zustand.CurrentX, RundenGerade(zelle.X) * k, 1e-6);
        EXPECT_GE(texte[size_t(i)].Zustand.CurrentY, zelle.Y * k);
        EXPECT_LE(texte[size_t(i)].Zustand.CurrentY + 16 * 15, (zelle.Y + zelle.Hoehe) * k);
    }
    EXPECT_NEAR(texte[1].Zustand.CurrentY - texte[0].Zustand.CurrentY, 16 * 15, 0.5 * k);
    EXPECT_EQ(G.Schriftliste[5].Textstring, QString());
    EXPECT_EQ(G.Winkelvorgabe, -1);

    flaeche.Leeren();
    const QString titel = QString::fromUtf8("Familienkalender 2027 – Familie Müller-Lüdenscheid");
    G.TextTitel = titel;
    G.Schriftliste[1].FontSize = Wert(24.0);
    ZedazoriTextZeichnen(1);
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_EQ(Texte()[0].Text, titel);
    // 24 pt would be 2,116 tenths wide; at 11.5 pt (15 pixels) the 50 characters take 992 of 1,000.
    EXPECT_EQ(Texte()[0].Schrift.Hoehe, -15);
    EXPECT_EQ(G.Schriftliste[1].FontSize, Wert(24.0));
    EXPECT_EQ(G.Schriftliste[1].Textstring, titel);
}

// Broken onto lines at any right angle and alignment, a day's text keeps to its cell, its lines
// side by side across the cell and none over another.
TEST_F(Kalenderzeichner, UmbruchInJederLage) {
    G.Zedazoriseite = 12;
    G.Termintexte(24, 12) = Wert(
        QString::fromUtf8("Geburtstag Tante Hildegard – Kaffee und Kuchen bei Familie Müller-Lüdenscheid"));
    G.Rahmenliste[5].Breite = 180; // ten characters of 17.2 tenths, four lines of 42.3
    G.Rahmenliste[5].Hoehe = 180;
    const ClassRahmen zelle = Textzellen(Stand(4, 2002, 12), 5).Zellen.at(0).Rahmen;
    const double spiel = 0.5 * 15 / 5.67 + 0.5;
    for (int16_t winkel : {0, 90, 180, 270}) {
        for (auto [h, v] : {std::pair{0, 0}, {1, 1}, {2, 2}, {0, 2}, {2, 0}}) {
            // Turned to the right, the text drawer places a text that is not centred by its own
            // length: only a centred one has a place in its cell to keep to.
            if (winkel == 270 && (h != 1 || v != 1)) continue;
            SCOPED_TRACE(testing::Message() << winkel << " Grad, Ausrichtung " << h << "/" << v);
            ClassSchrift& e = G.Schriftliste[5];
            e.Angle = winkel;
            e.AusrichtungH = int16_t(h);
            e.AusrichtungV = int16_t(v);
            flaeche.Leeren();
            ZedazoriTextZeichnen(5);
            const auto texte = Texte();
            ASSERT_GE(texte.size(), 3u);
            std::vector<QRectF> zeilen;
            for (const Flaechenaufruf& a : texte) {
                const QRectF r = Textflaeche(a, flaeche);
                EXPECT_TRUE(Umschliesst(Flaeche(zelle), r, spiel))
                    << "'" << a.Text.toStdString() << "' " << r.x() << "," << r.y() << " " << r.width() << "x"
                    << r.height();
                for (const QRectF& z : zeilen) {
                    const QRectF schnitt = z.intersected(r);
                    // Lines start at whole tenths of a millimetre: neighbours may share a tenth.
                    EXPECT_LE(std::min(schnitt.width(), schnitt.height()), 1) << a.Text.toStdString();
                }
                zeilen.push_back(r);
            }
        }
    }
}

// The appointment frames: a day's background fills its frame (the appointment's over the
// holiday's), every other day is drawn with the element's own colours.
TEST_F(Kalenderzeichner, TerminrahmenMitHintergrund) {
    G.Feiertaghintergrund(10, 1) = Gelb;
    G.Terminhintergrund(10, 1) = Gruen;
    G.Feiertaghintergrund(11, 1) = Gelb;
    const ClassLinie vorher = G.Linienliste[5];
    ZedazoriRahmenZeichnen(36);
    const auto gefuellt = flaeche.Aufrufe(QStringLiteral("Polygon"));
    const auto umrissen = flaeche.Aufrufe(QStringLiteral("Polyline"));
    ASSERT_EQ(gefuellt.size(), 2u);
    EXPECT_EQ(umrissen.size(), 29u);
    EXPECT_EQ(gefuellt[0].Zustand.FillColor, Gruen);
    EXPECT_EQ(gefuellt[0].Zustand.FillStyle, 0);
    EXPECT_EQ(gefuellt[1].Zustand.FillColor, Gelb);
    EXPECT_EQ(G.Farbvorgabe, -1);
    EXPECT_EQ(G.Linienliste[5], vorher);
    // The day frames draw one outline per day and never fill.
    flaeche.Leeren();
    ZedazoriRahmenZeichnen(35);
    EXPECT_EQ(flaeche.Aufrufe(QStringLiteral("Polyline")).size(), 31u);
    EXPECT_TRUE(flaeche.Aufrufe(QStringLiteral("Polygon")).empty());
}

// The year calendar turns its second half upright whatever the element's own angle, and the
// element keeps that angle.
TEST_F(Kalenderzeichner, JahrkalenderZweiteHaelfteAufrecht) {
    G.Zedazorityp = 2;
    G.Schriftliste[3].Angle = 90;
    ZedazoriTextZeichnen(3);
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 365u);
    const int ersteHaelfte = 31 + 28 + 31 + 30 + 31 + 30;
    for (size_t i = 0; i < texte.size(); ++i)
        EXPECT_EQ(texte[i].Schrift.Escapement, int(i) < ersteHaelfte ? 900 : 0) << i;
    EXPECT_EQ(G.Winkelvorgabe, -1);
    EXPECT_EQ(G.Schriftliste[3].Angle, 90);
    // Title and footer: at their design place turned, at the mirrored place upright.
    flaeche.Leeren();
    G.Schriftliste[1].Angle = 180;
    ZedazoriTextZeichnen(1);
    ASSERT_EQ(Texte().size(), 2u);
    EXPECT_EQ(Texte()[0].Schrift.Escapement, 1800);
    EXPECT_EQ(Texte()[1].Schrift.Escapement, 0);
    EXPECT_EQ(G.Winkelvorgabe, -1);
}

// A device that fails in the middle of a page leaves no override behind, and the element holds
// the same text as after a complete redraw.
TEST_F(Kalenderzeichner, AbbruchHinterlaesstKeineVorgabe) {
    Abbruchflaeche text(QStringLiteral("Print"), 6); // 6 January: Sunday colour in force
    G.PictureSeite = &text;
    G.Zedazorityp = 2;
    G.Schriftliste[3].Angle = 90;
    EXPECT_THROW(ZedazoriTextZeichnen(3), std::runtime_error);
    EXPECT_EQ(G.Farbvorgabe, -1);
    EXPECT_EQ(G.Winkelvorgabe, -1);
    EXPECT_EQ(G.Schriftliste[3].Textstring, QStringLiteral("31"));
    EXPECT_EQ(G.Schriftliste[3].Angle, 90);

    G.Zedazorityp = 4;
    G.Terminhintergrund(1, 1) = Gruen;
    Abbruchflaeche form(QStringLiteral("Polygon"), 1);
    G.PictureSeite = &form;
    EXPECT_THROW(ZedazoriRahmenZeichnen(36), std::runtime_error);
    EXPECT_EQ(G.Farbvorgabe, -1);
}

// The target rule of the pass; without a surface nothing is drawn but the element still takes
// its text. Frames that are not calendar frames draw nothing and leave no override.
TEST_F(Kalenderzeichner, ZielUndUngueltigeRahmen) {
    Protokollflaeche drucker(Protokollflaeche::Art::Drucker, 600);
    G.Drucker = &drucker;
    G.Druckmodus = -1;
    ZedazoriTextZeichnen(2);
    EXPECT_TRUE(Texte().empty());
    // The printer writes through the device (TextOut) while GDI printing is on.
    const auto gedruckt = drucker.Aufrufe(QStringLiteral("TextOut"));
    ASSERT_EQ(gedruckt.size(), 1u);
    EXPECT_EQ(gedruckt[0].Text, QStringLiteral("Januar"));
    G.Druckmodus = 0;

    G.PictureSeite = nullptr;
    G.Schriftliste[2].Textstring = QStringLiteral("alt");
    ZedazoriTextZeichnen(2);
    EXPECT_EQ(G.Schriftliste[2].Textstring, QStringLiteral("Januar"));
    G.PictureSeite = &flaeche;

    for (double i : {0.0, -1.0, 40.0, 999.0, 33.0 /* a line frame */}) {
        G.Winkelvorgabe = 45;
        ZedazoriTextZeichnen(i);
        EXPECT_EQ(G.Winkelvorgabe, -1) << i;
        EXPECT_EQ(G.Farbvorgabe, -1) << i;
    }
    for (double i : {0.0, 3.0 /* a text frame */, 40.0, 1e12})
        ZedazoriRahmenZeichnen(i);
    EXPECT_TRUE(flaeche.Aufrufe().empty());
}

// Words and lengths people type into a day's appointment and the title.
const char* const Woerter[] = {"Zahnarzt",
                               "Geburtstag",
                               "Tante",
                               "Hildegard",
                               "Müller-Lüdenscheid",
                               "um",
                               "15",
                               "Uhr",
                               "–",
                               "Tag",
                               "der",
                               "Dt.",
                               "Einheit",
                               "Donaudampfschifffahrtsgesellschaft",
                               "Oma",
                               "Opa",
                               "2027"};

QString Zufallstext(std::mt19937& zufall, int hoechstens) {
    const int n = std::uniform_int_distribution<int>(1, hoechstens)(zufall);
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << QString::fromUtf8(
            Woerter[std::uniform_int_distribution<size_t>(0, std::size(Woerter) - 1)(zufall)]);
    return w.join(u' ');
}

// The screen shows what the paper shows: the lines are set once by the fine measure, and where the
// screen's whole-pixel font (at 100 %, 8 pt is 11 pixels where 10.67 are due) or the printer's
// draws a line longer, it draws it a pixel smaller instead of cutting it shorter. Over many texts
// and sizes both targets draw the same lines, each whole inside its cell.
TEST_F(Kalenderzeichner, SchirmZeigtWasDasPapierZeigt) {
    Protokollflaeche fein; // the fine measure: a 96 dpi picture enlarged 12.5 times
    ZelltextMessflaecheSetzen(&fein, 12.5);
    Protokollflaeche drucker(Protokollflaeche::Art::Drucker, 600);
    G.Zedazoriseite = 12;
    G.Rahmenliste[5].Breite = 190;
    G.Rahmenliste[5].Hoehe = 90;
    const Kalenderstand k = Stand(4, 2002, 12);
    std::mt19937 zufall(47);
    int verkleinert = 0; // lines the screen drew a pixel smaller
    for (int runde = 0; runde < 60; ++runde) {
        const double grade[] = {5, 7.5, 8, 8.5, 11, 12.5};
        G.Schriftliste[5].FontSize = Wert(grade[runde % 6]);
        G.Schriftliste[1].FontSize = Wert(24.0);
        G.TextTitel = Zufallstext(zufall, 14);
        for (int d = 1; d <= 31; ++d)
            G.Termintexte(d, 12) = Wert(Zufallstext(zufall, 9));
        struct Zeile {
            int element;
            QString text;
            int32_t hoehe;
        };
        auto zeichnen = [&](Protokollflaeche& ziel) {
            const bool papier = ziel.IstDrucker();
            G.Druckmodus = papier ? -1 : 0;
            G.Drucker = papier ? &ziel : nullptr;
            G.PictureSeite = papier ? nullptr : &ziel;
            G.TwipsProPixelX = G.TwipsProPixelY = ziel.TwipsPerPixelX();
            const double spiel = ziel.TwipsPerPixelX() / G.Einheitenfaktor + 0.5;
            std::vector<Zeile> zeilen;
            for (int e : {1, 5}) {
                ziel.Leeren();
                ZedazoriTextZeichnen(e);
                const Zellenliste zellen = Textzellen(k, e);
                for (const Flaechenaufruf& a : ziel.Aufrufe()) {
                    if (a.Name != QLatin1String("Print") && a.Name != QLatin1String("TextOut")) continue;
                    zeilen.push_back({e, a.Text, a.Schrift.Hoehe});
                    const QRectF r = Textflaeche(a, ziel);
                    bool inZelle = false;
                    for (const Kalenderzelle& c : zellen.Zellen)
                        inZelle = inZelle || Umschliesst(Flaeche(c.Rahmen), r, spiel);
                    EXPECT_TRUE(inZelle)
                        << (papier ? "Papier" : "Schirm") << " '" << a.Text.toStdString() << "' " << r.x()
                        << "," << r.y() << " " << r.width() << "x" << r.height();
                }
            }
            G.Druckmodus = 0;
            G.Drucker = nullptr;
            G.PictureSeite = &flaeche;
            G.TwipsProPixelX = G.TwipsProPixelY = 15;
            return zeilen;
        };
        Protokollflaeche schirm;
        const std::vector<Zeile> aufDemSchirm = zeichnen(schirm), aufDemPapier = zeichnen(drucker);
        ASSERT_EQ(aufDemSchirm.size(), aufDemPapier.size()) << "Runde " << runde;
        for (size_t i = 0; i < aufDemSchirm.size(); ++i) {
            EXPECT_EQ(aufDemSchirm[i].text, aufDemPapier[i].text)
                << "Runde " << runde << ", Element " << aufDemSchirm[i].element;
            // The set size on screen (rounded half to even), or a pixel less.
            const Wert grad =
                aufDemSchirm[i].element == 1 ? G.Schriftliste[1].FontSize : G.Schriftliste[5].FontSize;
            if (aufDemSchirm[i].element == 5 && -aufDemSchirm[i].hoehe < AlsLong(grad.Zahl(0) * 96 / 72))
                ++verkleinert;
        }
    }
    // The rounded-up sizes did need the smaller pixel somewhere.
    EXPECT_GT(verkleinert, 0);
}

} // namespace
