// Every shipped template, layout and sample design of every edition as the program applies it, with
// long texts typed into every field: each text that can show lies on its card, label or page, apart
// from every other text and from every shape, picture and design ornament. A text is measured as
// the text drawer measures it and set as the drawer sets it into its place: made smaller, broken
// or cut where it is longer than its frame on the card, label or page. A sample may set a white text on a
// dark band on purpose. The card edition's category field (30) only selects records for printing: its text
// stays wholly beside the card, where the print clip keeps it off paper.

#include "support/Fakes.h"
#include "support/Werksedition.h"

#include "files/modDaten.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/Designs.h"
#include "render/ModLinie.h"
#include "render/Rahmentextsatz.h"
#include "render/modSchrift.h"

#include <QDir>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

enum class Art { Briefkopf, Visitenkarten, Etiketten };

struct Edition {
    const char* ordner;
    Art art;
};

void PrintTo(const Edition& e, std::ostream* os) {
    *os << e.ordner;
}

// Long entries for the ten fields of a record (a card's data fields 21 to 30, a label's address
// lines), longer than any of the shipped records.
const char* const LangeFelder[10] = {
    "Weinhandel Rheingold GmbH", "Dr. Sabine Krüger-Hohenstein", "Schwanthalerstraße 127",
    "60313 Frankfurt am Main", "Tel.: 069 90009 333", "Mobil: 0151 2345 6789", "sabine.krueger@example.net",
    "www.rheingold-wein.de", "Geschäftsführende Gesellschafterin",
    // The category: a long note that selects cards for printing.
    "Lieferant für Weine aus dem Rheingau, Ansprechpartner für Messen, Kundenkarte seit 2019"};

// A label's small places hold an entry of about 17 characters; the first is the sender line.
const char* const KurzeFelder[10] = {"Muster GmbH · Heidestraße 17 · 51147 Köln",
                                     "Erika Mustermann",
                                     "Heidestraße 17",
                                     "51147 Köln",
                                     "Tel. 0221 471012",
                                     "Mobil 0171 23456",
                                     "info@example.com",
                                     "Fax 0221 471013",
                                     "Einkäuferin",
                                     "Kunde seit 2019"};

// The letterhead's sender texts 1 to 10 and bank lines 11 to 20.
QString Brieftext(int i) {
    static const char* const texte[10] = {
        "Weinhandel Rheingold GmbH",
        "Dr. Sabine Krüger-Hohenstein",
        "Schwanthalerstraße 127",
        "60313 Frankfurt am Main",
        "Telefon 069 90009 333",
        "Mobil 0151 2345 6789",
        "sabine.krueger@example.net",
        "Telefax 069 90009 334",
        "Weinhandel Rheingold GmbH · Schwanthalerstraße 127 · 60313 Frankfurt am Main",
        "Weinhandel Rheingold GmbH · Geschäftsführerin Dr. Sabine Krüger · Amtsgericht Frankfurt "
        "HRB 00000 · IBAN DE00 0000 0000 0000 0000 00"};
    if (i <= 10) return QString::fromUtf8(texte[i - 1]);
    return QStringLiteral("Rheinische Volksbank eG · IBAN DE12 3456 7890 1234 5678 %1 · BIC GENODED1RVB")
        .arg(i);
}

QString LangerText(Art art, int i) {
    if (art == Art::Briefkopf) return Brieftext(i);
    if (art == Art::Etiketten) {
        // The address lines have the label's width, the further fields a small place.
        if (i >= 21 && i <= 24) return QString::fromUtf8(LangeFelder[i - 21]);
        return QString::fromUtf8(KurzeFelder[(i - 1) % 10]);
    }
    return QString::fromUtf8(LangeFelder[(i - 1) % 10]);
}

// The template, then layout n (none for 0).
void mitLayout(Programmumgebung& u, const Edition& e, int n) {
    Werksedition::Starten(u, e.ordner);
    if (n > 0) Werksedition::LayoutAnwenden(u, n);
}

// The texts the user can type into: the letterhead's sender texts and bank lines, the card's data
// fields (a fixed text of a card shares its data field's place: the user fills one of the two), the
// label's data fields and every one of its fixed texts, those a layout keeps hidden until typed
// included.
std::vector<int> Eingabefelder(Art art) {
    std::vector<int> felder;
    for (int i = 1; i <= 30; ++i) {
        bool ja = false;
        if (art == Art::Briefkopf) ja = i <= 20;
        if (art == Art::Visitenkarten) ja = i >= 21;
        if (art == Art::Etiketten) ja = i <= 10 || i >= 21;
        if (ja) felder.push_back(i);
    }
    return felder;
}

