#include "support/Fakes.h"

#include "files/Dokumentbauer.h"
#include "files/modDaten.h"
#include "render/ModDTP.h"

#include <gtest/gtest.h>

namespace {

// A layout file in the legacy layout format (10-line frames) or in format 800. Its text records
// carry values that differ from the document's, so that one sees what is taken.
Dokumentbauer layoutBauer(double F = 700) {
    Dokumentbauer b;
    b.F = F;
    b.Textanpassung = [](int i, QStringList& t) {
        t[0] = QString::number(i % 4 == 0 ? 90 : 0); // Angle
        t[1] = "1";                                  // AusrichtungH
        t[2] = "2";                                  // AusrichtungV
        t[3] = "-1";                                 // Bold (not taken)
        t[5] = "255";                                // Color1 (not taken)
        t[9] = "Courier";                            // fontname (not taken)
        t[10] = QString::number(8 + i);              // FontSize
        t[20] = "Layouttext";                        // Textstring (not taken)
        t[21] = "3";                                 // Top
        t[23] = QString::number(100 + i);            // widht
        t[24] = QString::number(5 * i);              // X
        t[25] = QString::number(40 - i);             // z
    };
    return b;
}

void layoutAnwenden(Programmumgebung& u, const QString& name, const QStringList& zeilen) {
    ZeilenSchreiben(u.Pfad(name), zeilen);
    G.LadeDatei = G.Programmordner + name;
    LayoutLaden();
}

struct Breitenfall {
    const char* edition;
    const char* datei;
    int EB;
    std::vector<std::pair<int, double>> breiten; // frame, Breite afterwards
    std::vector<std::pair<int, double>> xWerte;  // frame, X afterwards
};

// The width and position rules of the five program layouts.
TEST(Layoutdatei, BreitenUndPositionen) {
    const Breitenfall faelle[] = {
        {"QX Etikett",
         "Layout1.lay",
         700,
         {{1, 183}, {10, 183}, {11, 466}, {20, 466}, {21, 466}, {30, 466}, {31, 500}},
         {{1, 10}, {20, 200}, {21, 233}, {30, 233}, {31, 310}}},
        {"QX Etikett",
         "Layout2.lay",
         700,
         {{1, 183}, {11, 466}, {31, 500}},
         {{1, 0}, {20, 0}, {21, 233}, {31, 310}}},
        {"QX Etikett", "Layout3.lay", 700, {{1, 700}, {31, 700}}, {{1, 10}, {21, 210}}},
        {"QX Etikett", "Layout4.lay", 700, {{1, 600}, {21, 600}, {22, 350}, {31, 350}}, {{22, 220}}},
        {"QX Etikett", "Layout5.lay", 700, {{1, 700}, {30, 700}}, {{30, 300}}},
        {"DE Vodezazedozi", "Layout1.lay", 850, {{1, 750}, {21, 750}, {31, 750}}, {{21, 210}}},
        {"DE Vodezazedozi", "Layout2.lay", 850, {{1, 750}, {31, 750}}, {{1, 10}}},
        {"DE Vodezazedozi", "Layout3.lay", 850, {{5, 850}}, {{5, 50}}},
        {"DE Vodezazedozi",
         "Layout4.lay",
         850,
         {{1, 750}, {21, 750}, {22, 425}, {30, 425}},
         {{21, 210}, {22, 425}, {30, 425}}},
        {"DE Vodezazedozi", "Layout5.lay", 850, {{1, 750}, {30, 750}}, {{30, 300}}},
        {"DU Vodududez",
         "Layout1.lay",
         700,
         {{1, 183}, {11, 466}, {20, 466}, {21, 500}},
         {{20, 200}, {21, 1100}}},
        {"DE Vodezazedozi", "anderes.lay", 850, {{1, 333}, {31, 333}}, {{1, 10}}},
    };
    for (const Breitenfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.edition << " " << f.datei);
        Programmumgebung u;
        EditionStarten(f.edition);
        G.Etikett.Breite = f.EB;
        G.Etikett.Hoehe = 2000;
        Dokumentbauer b = layoutBauer();
        b.Rahmenanpassung = [](int, QStringList& r) { r[0] = "333"; };
        layoutAnwenden(u, f.datei, b.Zeilen());
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
        for (auto [i, breite] : f.breiten)
            EXPECT_EQ(G.Rahmenliste[size_t(i)].Breite, breite) << "Rahmen " << i;
        for (auto [i, x] : f.xWerte)
            EXPECT_EQ(G.Rahmenliste[size_t(i)].X, x) << "Rahmen " << i;
    }
}

