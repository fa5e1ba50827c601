// Files the program reads that a user saved in UTF-8 and that hold a few places that are not UTF-8:
// the file stays UTF-8, each stray byte is read as its Windows-1252 character, and the lines are
// named to the user.

#include "support/Fakes.h"

#include "files/Adressdatei.h"
#include "files/Dokumentbauer.h"
#include "files/Dokumentdatei.h"
#include "files/Einstellungen.h"
#include "files/Etikettvorgaben.h"
#include "files/modDaten.h"
#include "platform/Dateisystem.h"
#include "platform/Kodierungsfehler.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The three ways a UTF-8 file comes to hold bytes that are not UTF-8.
enum class Schaden {
    Eingefuegt,    // the line was pasted from a Windows-1252 file
    EinzelnesByte, // a lone 0xC3 at the line's end
    Abgeschnitten, // the file ends in the middle of the line's last character
};

// `zeilen` as a UTF-8 file with CR LF, line `kaputt` (from 1) damaged; for a cut file it is the last.
QByteArray Utf8Datei(QStringList zeilen, int kaputt, Schaden schaden) {
    if (schaden == Schaden::Abgeschnitten) zeilen = zeilen.mid(0, kaputt);
    QByteArray datei;
    for (int i = 1; i <= zeilen.size(); ++i) {
        const QString& z = zeilen[i - 1];
        QByteArray zeile =
            i == kaputt && schaden == Schaden::Eingefuegt ? Dateisystem::NachAnsi(z) : z.toUtf8();
        if (i == kaputt && schaden == Schaden::EinzelnesByte) zeile += "\xC3";
        if (i == kaputt && schaden == Schaden::Abgeschnitten) {
            zeile.chop(1); // the last character's second byte
            datei += zeile;
            break;
        }
        datei += zeile + "\r\n";
    }
    return datei;
}

// What a damaged line reads as: the line itself, with a lone 0xC3 as "Ã" and a cut "ü" as "Ã".
QString Gelesen(const QString& zeile, Schaden schaden) {
    switch (schaden) {
    case Schaden::Eingefuegt:
        return zeile;
    case Schaden::EinzelnesByte:
        return zeile + QString::fromUtf8("Ã");
    case Schaden::Abgeschnitten:
        break;
    }
    return zeile.chopped(1) + QString::fromUtf8("Ã");
}

const Schaden Schaeden[] = {Schaden::Eingefuegt, Schaden::EinzelnesByte, Schaden::Abgeschnitten};

// Bytes of a UTF-8 file decoded: valid sequences as UTF-8, each stray byte as Windows-1252.
TEST(Utf8Fehlstellen, Dekodieren) {
    struct Fall {
        QByteArray bytes;
        QString text;
        bool fehlerhaft;
    };
    const Fall faelle[] = {
        {"\xC3\x84ngela \xC3\x96zt\xC3\xBCrk", QString::fromUtf8("Ängela Öztürk"), false},
        {"\xC3\x84ngela \xC3\x96zt\xC3\xBCr\xC3", QString::fromUtf8("Ängela ÖztürÃ"), true},
        {"J\xFCrgen Wei\xDF, Stra\xDF"
         "e 5 \x80",
         QString::fromUtf8("Jürgen Weiß, Straße 5 €"), true},
        {"Gr\xC3\xBC\xDF"
         "e",
         QString::fromUtf8("Grüße"), true},
        {"\x81x\x9D", QString(QChar::ReplacementCharacter) + u'x' + QChar(QChar::ReplacementCharacter), true},
        {"\xED\xA0\x80", QString::fromUtf8("í\u00A0€"), true}, // a surrogate is no UTF-8
        {"\xC0\xAF", QString::fromUtf8("À¯"), true},           // nor an overlong form
        {"\xE2\x82", QString::fromUtf8("â‚"), true},           // a sequence cut short
        {"\xF0\x9F\x98\x80 \xEF\xBB\xBF", QString::fromUtf8("😀 \uFEFF"), false},
        {"", QString(), false},
    };
    for (const Fall& f : faelle) {
        bool fehlerhaft = !f.fehlerhaft;
        EXPECT_EQ(Dateisystem::AusUtf8(f.bytes, &fehlerhaft), f.text) << f.bytes.toHex().toStdString();
        EXPECT_EQ(fehlerhaft, f.fehlerhaft) << f.bytes.toHex().toStdString();
    }
}