// Typing into a panel box: the box takes the focus (its frame becomes current), then the text.
void tippen(Art art, const std::vector<int>& felder) {
    for (int i : felder) {
        G.AktRahmen = i;
        G.AktSchrift = i;
        Text1Setzen(i, LangerText(art, i));
    }
}

// Where the text of frame i shows, in tenths of a millimetre: measured as the drawer measures it
// (a surface's font at four times the screen's resolution, so that pixel rounding stays small),
// set into its place as the drawer sets it, and each line a twentieth wider to hold any printer's
// hinting.
QRectF Textflaeche(int i) {
    const ClassSchrift& s = G.Schriftliste[size_t(i)];
    const ClassRahmen& r = G.Rahmenliste[size_t(i)];
    const double zoom = 4;
    Rasterflaeche mass;
    const double dpi = mass.GetDeviceCaps(Gdi::LOGPIXELSX);
    // A line's extent in twips at the zoom.
    auto ausdehnung = [&](const QString& zeile, double punkte) {
        ClassSchrift probe = s;
        probe.FontSize = Wert(punkte);
        const LogFont lf =
            SchriftBeschreiben(probe, 0, zoom, mass.GetDeviceCaps(Gdi::LOGPIXELSY), Gdi::DEFAULT_CHARSET);
        const int schrift = mass.CreateFontIndirect(lf);
        mass.SelectObject(schrift);
        mass.SetTextCharacterExtra(s.CharSpace);
        const QSize a = mass.GetTextExtentPoint32(zeile);
        mass.SelectObject(0);
        mass.DeleteObject(schrift);
        return QSizeF(a.width() / dpi * 1440, a.height() / dpi * 1440);
    };
    const double k = zoom * G.Einheitenfaktor;
    Zelltextsatz satz =
        RahmentextSetzen(s.Textstring, s, r, ::Textflaeche(), [&](const QString& z, double p) {
            const QSizeF a = ausdehnung(z, p);
            return Zeilenmass{a.width() / k, a.height() / k};
        });
    if (satz.Punkte == 0) satz = {Schriftgrad(s), {s.Textstring}, {r}, false};
    QRectF flaeche;
    for (size_t z = 0; z < satz.Zeilen.size(); ++z) {
        const QSizeF a = ausdehnung(satz.Zeilen[z], satz.Punkte);
        const double W = a.width() * 1.05 / zoom, H = a.height() / zoom;
        const Textstart st = StartpunktBerechnen(s.AusrichtungH, s.AusrichtungV, 0, satz.Rahmen[z], W, H, 1,
                                                 G.Einheitenfaktor, false);
        flaeche |= QRectF(st.px, st.py, W / G.Einheitenfaktor, H / G.Einheitenfaktor);
    }
    return flaeche;
}

// The card, label or page the frames belong to.
QRectF flaeche() {
    if (G.Briefkopfmodus != 0) return QRectF(0, 0, G.Seite.Breite, G.Seite.Hoehe);
    return QRectF(0, 0, G.Etikett.Breite, G.Etikett.Hoehe);
}

struct Zierde {
    QString name;
    QPainterPath form;
    std::vector<int32_t> farben; // every colour it shows
};

double Helligkeit(int32_t farbe) {
    const RGBFarbe f = FarbeZerlegen(farbe);
    return (0.299 * f.Rot + 0.587 * f.Gruen + 0.114 * f.Blau) / 255;
}

// A sample may set a text in white on a dark band or bar on purpose: that reads. Any other text
// on an ornament does not (black on red, black on black).
bool WeissAufDunkel(int32_t text, const Zierde& z) {
    if (text != FarbeBilden(255, 255, 255)) return false;
    return std::all_of(z.farben.begin(), z.farben.end(), [](int32_t f) { return Helligkeit(f) < 0.6; });
}

QPainterPath Figurpfad(bool rechteck, bool ellipse, const std::vector<QPoint>& p) {
    QPainterPath pfad;
    if (rechteck || ellipse) {
        const QRectF r = QRectF(QPointF(p[0]), QPointF(p[1])).normalized();
        if (ellipse)
            pfad.addEllipse(r);
        else
            pfad.addRect(r);
    } else {
        QPolygonF poly;
        for (const QPoint& q : p)
            poly << QPointF(q);
        pfad.addPolygon(poly);
        pfad.closeSubpath();
    }
    return pfad;
}