TEST(Layoutdatei, EtikettYWirdAufDasEtikettGesetzt) {
    Programmumgebung u;
    EditionStarten("QX Etikett");
    G.Etikett.Breite = 700;
    G.Etikett.Hoehe = 550;
    layoutAnwenden(u, "Layout3.lay", layoutBauer().Zeilen());
    EXPECT_EQ(G.Rahmenliste[30].Y, 520); // 600 in the file
    EXPECT_EQ(G.Rahmenliste[25].Y, 500);
    EXPECT_EQ(G.Rahmenliste[31].Y, 620); // only frames 1 to 30 are kept on the label

    // The business-card edition keeps the file's Y.
    EditionStarten("DE Vodezazedozi");
    G.Etikett.Hoehe = 550;
    layoutAnwenden(u, "Layout3.lay", layoutBauer().Zeilen());
    EXPECT_EQ(G.Rahmenliste[30].Y, 600);
}

TEST(Layoutdatei, NurGeometrieUndSchriftgroesseWerdenUebernommen) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    G.Etikett.Breite = 850;
    G.Etikett.Hoehe = 540;
    G.Zeichensperre = 0;
    for (int i = 1; i <= 30; ++i)
        G.Schriftliste[size_t(i)].Textstring = QStringLiteral("Inhalt %1").arg(i);
    // The layout hides frames 3 and 4; it may hide a fixed text only while the text is empty.
    G.Schriftliste[3].Textstring.clear();
    // Texts 21 to 30 are the data panel's: the pass after the layout copies the fields into them.
    for (int i = 21; i <= 30; ++i)
        Text1Setzen(i, QStringLiteral("Inhalt %1").arg(i));
    const Programmzustand vorher = G;
    Dokumentbauer b = layoutBauer();
    b.Rahmenanpassung = [](int i, QStringList& r) {
        r[1] = QString::number(60 + i);       // Höhe
        r[4] = i == 3 || i == 4 ? "0" : "-1"; // Sichtbar
        r[5] = "-1";                          // Proportional
        r[6] = i == 2 ? "-1" : "0";           // Verankert
        r[9] = QString::number(31 - i);       // z
    };
    const long gezeichnet = SeiteZeichnenZaehler();
    layoutAnwenden(u, "Layout1.lay", b.Zeilen());
    EXPECT_TRUE(G.LadeDatei.isEmpty());
    EXPECT_EQ(u.ansicht.markiert, 1);
    EXPECT_EQ(SeiteZeichnenZaehler(), gezeichnet + 1);
    for (int i = 1; i <= 30; ++i) {
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        EXPECT_EQ(r.Hoehe, 60 + i);
        EXPECT_EQ(r.Sichtbar, i == 3 ? 0 : -1);
        EXPECT_EQ(r.Proportional, -1);
        EXPECT_EQ(r.Verankert, i == 2 ? -1 : 0);
        EXPECT_EQ(r.z, 31 - i);
        EXPECT_EQ(r.Objekttyp, "Schrift");
        const ClassSchrift& s = G.Schriftliste[size_t(i)];
        ClassSchrift erwartet = vorher.Schriftliste[size_t(i)];
        erwartet.Angle = i % 4 == 0 ? 90 : 0;
        erwartet.AusrichtungH = 1;
        erwartet.AusrichtungV = 2;
        erwartet.FontSize = Wert(QString::number(8 + i));
        erwartet.Top = 3;
        erwartet.widht = 100 + i;
        erwartet.X = 5 * i;
        erwartet.z = 40 - i;
        EXPECT_EQ(s, erwartet) << "Text " << i;
    }
    // Images, lines, RTF, the sheet and the address table stay.
    EXPECT_EQ(G.Etikett, vorher.Etikett);
    EXPECT_EQ(G.RTFListe, vorher.RTFListe);
    EXPECT_TRUE(G.Datentabelle == vorher.Datentabelle);
    EXPECT_EQ(G.AnzahlRahmen, vorher.AnzahlRahmen);
}

