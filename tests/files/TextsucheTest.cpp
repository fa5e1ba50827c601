#include "support/Fakes.h"

#include "files/Dokumentbauer.h"
#include "files/modDaten.h"

#include <gtest/gtest.h>
#include <random>

// Documents whose texts hold many lines that look like numbers, written by the program's own
// writer: each is read back as it was written.

namespace {

const QString Zahlenzeilen[] = {"0", "12", "-1", "3,5", ""};

// A letterhead document with the given texts; the other fields drawn from `zufall`.
void dokumentFuellen(const std::vector<QString>& texte, std::mt19937& zufall) {
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    G.Rahmenliste[31].Sichtbar = 0; // the letterhead hides the RTF frame on every load
    for (int i = 1; i <= 30; ++i) {
        ClassSchrift& s = G.Schriftliste[size_t(i)];
        s.Textstring = texte[size_t(i)];
        s.Top = zahl(-20, 2000) / 2.0;
        s.Height = zahl(1, 400);
        s.widht = zahl(1, 2000);
        s.X = zahl(0, 2000);
        s.AusrichtungH = int16_t(zahl(0, 2));
        s.AusrichtungV = int16_t(zahl(0, 2));
        s.Bold = zahl(0, 1) ? -1 : 0;
        s.Underline = zahl(0, 1) ? -1 : 0;
        s.Sichtbar = zahl(0, 1) ? -1 : 0;
        s.Angle = int16_t(zahl(0, 359));
        s.FontSize = Wert(zahl(12, 60) / 2.0);
        s.z = int16_t(i);
        ClassRahmen& r = G.Rahmenliste[size_t(i)];
        r.X = zahl(0, 2000);
        r.Y = zahl(0, 2900);
    }
}

std::vector<QString> zufallsTexte(std::mt19937& zufall, int hoechstensZeilen) {
    std::vector<QString> texte(31);
    for (int i = 1; i <= 30; ++i) {
        const int n = std::uniform_int_distribution<int>(1, hoechstensZeilen)(zufall);
        QStringList zeilen;
        for (int k = 0; k < n; ++k)
            zeilen << Zahlenzeilen[std::uniform_int_distribution<int>(0, 4)(zufall)];
        // The data field of text 1 keeps its frame visible on load only with a text.
        if (i == 1) zeilen[0] = QStringLiteral("Kopf");
        texte[size_t(i)] = zeilen.join(QStringLiteral("\r\n"));
    }
    return texte;
}

// Saves, loads and saves again: the texts come back and the second file is the first, byte for
// byte (so every other field was read from its own line).
void hinUndZurueck(const Programmumgebung& u, const std::vector<QString>& texte) {
    G.AktuelleDatei = u.Pfad("t.qxb");
    ASSERT_TRUE(DateiSpeichern());
    const QByteArray geschrieben = DateiLesen(u.Pfad("t.qxb"));
    G.Zeichensperre = 255;
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    for (int i = 1; i <= 30; ++i)
        ASSERT_EQ(G.Schriftliste[size_t(i)].Textstring, texte[size_t(i)]) << "Text " << i;
    ASSERT_TRUE(DateiSpeichern());
    ASSERT_EQ(DateiLesen(u.Pfad("t.qxb")), geschrieben);
}

// 30 texts of 150 lines "0" each: every line could end its text, and only one reading fits.
TEST(Textsuche, DreissigTexteAusNullzeilen) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    std::mt19937 zufall(1);
    std::vector<QString> texte(31);
    QStringList nullen;
    for (int k = 0; k < 150; ++k)
        nullen << QStringLiteral("0");
    for (int i = 1; i <= 30; ++i)
        texte[size_t(i)] = nullen.join(QStringLiteral("\r\n"));
    texte[1] = QStringLiteral("Kopf\r\n") + texte[1];
    dokumentFuellen(texte, zufall);
    hinUndZurueck(u, texte);
}

TEST(Textsuche, ZufaelligeZahlenzeilen) {
    Programmumgebung u;
    std::mt19937 zufall(20261214);
    for (int lauf = 0; lauf < 60; ++lauf) {
        SCOPED_TRACE(lauf);
        EditionStarten("DU Vodududez");
        const std::vector<QString> texte = zufallsTexte(zufall, lauf % 3 == 0 ? 60 : 8);
        dokumentFuellen(texte, zufall);
        hinUndZurueck(u, texte);
    }
}

// About 500 kB of number-like text lines.
TEST(Textsuche, GrossesDokument) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    std::mt19937 zufall(7);
    const std::vector<QString> texte = zufallsTexte(zufall, 12000);
    dokumentFuellen(texte, zufall);
    hinUndZurueck(u, texte);
    EXPECT_GT(DateiLesen(u.Pfad("t.qxb")).size(), 400000);
}

// A document written under a German locale is read under any locale: "10,5" is 10.5, neither
// refused nor cut to 10. The writer keeps the user's notation.
TEST(Textsuche, DezimalkommaUnterJedemZahlenformat) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    ZahlenformatSetzen(Zahlenformat::Komma());
    G.Rahmenliste[31].Sichtbar = 0;
    G.Schriftliste[1].Textstring = "Kopf";
    G.Schriftliste[2].Top = 12.5;
    G.Schriftliste[2].Height = 10.5;
    G.Schriftliste[3].Top = 0.5;
    G.Schriftliste[3].Textstring = "Zeile\r\n0";
    G.Schriftliste[4].FontSize = Wert(10.5);
    G.Linienliste.resize(2);
    LinieNeu(1);
    G.AnzahlLinie = 1;
    G.Linienliste[1].X = 10.5f;
    G.Linienliste[1].widht = 100.25f;
    RahmenNeu(32, "Linie", 1);
    G.AktuelleDatei = u.Pfad("k.qxb");
    ASSERT_TRUE(DateiSpeichern());
    ASSERT_TRUE(DateiLesen(u.Pfad("k.qxb")).contains("\r\n12,5\r\n"));

    for (const Zahlenformat& format : {Zahlenformat::Punkt(), Zahlenformat::Komma()}) {
        ZahlenformatSetzen(format);
        G.Schriftliste[2].Top = 0;
        G.Linienliste[1].X = 0;
        G.Zeichensperre = 255;
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
        EXPECT_EQ(G.Schriftliste[2].Top, 12.5);
        EXPECT_EQ(G.Schriftliste[2].Height, 10);
        EXPECT_EQ(G.Schriftliste[3].Top, 0.5);
        EXPECT_EQ(G.Schriftliste[3].Textstring, "Zeile\r\n0");
        EXPECT_EQ(G.Schriftliste[4].FontSize.Zahl(), 10.5);
        EXPECT_EQ(G.Linienliste[1].X, 10.5f);
        EXPECT_EQ(G.Linienliste[1].widht, 100.25f);
    }
    ZahlenformatSetzen(Zahlenformat::Punkt());
}

} // namespace