// Every visible shape (with its shadow), picture and the design's figures, in tenths of a
// millimetre. A design in white on a coloured or patterned background shows the background where
// it leaves the card free: then that rest is the ornament.
std::vector<Zierde> Zierden() {
    std::vector<Zierde> z;
    for (int i = 1; i <= int(G.AnzahlRahmen); ++i) {
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        if (r.Sichtbar == 0) continue;
        if (r.Objekttyp == QLatin1String("Bild")) {
            QPainterPath p;
            p.addRect(QRectF(r.X, r.Y, r.Breite, r.Hoehe));
            z.push_back({QStringLiteral("Bild %1").arg(i), p, {}});
        }
        if (r.Objekttyp != QLatin1String("Linie")) continue;
        const ClassLinie& l = G.Linienliste[size_t(RundenGerade(r.Objektnummer.Zahl(0)))];
        std::vector<Formpass> paesse = LinienschattenPaesse(l, 1);
        paesse.push_back({});
        QPainterPath p;
        for (const Formpass& pass : paesse)
            // Massstab 10 and 10 twips per pixel: one pixel is a tenth of a millimetre, and so is
            // a stroke's unit at this zoom.
            for (const Formfigur& f : FormGeometrie(l, r, pass.VersatzX * 10 / 5.67,
                                                    pass.VersatzY * 10 / 5.67, 10, 10 / 5.67, 10, 10))
                p.addPath(Figurpfad(f.Typ == Formfigur::Art::Rectangle, f.Typ == Formfigur::Art::Ellipse,
                                    f.Punkte));
        std::vector<int32_t> farben{l.Color1, l.Color2};
        if (l.ShadowDeep > 0) farben.insert(farben.end(), {l.ShadowColor1, l.ShadowColor2});
        z.push_back({QStringLiteral("Form %1").arg(i), p, farben});
    }
    const ClassEtikett& e = G.Etikett;
    if (e.Farbueberlauf > 0 && e.Design >= 1 && e.Design <= 13) {
        QPainterPath figuren;
        for (const Designfigur& f :
             DesignFiguren(e.Design, e.Breite * 10, e.Hoehe * 10, e.Designbreite * 10, 10, 10))
            figuren.addPath(
                Figurpfad(f.Typ == Designfigur::Art::Rechteck, f.Typ == Designfigur::Art::Ellipse, f.Punkte));
        figuren.setFillRule(Qt::WindingFill);
        std::vector<int32_t> farben{e.Farbe3};
        if (e.Farbe3 == FarbeBilden(255, 255, 255)) {
            QPainterPath karte;
            karte.addRect(flaeche());
            figuren = karte.subtracted(figuren.simplified());
            farben = {e.Farbe1, e.Farbe2};
        }
        z.push_back({QStringLiteral("Design %1").arg(e.Design), figuren, farben});
    }
    return z;
}