TEST(Layoutdatei, BriefkopfUndKalenderAendernAbRahmen21Nichts) {
    for (const char* edition : {"DU Vodududez", "DU Vuzavedo"}) {
        SCOPED_TRACE(edition);
        Programmumgebung u;
        EditionStarten(edition);
        const Programmzustand vorher = G;
        layoutAnwenden(u, "Layout5.lay", layoutBauer().Zeilen());
        for (int i = 21; i <= 31; ++i) {
            EXPECT_EQ(G.Rahmenliste[size_t(i)], vorher.Rahmenliste[size_t(i)]) << i;
            if (i <= 30) {
                EXPECT_EQ(G.Schriftliste[size_t(i)], vorher.Schriftliste[size_t(i)]) << i;
            }
        }
        EXPECT_EQ(G.Rahmenliste[20].X, 200);
        EXPECT_EQ(G.Schriftliste[20].AusrichtungH, 1);
    }
}

// A layout saved by this program has 11 lines per frame.
TEST(Layoutdatei, Format800) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    G.Etikett.Breite = 850;
    Dokumentbauer b = layoutBauer(800);
    b.Datensaetze = 1;
    b.Rahmenanpassung = [](int i, QStringList& r) {
        r[8] = QString::number(7 * i);
        r[10] = "1"; // bilddaten: not taken
    };
    layoutAnwenden(u, "Layout3.lay", b.Zeilen());
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    for (int i = 1; i <= 31; ++i) {
        EXPECT_EQ(G.Rahmenliste[size_t(i)].Y, 7 * i);
        EXPECT_EQ(G.Rahmenliste[size_t(i)].z, i);
        EXPECT_EQ(G.Rahmenliste[size_t(i)].bilddaten, 0);
    }
    EXPECT_EQ(G.Schriftliste[30].widht, 130);
}

// More frames and texts in the layout than in the document: the rest is left out.
TEST(Layoutdatei, MehrRahmenAlsDasDokument) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    G.Etikett.Breite = 850;
    Dokumentbauer b = layoutBauer();
    b.Texte = 40;
    b.RTF = 1;
    ZeilenSchreiben(u.Pfad("gross.lay"), b.Zeilen());
    G.LadeDatei = u.Pfad("gross.lay");
    LayoutLaden();
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_EQ(G.AnzahlRahmen, 31);
    EXPECT_EQ(G.AnzahlSchrift, 30);
    EXPECT_EQ(G.Rahmenliste.size(), 32u);
    EXPECT_EQ(G.Schriftliste.size(), 31u);
    EXPECT_EQ(G.Rahmenliste[30].X, 300);
    EXPECT_EQ(G.Schriftliste[30].widht, 130);
    // Frame 31 of the layout file is a text frame of element 31, which the document lacks: the
    // document's RTF frame stays as it is.
    EXPECT_EQ(G.Rahmenliste[31].Objekttyp, "RTF");
    EXPECT_EQ(G.Rahmenliste[31].X, 31 * 50 + 50);
}

TEST(Layoutdatei, RahmenOhneElementBleibenWieSieSind) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    Dokumentbauer b = layoutBauer();
    b.Rahmenanpassung = [](int i, QStringList& r) {
        if (i == 4) r[2] = "77";
        if (i == 5) r[3] = "Kreis";
        if (i == 6) r[3] = "Bild";
    };
    const ClassRahmen vier = G.Rahmenliste[4], fuenf = G.Rahmenliste[5], sechs = G.Rahmenliste[6];
    layoutAnwenden(u, "Layout3.lay", b.Zeilen());
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_EQ(G.Rahmenliste[4], vier);
    EXPECT_EQ(G.Rahmenliste[5], fuenf);
    EXPECT_EQ(G.Rahmenliste[6], sechs);
    EXPECT_EQ(G.Rahmenliste[7].X, 70);
}

