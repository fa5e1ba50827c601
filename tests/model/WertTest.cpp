// The value cell: a number or a text, kept small for the address table, giving back exactly what
// it was given.

#include "model/Wert.h"

#include "model/Tabelle.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(Wert, TexteKommenUnveraendertZurueck) {
    const QString texte[] = {
        QString(),
        QStringLiteral("a"),
        QStringLiteral("Müller & Söhne"),  // 14 Latin-1 characters: inside the value
        QStringLiteral("Müller & Söhne!"), // 15: in a block
        QStringLiteral("Hauptstraße 12, 50667 Köln, Hinterhaus, 3. Stock links"),
        QStringLiteral("5 €"),                         // beyond Latin-1, short
        QStringLiteral("Preis 5 € je Stück und mehr"), // beyond Latin-1, long
        QString(QChar(0xD800)) + QStringLiteral("x"),  // a lone surrogate stays as it is
        QString::fromUtf16(u"a\0b", 3),
        QString(QChar(0xFEFF)) + QStringLiteral("pf"), // a byte order mark at the start is text here
        QString(QChar(0xFFFE)) + QStringLiteral("pf"),
    };
    for (const QString& t : texte) {
        const Wert w(t);
        EXPECT_TRUE(w.IstText()) << t.toStdString();
        EXPECT_EQ(w.IstLeer(), t.isEmpty()) << t.toStdString();
        EXPECT_EQ(w.Text(), t) << t.toStdString();
        // Copies and moves keep the text; the moved-from value is empty.
        Wert kopie = w;
        EXPECT_EQ(kopie.Text(), t);
        EXPECT_TRUE(kopie == w);
        Wert ziel(QStringLiteral("vorher ein langer Text, der ersetzt wird"));
        ziel = kopie;
        EXPECT_EQ(ziel.Text(), t);
        Wert bewegt = std::move(kopie);
        EXPECT_EQ(bewegt.Text(), t);
        EXPECT_TRUE(kopie.IstLeer()); // NOLINT(bugprone-use-after-move): empty by contract
        ziel = std::move(bewegt);
        EXPECT_EQ(ziel.Text(), t);
    }
    EXPECT_EQ(sizeof(Wert), 16u);
}

TEST(Wert, ZahlenUndVergleich) {
    const Wert zahl(2.5);
    EXPECT_FALSE(zahl.IstText());
    EXPECT_FALSE(zahl.IstLeer());
    EXPECT_EQ(zahl.Zahl(), 2.5);
    EXPECT_EQ(Wert(7).Zahl(), 7);
    EXPECT_EQ(Wert(QStringLiteral("12")).Zahl(), 12);
    EXPECT_EQ(Wert(QStringLiteral("zwölf")).Zahl(-1), -1);
    EXPECT_TRUE(Wert() == Wert(QString()));
    EXPECT_TRUE(Wert(u"abc") == Wert(QStringLiteral("abc")));
    EXPECT_FALSE(Wert(QStringLiteral("abc")) == Wert(QStringLiteral("abd")));
    EXPECT_FALSE(Wert(QStringLiteral("Müller & Söhne!")) == Wert(QStringLiteral("Müller & Söhne?")));
    // A number and its text are different values, as they always were.
    EXPECT_FALSE(Wert(3) == Wert(QStringLiteral("3")));
    EXPECT_TRUE(Wert(3) == Wert(3.0));
}

TEST(Wert, TabelleBehaeltIhreZellenBeimVergroessern) {
    Tabelle<Wert> t(2, 2);
    t(1, 1) = Wert(QStringLiteral("eine Zelle mit einem längeren Text"));
    t(2, 2) = Wert(4.5);
    t.Dimensionieren(30, 1000);
    EXPECT_EQ(t(1, 1).Text(), QStringLiteral("eine Zelle mit einem längeren Text"));
    EXPECT_EQ(t(2, 2).Zahl(), 4.5);
    EXPECT_TRUE(t(30, 1000).IstLeer());
    const Tabelle<Wert> kopie = t;
    EXPECT_TRUE(kopie == t);
}

// The table's content number stays while the table is only read, and changes with every access
// that may change a cell; a copy carries its original's, a table moved away a new one.
TEST(Wert, TabellenstandFolgtJederAenderung) {
    Tabelle<Wert> t(30, 3);
    const uint64_t anfang = t.Stand();
    EXPECT_EQ(t.Stand(), anfang);
    const Tabelle<Wert>& lesen = t;
    EXPECT_TRUE(lesen(1, 1).IstLeer());
    EXPECT_TRUE(lesen.Gueltig(30, 3));
    EXPECT_EQ(t.Stand(), anfang);

    t(2, 2) = Wert(QStringLiteral("neu"));
    const uint64_t geschrieben = t.Stand();
    EXPECT_NE(geschrieben, anfang);
    const Tabelle<Wert> kopie = t;
    EXPECT_EQ(kopie.Stand(), geschrieben);
    t.Dimensionieren(30, 4);
    EXPECT_NE(t.Stand(), geschrieben);

    Tabelle<Wert> ziel;
    const uint64_t vorher = t.Stand();
    ziel = std::move(t);
    EXPECT_EQ(ziel.Stand(), vorher);
    EXPECT_NE(t.Stand(), vorher);
    EXPECT_EQ(t.Obergrenze2(), -1);
}

// Each block of the second index has a number of its own: a write changes its block's number only
// (an index beyond the second bound reaches the next row, and so the block it lands in); a block
// beyond the table has the fixed number of no cells.
TEST(Wert, BlockstandFolgtSeinemBlock) {
    constexpr int B = Tabelle<Wert>::Blockbreite;
    Tabelle<Wert> t(30, 3 * B - 10);
    const uint64_t b0 = t.Stand(0), b1 = t.Stand(1), b2 = t.Stand(2);
    EXPECT_NE(b0, b1);
    EXPECT_EQ(t.Stand(3), Tabelle<Wert>::AusserhalbDerTabelle);
    EXPECT_EQ(t.Stand(-1), Tabelle<Wert>::AusserhalbDerTabelle);
    t(4, B) = Wert(1);
    EXPECT_EQ(t.Stand(0), b0);
    EXPECT_NE(t.Stand(1), b1);
    EXPECT_EQ(t.Stand(2), b2);
    const uint64_t b1neu = t.Stand(1);
    t(4, 3 * B - 10 + 1) = Wert(2); // the cell (5, 0)
    EXPECT_EQ(t(5, 0).Zahl(), 2);
    EXPECT_NE(t.Stand(0), b0);
    EXPECT_EQ(t.Stand(1), b1neu);
    const Tabelle<Wert> kopie = t;
    EXPECT_EQ(kopie.Stand(1), b1neu);
    t.Dimensionieren(30, 3 * B - 10);
    EXPECT_NE(t.Stand(1), b1neu);
}

} // namespace