void pruefen(const Edition& e, const std::string& was) {
    SCOPED_TRACE(was);
    const QRectF karte = flaeche();
    const bool karten = e.art == Art::Visitenkarten;
    std::vector<std::pair<int, QRectF>> zeigend;
    for (int i = 1; i <= 30; ++i) {
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        const ClassSchrift& s = G.Schriftliste[size_t(i)];
        if (r.Objekttyp != QLatin1String("Schrift") || s.Textstring.isEmpty()) continue;
        // A data field of the card and label editions shows as soon as its field holds a text.
        const bool datenfeld = e.art != Art::Briefkopf && i >= 21;
        if (r.Sichtbar == 0 && !datenfeld) continue;
        const QRectF text = Textflaeche(i);
        if (i == 30 && karten) {
            EXPECT_FALSE(text.intersects(karte)) << "Kategorie " << text.x() << " " << text.width();
            continue;
        }
        // Where the program gives a frame more width than its place has on the label (the label's
        // width in layouts 3 and 5, 600 in layout 4), the frame reaches beyond the label's edge,
        // which cuts it: the edge its text runs from lies on the label.
        QRectF rahmen(r.X, r.Y, r.Breite, r.Hoehe);
        if (e.art == Art::Etiketten && (r.X < 0 || r.X + r.Breite > karte.width())) {
            EXPECT_NE(s.AusrichtungH, 1) << "Rahmen " << i;
            const double anfang = s.AusrichtungH == 0 ? r.X : r.X + r.Breite;
            EXPECT_TRUE(anfang > 0 && anfang < karte.width()) << "Rahmen " << i << ": " << r.X;
            const double links = std::max(r.X, 0.0);
            rahmen = QRectF(links, r.Y, std::min(r.X + r.Breite, karte.width()) - links, r.Hoehe);
        }
        EXPECT_TRUE(karte.contains(rahmen))
            << "Rahmen " << i << ": " << r.X << " " << r.Y << " " << r.Breite << " " << r.Hoehe;
        // What runs past the card's edge is cut there; the rest must be on the card.
        const QRectF sichtbar = text.intersected(karte);
        EXPECT_GE(sichtbar.width(), text.width() * 0.999) << "Text " << i << " über den Rand geschnitten";
        zeigend.emplace_back(i, sichtbar);
    }
    for (size_t a = 0; a < zeigend.size(); ++a)
        for (size_t b = a + 1; b < zeigend.size(); ++b)
            EXPECT_FALSE(zeigend[a].second.intersects(zeigend[b].second))
                << "Text " << zeigend[a].first << " und " << zeigend[b].first;
    for (const Zierde& z : Zierden())
        for (const auto& [i, text] : zeigend)
            if (!WeissAufDunkel(G.Schriftliste[size_t(i)].Color1, z)) {
                EXPECT_FALSE(z.form.intersects(text)) << z.name.toStdString() << " über Text " << i;
            }
}

class WerksdatenLage : public ::testing::TestWithParam<Edition> {};

TEST_P(WerksdatenLage, LangeTexteAufDerKarteUndNebeneinander) {
    const Edition& e = GetParam();
    Programmumgebung u;
    for (int n = 0; n <= 5; ++n) {
        mitLayout(u, e, n);
        tippen(e.art, Eingabefelder(e.art));
        pruefen(e, n > 0 ? "Layout" + std::to_string(n) : "neu.lay");
    }
    const QStringList designs = QDir(u.Pfad("daten")).entryList({"design*.qxv"}, QDir::Files);
    // A sample letter, then each layout after it: the sample's ornaments stay, and the layouts keep
    // their texts where no sample letter puts one. A business card has no room for that: its
    // samples place their ornaments across the card, each with its own arrangement of the texts.
    const int layouts = e.art == Art::Briefkopf ? 5 : 0;
    for (const QString& name : designs) {
        for (int n = 0; n <= layouts; ++n) {
            Werksedition::Starten(u, e.ordner);
            Werksedition::VorlageLaden(name);
            if (n > 0) Werksedition::LayoutAnwenden(u, n);
            tippen(e.art, Eingabefelder(e.art));
            pruefen(e, name.toStdString() + (n > 0 ? " Layout" + std::to_string(n) : ""));
        }
    }
    // Every edition with the list "Vorlage" brings its 19 sample designs.
    if (e.art != Art::Etiketten) {
        EXPECT_EQ(designs.size(), 19);
    }
}

// A text the user typed stays on the page when a layout is chosen: the layout moves it, and it
// still shows, apart from the rest.
TEST_P(WerksdatenLage, GetippteTexteBleibenNachDemLayout) {
    const Edition& e = GetParam();
    Programmumgebung u;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("Layout" + std::to_string(n));
        Werksedition::Starten(u, e.ordner);
        std::vector<int> felder = Eingabefelder(e.art);
        // The letterhead's bank lines are hidden until typed, in the template as in every layout.
        std::erase_if(felder, [&](int i) { return e.art == Art::Briefkopf && i > 10; });
        tippen(e.art, felder);
        Werksedition::LayoutAnwenden(u, n);
        for (int i : felder) {
            if (i > 20) continue; // data fields always show
            const bool festBeiEtiketten = e.art == Art::Etiketten && i > 1;
            if (festBeiEtiketten && G.Rahmenliste[size_t(i)].Sichtbar == 0) continue;
            EXPECT_NE(G.Rahmenliste[size_t(i)].Sichtbar, 0) << "Text " << i;
            EXPECT_EQ(G.Schriftliste[size_t(i)].Textstring, LangerText(e.art, i)) << "Text " << i;
        }
        pruefen(e, "getippt, dann Layout" + std::to_string(n));
    }
}

