// Texts whose Windows-1252 bytes are also valid UTF-8 ("Spaß“" is 0xDF 0x93) in the files the
// program writes: the address table, a dates file and an address list come back as written, a
// second save writes the same bytes, and no note blames the file.

#include "mainwindow/Dateibefehle.h"

#include "calendar/modZedazori.h"
#include "files/Adressdatei.h"
#include "files/modDaten.h"
#include "platform/Dateisystem.h"
#include "platform/Kodierungsfehler.h"
#include "support/Dateifakes.h"
#include "support/Fakes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(Dateisystem::Aufloesen(pfad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Starten(const char* edition) {
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Programmname = QString::fromUtf8(edition);
    EditionWaehlen();
    G.Zeichensperre = 0;
}

const char* const Texte[] = {
    "Spaß“ GmbH", "Firma „Fuß“", "Mit freundlichem Gruß…", "Copyright Â© 2024", "Spaß–Abend",
    "MENÜ“",      "CAFÉ…",
};

QStringList Meldungen(const Programmumgebung& u) {
    QStringList m;
    for (const Meldung& x : u.nachrichten.meldungen)
        m << x.titel + ": " + x.text;
    return m;
}

// daten.dat read at the start and saved again: the same text, the same bytes, no note.
TEST(EigeneDateien, AdressdateiBleibtByteFuerByte) {
    for (const char* t : Texte) {
        SCOPED_TRACE(t);
        const QString text = QString::fromUtf8(t);
        Programmumgebung u;
        Starten("DE Vodezazedozi");
        G.Datentabelle = Tabelle<Wert>(30, 2);
        G.Datensatzanzahl = 2;
        G.Datentabelle(1, 1) = Wert(text);
        G.Datentabelle(3, 2) = Wert(QStringLiteral("Köln"));
        ASSERT_TRUE(DatenbankSpeichern());
        const QString pfad = G.Programmordner + Datenbankdatei();
        const QByteArray geschrieben = lesen(pfad);
        ASSERT_TRUE(geschrieben.contains(Dateisystem::NachAnsi(text)));

        Starten("DE Vodezazedozi");
        Kodierungsfehler lesefehler;
        DatenbankLaden();
        EXPECT_EQ(G.Datentabelle(1, 1).Text(), text);
        EXPECT_EQ(G.Datentabelle(3, 2).Text(), QStringLiteral("Köln"));
        EXPECT_EQ(lesefehler.Hinweis(), QString());
        EXPECT_EQ(Meldungen(u), QStringList());
        ASSERT_TRUE(DatenbankSpeichern());
        EXPECT_EQ(lesen(pfad), geschrieben);
    }
}

// A dates file opened with "Öffnen" in the calendar: the appointment and the title as written, no
// "Hinweis", and saved again byte for byte.
TEST(EigeneDateien, TermindateiBleibtByteFuerByte) {
    for (const char* t : Texte) {
        SCOPED_TRACE(t);
        const QString text = QString::fromUtf8(t);
        Programmumgebung u;
        FakeDateiwahl dateiwahl;
        Starten("DU Vuzavedo");
        G.Termintexte(1, 1) = Wert(text); // the file's first line
        G.Termintexte(24, 12) = Wert(text + QStringLiteral("\r\n") + text);
        G.TextTitel = text;
        G.Datendatei = u.Pfad("termine.qxd");
        ASSERT_TRUE(TermineSpeichern());
        const QByteArray geschrieben = lesen(u.Pfad("termine.qxd"));

        Starten("DU Vuzavedo");
        G.Datendatei = u.Pfad("anders.qxd");
        dateiwahl.antworten = {u.Pfad("termine.qxd")};
        mnuFileOpen_Click();
        EXPECT_EQ(G.Datendatei, u.Pfad("termine.qxd"));
        EXPECT_EQ(G.Termintexte(1, 1).Text(), text);
        EXPECT_EQ(G.Termintexte(24, 12).Text(), text + QStringLiteral("\r\n") + text);
        EXPECT_EQ(G.TextTitel, text);
        EXPECT_EQ(Meldungen(u), QStringList());
        ASSERT_TRUE(TermineSpeichern());
        EXPECT_EQ(lesen(u.Pfad("termine.qxd")), geschrieben);
    }
}

// An address list in Windows-1252, as the program's writer makes it, imports as written with no
// "Hinweis"; a UTF-8 list with German and Polish names imports as UTF-8.
TEST(EigeneDateien, AdresslisteWieGeschrieben) {
    struct Fall {
        const char* name;
        QByteArray datei;
        QStringList erste, zweite; // fields 1 and 2 of the two records
    };
    std::vector<Fall> faelle;
    for (const char* t : Texte) {
        const QString text = QString::fromUtf8(t);
        const QStringList erste{text, QStringLiteral("Hauptstraße 1")};
        const QStringList zweite{QStringLiteral("Jürgen"), text};
        QByteArray datei;
        for (const QStringList& z : {erste, zweite}) {
            Dateisystem::AnsiAnhaengen(datei, QStringView(z.join(u';')));
            datei += "\r\n";
        }
        faelle.push_back({t, datei, erste, zweite});
    }
    faelle.push_back({"UTF-8",
                      QString::fromUtf8("Łódź;Wąchock\r\nMüller;„Süß“ – 5 €\r\n").toUtf8(),
                      {QString::fromUtf8("Łódź"), QString::fromUtf8("Wąchock")},
                      {QString::fromUtf8("Müller"), QString::fromUtf8("„Süß“ – 5 €")}});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Programmumgebung u;
        Starten("QX Etikett");
        G.Datentabelle.Dimensionieren(30, 2);
        G.Datensatzanzahl = 0;
        const QString pfad = u.Pfad("liste.txt");
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.datei);
        datei.close();
        G.AktuellerDatensatz = 1;
        ASSERT_TRUE(AdressenImportieren(pfad));
        EXPECT_EQ(G.Datentabelle(1, 1).Text(), f.erste[0]);
        EXPECT_EQ(G.Datentabelle(2, 1).Text(), f.erste[1]);
        EXPECT_EQ(G.Datentabelle(1, 2).Text(), f.zweite[0]);
        EXPECT_EQ(G.Datentabelle(2, 2).Text(), f.zweite[1]);
        // The import's own count, and no note that blames the file.
        const QStringList m = Meldungen(u);
        ASSERT_EQ(m.size(), 1) << m.join(u'|').toStdString();
        EXPECT_TRUE(m[0].startsWith(QStringLiteral("Importieren: "))) << m[0].toStdString();
        EXPECT_TRUE(m[0].contains(QStringLiteral("übernommen"))) << m[0].toStdString();
    }
}

} // namespace