// The counting decides the same whatever blocks the bytes come in.
TEST(Utf8Fehlstellen, ZaehlungUeberBlockgrenzen) {
    struct Fall {
        QByteArray bytes;
        qint64 gueltig, ungueltig;
        bool utf8;
    };
    const Fall faelle[] = {
        {"M\xC3\xBCller \xF0\x9F\x98\x80 \xE2\x82\xAC", 3, 0, true},
        {"M\xC3\xBCller\r\nM\xFCller", 1, 1, true},
        {"M\xFCller\r\nM\xFCller\r\nM\xC3\xBCller", 1, 2, false},
        {"M\xC3\xBCller\r\n\xC3", 1, 1, true},
        {"\xE2\x82\xAC\xE2\x82", 1, 2, false},
        {"\xEF\xBB\xBF"
         "a\xFC",
         1, 1, true},
        {"\xEF\xBB\xBF"
         "\xFC\xFC",
         1, 2, true}, // the mark decides
        {"plain", 0, 0, false},
    };
    for (const Fall& f : faelle) {
        for (qsizetype teil = 0; teil <= f.bytes.size(); ++teil) {
            Dateisystem::Utf8Zaehlung z;
            z.Weiter(QByteArrayView(f.bytes).first(teil));
            z.Weiter(QByteArrayView(f.bytes).sliced(teil));
            z.Ende();
            const std::string name = f.bytes.toHex().toStdString() + " / " + std::to_string(teil);
            EXPECT_EQ(z.Gueltige(), f.gueltig) << name;
            EXPECT_EQ(z.Ungueltige(), f.ungueltig) << name;
            EXPECT_EQ(z.Utf8(), f.utf8) << name;
        }
    }
}

// A 500-line UTF-8 list with one damaged line: every other line keeps its umlauts, and the text
// reader names the damaged line, also where more lines are damaged than are named.
TEST(Utf8Fehlstellen, TextleserNenntDieZeilen) {
    QStringList zeilen;
    for (int i = 1; i <= 500; ++i)
        zeilen << QString::fromUtf8("Ängela Öztürk %1;Grüner Weg %1;Düsseldorf;Tschüß").arg(i);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("liste.txt");
    for (Schaden schaden : Schaeden) {
        SCOPED_TRACE(int(schaden));
        const int kaputt = schaden == Schaden::Abgeschnitten ? 500 : 250;
        DateiSchreiben(pfad, Utf8Datei(zeilen, kaputt, schaden));
        Kodierungsfehler lesefehler;
        Textleser l;
        ASSERT_TRUE(l.Oeffnen(pfad));
        QStringList gelesen;
        while (!l.AtEndOfStream())
            gelesen << l.ReadLine();
        ASSERT_EQ(gelesen.size(), 500);
        for (int i = 1; i <= 500; ++i)
            EXPECT_EQ(gelesen[i - 1], i == kaputt ? Gelesen(zeilen[i - 1], schaden) : zeilen[i - 1]) << i;
        EXPECT_EQ(
            lesefehler.Hinweis(),
            QString::fromUtf8("Die Datei\n%1\nist in Zeile %2 kein gültiges UTF-8. Die Zeichen dort, die "
                              "kein UTF-8 sind, wurden als Windows-1252 gelesen; bitte prüfen Sie diese "
                              "Zeile.")
                .arg(pfad)
                .arg(kaputt));
    }
    // Ten lines pasted from a Windows-1252 file and three more: ten named, the others counted.
    QByteArray datei;
    for (int i = 1; i <= 500; ++i)
        datei +=
            (i >= 100 && i < 113 ? Dateisystem::NachAnsi(zeilen[i - 1]) : zeilen[i - 1].toUtf8()) + "\r\n";
    DateiSchreiben(pfad, datei);
    Kodierungsfehler lesefehler;
    QStringList gelesen;
    {
        Textleser l;
        ASSERT_TRUE(l.Oeffnen(pfad));
        while (!l.AtEndOfStream())
            gelesen << l.ReadLine();
    }
    EXPECT_EQ(gelesen, zeilen);
    EXPECT_TRUE(lesefehler.Hinweis().contains(
        "in den Zeilen 100, 101, 102, 103, 104, 105, 106, 107, 108, 109 und 3 weiteren kein"))
        << lesefehler.Hinweis().toStdString();
}