INSTANTIATE_TEST_SUITE_P(Editionen, WerksdatenLage,
                         ::testing::Values(Edition{"briefkopf", Art::Briefkopf},
                                           Edition{"visitenkarten", Art::Visitenkarten},
                                           Edition{"etiketten", Art::Etiketten}),
                         [](const auto& info) { return std::string(info.param.ordner); });

// The label's sender (text 1) shows in every layout where the layout's name puts it: on the left in
// layout 1 ("Absender links"), as a line on top in layout 2 ("Absenderzeile oben") and the others,
// and never on an address line's place.
TEST(WerksdatenLage, EtikettAbsenderWoDerNameEsSagt) {
    Programmumgebung u;
    const Edition e{"etiketten", Art::Etiketten};
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        mitLayout(u, e, n);
        const ClassRahmen& absender = G.Rahmenliste[1];
        EXPECT_NE(absender.Sichtbar, 0);
        double adresseOben = 1e9, adresseLinks = 1e9;
        for (int d = 21; d <= 24; ++d) {
            adresseOben = std::min(adresseOben, G.Rahmenliste[size_t(d)].Y);
            adresseLinks = std::min(adresseLinks, G.Rahmenliste[size_t(d)].X);
        }
        if (n == 1) {
            EXPECT_LT(absender.X + absender.Breite, adresseLinks); // a column left of the address
            for (int f = 2; f <= 10; ++f)
                EXPECT_LT(G.Rahmenliste[size_t(f)].X + G.Rahmenliste[size_t(f)].Breite, adresseLinks) << f;
        } else {
            EXPECT_LE(absender.Y + absender.Hoehe, adresseOben); // a line above the address
        }
    }
}

// The label template: typing a fixed text, or importing an earlier label file (texts 1 to 8), puts
// nothing over the address lines; every small place holds an entry of about 17 characters.
TEST(WerksdatenLage, EtikettFesttexteNebenDerAdresse) {
    Programmumgebung u;
    const Edition e{"etiketten", Art::Etiketten};
    Werksedition::Starten(u, e.ordner);
    for (int f = 1; f <= 10; ++f) {
        const ClassRahmen& fest = G.Rahmenliste[size_t(f)];
        const QRectF a(fest.X, fest.Y, fest.Breite, fest.Hoehe);
        for (int d = 21; d <= 30; ++d) {
            const ClassRahmen& feld = G.Rahmenliste[size_t(d)];
            EXPECT_FALSE(a.intersects(QRectF(feld.X, feld.Y, feld.Breite, feld.Hoehe)))
                << "Text " << f << " und Datenfeld " << d;
        }
        for (int g = f + 1; g <= 10; ++g) {
            const ClassRahmen& b = G.Rahmenliste[size_t(g)];
            EXPECT_FALSE(a.intersects(QRectF(b.X, b.Y, b.Breite, b.Hoehe))) << "Text " << f << " und " << g;
        }
    }
    for (int i = 2; i <= 30; ++i) {
        if (i > 10 && i < 25) continue;
        G.Schriftliste[size_t(i)].Textstring = QStringLiteral("Tel. 0221 4710123");
        EXPECT_LE(Textflaeche(i).width(), G.Rahmenliste[size_t(i)].Breite) << i;
    }
}

// Layout 4 of the labels keeps every text 3 mm inside the label's sides, so that it meets neither
// the edge nor the neighbour label's text on the sheet.
TEST(WerksdatenLage, EtikettLayout4MitInnenrand) {
    Programmumgebung u;
    const Edition e{"etiketten", Art::Etiketten};
    mitLayout(u, e, 4);
    tippen(e.art, Eingabefelder(e.art));
    for (int i : Eingabefelder(e.art)) {
        const QRectF t = Textflaeche(i);
        EXPECT_GE(t.left(), 29) << i;
        EXPECT_LE(t.right(), G.Etikett.Breite - 29) << i;
    }
}

// The letterhead layouts keep the footer where a printer prints: at least 5 mm above the paper's
// edge.
TEST(WerksdatenLage, BriefFusszeileWoDerDruckerDruckt) {
    Programmumgebung u;
    const Edition e{"briefkopf", Art::Briefkopf};
    for (int n = 0; n <= 5; ++n) {
        SCOPED_TRACE(n);
        mitLayout(u, e, n);
        tippen(e.art, Eingabefelder(e.art));
        for (int i = 1; i <= 20; ++i)
            EXPECT_LE(Textflaeche(i).bottom(), G.Seite.Hoehe - 50) << i;
    }
}

} // namespace
