#include "files/Importdateien.h"

#include <gtest/gtest.h>

namespace {

TEST(Importdateien, AdresslisteZeilenWerdenDatensaetze) {
    struct Fall {
        const char* name;
        QString text;
        std::vector<QStringList> saetze;
    };
    QStringList fuenfundzwanzig, zwanzig;
    for (int i = 1; i <= 25; ++i)
        fuenfundzwanzig << QString::number(i);
    for (int i = 1; i <= 20; ++i)
        zwanzig << QString::number(i);
    const std::vector<Fall> faelle = {
        {"drei Felder", "a;b;c", {{"a", "b", "c"}}},
        {"Trenner am Ende", "a;b;c;", {{"a", "b", "c", ""}}},
        {"Tab geht vor ;", "a;1\tb;2\tc", {{"a;1", "b;2", "c"}}},
        {"ohne Trenner", "Hans Meier", {{"Hans Meier"}}},
        {"25 Felder", fuenfundzwanzig.join(u';'), {zwanzig}},
        {"genau 20 Felder", zwanzig.join(u';'), {zwanzig}},
        {"leere Zeile endet", "a;b\r\n\r\nc;d", {{"a", "b"}}},
        {"leere erste Zeile", "\r\na;b", {}},
        {"CR LF", "a;b\r\nc;d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"einzelnes CR", "a;b\rc;d\r", {{"a", "b"}, {"c", "d"}}},
        {"nur LF", "a\nb", {{"a"}, {"b"}}},
        {"Leerzeichen ist Inhalt", " \r\nx", {{" "}, {"x"}}},
        {"leere Felder", ";;", {{"", "", ""}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(AdresslisteLesen(Importzeilen(f.text)), f.saetze) << f.name;
}

TEST(Importdateien, AdresslisteDekodieren) {
    // "Müller" in Windows-1252, in UTF-8 and with the UTF-8 mark.
    EXPECT_EQ(AdresslisteDekodieren(QByteArray("M\xFCller;K\x80")), QString::fromUtf8("Müller;K€"));
    EXPECT_EQ(AdresslisteDekodieren(QByteArray("M\xC3\xBCller")), QString::fromUtf8("Müller"));
    EXPECT_EQ(AdresslisteDekodieren(QByteArray("\xEF\xBB\xBF"
                                               "a;b")),
              QString("a;b"));
    EXPECT_EQ(AdresslisteDekodieren(QByteArray("plain")), QString("plain"));
}

QStringList etiZeilen(const std::vector<QStringList>& saetze, bool endmarke, int texte = 8) {
    QStringList z;
    for (int i = 1; i <= 13; ++i)
        z << QStringLiteral("kopf %1").arg(i);
    for (int i = 1; i <= texte; ++i)
        z << QStringLiteral("Text %1").arg(i);
    if (texte < 8) return z;
    for (int i = 22; i <= 513; ++i)
        z << QStringLiteral("frei");
    for (const QStringList& s : saetze) {
        for (int f = 0; f < 20; ++f)
            z << (f < s.size() ? s[f] : QString());
    }
    if (endmarke)
        for (int f = 0; f < 20; ++f)
            z << QString();
    return z;
}

TEST(Importdateien, EtikettdateiMitZweiSaetzen) {
    const std::vector<QStringList> saetze = {{"Meier", "Hauptstr. 1", "Berlin"}, {"Schulz", "", "", "Tel"}};
    for (bool endmarke : {true, false}) {
        const Etikettdatei e = EtikettdateiLesen(etiZeilen(saetze, endmarke));
        ASSERT_EQ(e.Texte.size(), 8);
        EXPECT_EQ(e.Texte[0], "Text 1");
        EXPECT_EQ(e.Texte[7], "Text 8");
        ASSERT_EQ(e.Datensaetze.size(), 2u) << endmarke;
        EXPECT_EQ(e.Datensaetze[0].size(), 20);
        EXPECT_EQ(e.Datensaetze[0][0], "Meier");
        EXPECT_EQ(e.Datensaetze[0][2], "Berlin");
        EXPECT_EQ(e.Datensaetze[1][3], "Tel");
        EXPECT_EQ(e.Datensaetze[1][19], "");
    }
}

TEST(Importdateien, EtikettdateiEndetFrueh) {
    // Cut in the middle of the second record: what it holds counts, the rest is empty.
    QStringList z = etiZeilen({{"Meier", "Hauptstr. 1"}, {"Schulz", "Weg 2", "Bonn"}}, false);
    z = z.mid(0, z.size() - 18);
    Etikettdatei e = EtikettdateiLesen(z);
    ASSERT_EQ(e.Datensaetze.size(), 2u);
    EXPECT_EQ(e.Datensaetze[1], QStringList({"Schulz", "Weg 2"}) + QStringList(18, QString()));
    // Ending among the texts: the texts it holds, no records.
    e = EtikettdateiLesen(etiZeilen({}, false, 5));
    EXPECT_EQ(e.Texte, QStringList({"Text 1", "Text 2", "Text 3", "Text 4", "Text 5"}));
    EXPECT_TRUE(e.Datensaetze.empty());
    EXPECT_TRUE(EtikettdateiLesen({}).Texte.isEmpty());
}

} // namespace
