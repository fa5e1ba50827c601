#include "files/Importdateien.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// The records of an address list file holding `bytes`.
std::vector<QStringList> Liste(const QByteArray& bytes, int hoechstens = 100000) {
    QBuffer puffer;
    puffer.setData(bytes);
    puffer.open(QIODevice::ReadOnly);
    const Importtext text = ImporttextPruefen(puffer);
    EXPECT_TRUE(text.Text);
    return AdresslisteLesen(puffer, text, hoechstens).Datensaetze;
}

Etikettdatei Eti(const QStringList& zeilen, int hoechstens = 100000) {
    QBuffer puffer;
    puffer.setData(zeilen.isEmpty() ? QByteArray() : zeilen.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    puffer.open(QIODevice::ReadOnly);
    return EtikettdateiLesen(puffer, hoechstens);
}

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
        EXPECT_EQ(Liste(f.text.toLatin1()), f.saetze) << f.name;
}

TEST(Importdateien, AdresslisteDekodieren) {
    // "Müller" in Windows-1252, in UTF-8 and with the UTF-8 mark.
    EXPECT_EQ(Liste("M\xFCller;K\x80"),
              std::vector<QStringList>({{QString::fromUtf8("Müller"), QString::fromUtf8("K€")}}));
    EXPECT_EQ(Liste("M\xC3\xBCller"), std::vector<QStringList>({{QString::fromUtf8("Müller")}}));
    EXPECT_EQ(Liste("\xEF\xBB\xBF"
                    "a;b"),
              std::vector<QStringList>({{"a", "b"}}));
    EXPECT_EQ(Liste("plain"), std::vector<QStringList>({{"plain"}}));
    // A byte order mark inside the file is a character, at the start of a line or a field too.
    EXPECT_EQ(Liste("M\xC3\xBCller\n\xEF\xBB\xBF"
                    "a;\xEF\xBB\xBF"
                    "b"),
              std::vector<QStringList>(
                  {{QString::fromUtf8("Müller")},
                   {QChar(0xFEFF) + QStringLiteral("a"), QChar(0xFEFF) + QStringLiteral("b")}}));
    // UTF-8 cut at the file's end stays UTF-8: only the cut byte is read as Windows-1252.
    EXPECT_EQ(Liste("M\xC3\xBCller\r\n\xC3"),
              std::vector<QStringList>({{QString::fromUtf8("Müller")}, {QString::fromUtf8("Ã")}}));
}

// A file that holds NUL bytes, or bytes that no text of either code can hold, is no text; each
// judged over the whole file, also where a block of the reading ends.
TEST(Importdateien, TextOderNicht) {
    struct Fall {
        const char* name;
        QByteArray bytes;
        bool text, utf8;
    };
    QByteArray langUtf8 = QByteArray((1 << 20) - 1, 'a') + "\xC3\xBC;b";
    const std::vector<Fall> faelle = {
        {"ASCII", "a;b\r\n", true, false},
        {"Windows-1252", "M\xFCller", true, false},
        {"UTF-8", "M\xC3\xBCller", true, true},
        {"UTF-8 über die Blockgrenze", langUtf8, true, true},
        {"Marke",
         "\xEF\xBB\xBF"
         "a",
         true, true},
        {"NUL", QByteArray("a;b\0c", 5), false, false},
        {"NUL in UTF-8", QByteArray("\xC3\xBC\0", 3), false, true},
        {"0x81 in Windows-1252", "M\xFC\x81", false, false},
        {"0x81 in UTF-8 ist ein Zeichen", "\xC5\x81odz", true, true},
    };
    for (const Fall& f : faelle) {
        QBuffer puffer;
        puffer.setData(f.bytes);
        puffer.open(QIODevice::ReadOnly);
        const Importtext t = ImporttextPruefen(puffer);
        EXPECT_EQ(t.Text, f.text) << f.name;
        EXPECT_EQ(t.Utf8, f.utf8) << f.name;
        EXPECT_EQ(puffer.pos(), 0) << f.name;
    }
}

// Reading stops at the cap, and says whether a record followed.
TEST(Importdateien, HoechstensSoVieleDatensaetze) {
    QBuffer puffer;
    puffer.setData("a\r\nb\r\nc\r\n\r\nd\r\n");
    puffer.open(QIODevice::ReadOnly);
    for (int hoechstens : {0, 2, 3, 4}) {
        const Adressliste l = AdresslisteLesen(puffer, Importtext{}, hoechstens);
        EXPECT_EQ(int(l.Datensaetze.size()), std::min(hoechstens, 3)) << hoechstens;
        EXPECT_EQ(l.Abgeschnitten, hoechstens < 3) << hoechstens;
    }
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
        const Etikettdatei e = Eti(etiZeilen(saetze, endmarke));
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
    Etikettdatei e = Eti(z);
    ASSERT_EQ(e.Datensaetze.size(), 2u);
    EXPECT_EQ(e.Datensaetze[1], QStringList({"Schulz", "Weg 2"}) + QStringList(18, QString()));
    // Ending among the texts: the texts it holds, no records.
    e = Eti(etiZeilen({}, false, 5));
    EXPECT_EQ(e.Texte, QStringList({"Text 1", "Text 2", "Text 3", "Text 4", "Text 5"}));
    EXPECT_EQ(e.Zeilen, 18);
    EXPECT_TRUE(e.Datensaetze.empty());
    EXPECT_TRUE(Eti({}).Texte.isEmpty());
    // Past the cap: the records read, and whether one with text followed.
    const std::vector<QStringList> drei = {{"a"}, {"b"}, {"c"}};
    for (int hoechstens : {2, 3}) {
        e = Eti(etiZeilen(drei, true), hoechstens);
        EXPECT_EQ(int(e.Datensaetze.size()), hoechstens);
        EXPECT_EQ(e.Abgeschnitten, hoechstens < 3);
    }
}

} // namespace