// Every reader of the program's own files that takes UTF-8 keeps the rule: settings, the address
// table, the label presets and documents, each saved in UTF-8 with one damaged line.
TEST(Utf8Fehlstellen, JederLeserDerProgrammdateien) {
    struct Leser {
        const char* name;
        const char* edition;
        QString datei;
        // The file's lines as the program writes them; `a` and `b` are texts with umlauts in it.
        std::function<QStringList(const QString& a, const QString& b)> zeilen;
        std::function<void()> lesen;
        // The two texts as read.
        std::function<std::pair<QString, QString>()> gelesen;
    };
    const QString a = QString::fromUtf8("Ängela Öztürk – Größenwahn");
    const QString b = QString::fromUtf8("Jürgen Weiß, Süßwaren");
    auto geschrieben = [](const QString& pfad) {
        return Dateisystem::AusAnsi(DateiLesen(pfad)).split("\r\n");
    };
    const std::vector<Leser> leser = {
        {"qx.ini", "DU Vodududez", "qx.ini",
         [&](const QString& x, const QString& y) {
             G.Monatsnamen[3] = x;
             G.Monatsnamen[5] = y;
             EXPECT_TRUE(IniSpeichern());
             return geschrieben(Einstellungsdatei());
         },
         [] { IniLesen(); }, [] { return std::pair(G.Monatsnamen[3], G.Monatsnamen[5]); }},
        {"daten.dat", "DE Vodezazedozi", "daten.dat",
         [&](const QString& x, const QString& y) {
             G.Datentabelle = Tabelle<Wert>(30, 2);
             G.Datensatzanzahl = 2;
             G.Datentabelle(1, 1) = Wert(x);
             G.Datentabelle(1, 2) = Wert(y);
             EXPECT_TRUE(DatenbankSpeichern());
             return geschrieben(Datenbankdatei());
         },
         [] { DatenbankLaden(); },
         [] { return std::pair(G.Datentabelle(1, 1).Text(), G.Datentabelle(1, 2).Text()); }},
        {"etikett.ini", "QX Etikett", "etikett.ini",
         [](const QString& x, const QString& y) {
             QStringList z;
             for (const QString& name : {x, y})
                 z << name << "700"
                   << "370"
                   << "3"
                   << "8"
                   << "0"
                   << "0"
                   << "0"
                   << "5"
                   << "0"
                   << "0";
             return z << "ende";
         },
         [] { EtikettVorgabenLaden(); },
         [] { return std::pair(G.Kartenformatnamen[1], G.Kartenformatnamen[2]); }},
        {"karte.qxv", "DE Vodezazedozi", "karte.qxv",
         [](const QString& x, const QString& y) {
             Dokumentbauer d;
             d.Textzeilen[1] = {x};
             d.Textzeilen[2] = {y};
             return d.Zeilen();
         },
         [] {
             G.LadeDatei.clear();
             G.AktuelleDatei = G.Programmordner + "karte.qxv";
             EXPECT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
         },
         [] { return std::pair(G.Schriftliste[1].Textstring, G.Schriftliste[2].Textstring); }},
    };
    for (const Leser& l : leser) {
        for (Schaden schaden : {Schaden::Eingefuegt, Schaden::EinzelnesByte}) {
            SCOPED_TRACE(testing::Message() << l.name << " " << int(schaden));
            Programmumgebung u;
            EditionStarten(QString::fromUtf8(l.edition));
            QStringList zeilen = l.zeilen(a, b);
            if (zeilen.last().isEmpty()) zeilen.removeLast();
            // The texts end their lines ("monat5=..." in the settings).
            int kaputt = 0;
            for (int i = 1; i <= zeilen.size() && kaputt == 0; ++i)
                if (zeilen[i - 1].endsWith(b)) kaputt = i;
            ASSERT_GT(kaputt, 0);
            DateiSchreiben(u.Pfad(l.datei), Utf8Datei(zeilen, kaputt, schaden));
            EditionStarten(QString::fromUtf8(l.edition));
            Kodierungsfehler lesefehler;
            l.lesen();
            const auto [x, y] = l.gelesen();
            EXPECT_EQ(x, a);
            EXPECT_EQ(y, Gelesen(b, schaden));
            EXPECT_TRUE(lesefehler.Hinweis().contains(QStringLiteral("\nist in Zeile %1 kein").arg(kaputt)))
                << lesefehler.Hinweis().toStdString();
            EXPECT_TRUE(lesefehler.Hinweis().contains(l.datei)) << lesefehler.Hinweis().toStdString();
            EXPECT_TRUE(u.nachrichten.meldungen.empty());
        }
    }
}

} // namespace