TEST(Layoutdatei, FehlendeDateiIstEinHinweis) {
    Programmumgebung u;
    EditionStarten("QX Etikett");
    const Dokumentstand vorher = Dokumentstand::Jetzt();
    G.LadeDatei = G.Programmordner + "Layout4.lay";
    const long gezeichnet = SeiteZeichnenZaehler();
    LayoutLaden();
    EXPECT_TRUE(Dokumentstand::Jetzt() == vorher);
    EXPECT_TRUE(G.LadeDatei.isEmpty());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Hinweis");
    EXPECT_EQ(u.nachrichten.meldungen[0].knoepfe, Nachrichten::NurOk);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("Layout4.lay"));
    EXPECT_EQ(SeiteZeichnenZaehler(), gezeichnet);
}

// Wrong tag, early end, a value that does not convert, an element that does not exist: the
// format message, and nothing in the document changes; the marker is refreshed all the same.
TEST(Layoutdatei, BeschaedigteLayoutsAendernNichts) {
    const QStringList gut = layoutBauer().Zeilen();
    auto ersetzen = [](int i, const char* was) { return [i, was](QStringList& z) { z[i] = was; }; };
    const std::pair<const char*, std::function<void(QStringList&)>> faelle[] = {
        {"Kennung", ersetzen(0, "QX Layout")},
        {"leer", [](QStringList& z) { z.clear(); }},
        {"Ende in den Rahmen", [](QStringList& z) { z = z.mid(0, 100); }},
        {"Ende in den Texten", [](QStringList& z) { z = z.mid(0, 400); }},
        {"Ende im letzten Text", [](QStringList& z) { z = z.mid(0, int(z.lastIndexOf("Bild")) - 3); }},
        {"Rahmenzahl", ersetzen(10, "einunddreißig")},
        {"Höhe", ersetzen(12, "hoch")},
        {"Sichtbar", ersetzen(15, "vielleicht")},
        {"z", ersetzen(20, "99999")},
        {"Textzahl", ersetzen(10 + 1 + 31 * 10 + 1, "x")},
        {"Top", ersetzen(10 + 1 + 31 * 10 + 2 + 21, "oben")},
    };
    for (const auto& [name, schaden] : faelle) {
        SCOPED_TRACE(name);
        Programmumgebung u;
        EditionStarten("DE Vodezazedozi");
        G.Etikett.Breite = 850;
        G.Zeichensperre = 0;
        QStringList z = gut;
        schaden(z);
        const Dokumentstand vorher = Dokumentstand::Jetzt();
        const long gezeichnet = SeiteZeichnenZaehler();
        layoutAnwenden(u, "Layout1.lay", z);
        EXPECT_TRUE(Dokumentstand::Jetzt() == vorher);
        EXPECT_TRUE(G.LadeDatei.isEmpty());
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        EXPECT_EQ(u.nachrichten.meldungen[0].text, "Falsches Datenformat");
        EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
        EXPECT_EQ(u.nachrichten.meldungen[0].knoepfe, Nachrichten::OkAbbrechen);
        EXPECT_EQ(u.ansicht.markiert, 1);
        EXPECT_EQ(SeiteZeichnenZaehler(), gezeichnet + 1);
    }
}

TEST(Layoutdatei, ZeichensperreVerhindertDasZeichnen) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    G.Zeichensperre = 255;
    const long gezeichnet = SeiteZeichnenZaehler();
    layoutAnwenden(u, "Layout2.lay", layoutBauer().Zeilen());
    EXPECT_EQ(SeiteZeichnenZaehler(), gezeichnet);
    EXPECT_EQ(u.ansicht.markiert, 1);
}

} // namespace
