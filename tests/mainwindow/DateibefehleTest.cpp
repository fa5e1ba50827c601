// The file commands without a window: new, open, save, save as and the label edition's import,
// with scripted file dialogs and message boxes.

#include "mainwindow/Dateibefehle.h"
#include "mainwindow/Rahmenbefehle.h"

#include "calendar/modZedazori.h"
#include "model/Dateiwahl.h"
#include "files/Dokumentdatei.h"
#include "files/modDaten.h"
#include "platform/Dateisystem.h"
#include "support/Dateifakes.h"
#include "support/Fakes.h"
#include "support/Speicherspitze.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class Dateibefehle : public ::testing::Test {
protected:
    void Starten(const char* edition) {
        ZustandZuruecksetzen();
        StartwerteSetzen();
        G.Programmname = QString::fromUtf8(edition);
        EditionWaehlen();
        G.Zeichensperre = 0;
    }
    // The template neu.lay in the program folder, with text 1 as given.
    void Vorlage(const QString& text1) {
        const QString alt = G.Schriftliste[1].Textstring;
        G.Schriftliste[1].Textstring = text1;
        G.AktuelleDatei = G.Programmordner + "neu.lay";
        ASSERT_TRUE(DateiSpeichern());
        G.Schriftliste[1].Textstring = alt;
        G.AngezeigteDatei.clear();
    }
    // The whole document as the writer stores it.
    QByteArray Dokument() {
        const QString datei = G.AktuelleDatei, angezeigt = G.AngezeigteDatei;
        G.AktuelleDatei = u.Pfad("schnappschuss.qxd_");
        EXPECT_TRUE(DateiSpeichern());
        G.AktuelleDatei = datei;
        G.AngezeigteDatei = angezeigt;
        return lesen(u.Pfad("schnappschuss.qxd_"));
    }
    QStringList Meldungen() const {
        QStringList m;
        for (const Meldung& x : u.nachrichten.meldungen)
            m << x.text;
        return m;
    }

    Programmumgebung u;
    FakeDateiwahl dateiwahl;
};

TEST_F(Dateibefehle, NeuMitNeinAendertNichts) {
    for (const char* edition : {"DE Vodezazedozi", "DU Vuzavedo"}) {
        Starten(edition);
        Vorlage("Vorlage");
        G.Schriftliste[1].Textstring = "Mein Text";
        G.Termintexte(4, 5) = Wert(QString("Termin"));
        const QByteArray vorher = Dokument();
        const QString termine = TermindateiZeilen().join('\n');
        const QString datendatei = G.Datendatei;
        u.nachrichten.antwort = Nachrichten::Nein;
        EXPECT_FALSE(mnuFileNew_Click()) << edition;
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        EXPECT_EQ(u.nachrichten.meldungen[0].text, "Sollen die aktuellen Daten gelöscht werden?");
        EXPECT_EQ(u.nachrichten.meldungen[0].knoepfe, Nachrichten::JaNein);
        EXPECT_EQ(u.nachrichten.meldungen[0].titel, ""); // the program's name stands as the title
        EXPECT_EQ(Dokument(), vorher) << edition;
        EXPECT_EQ(TermindateiZeilen().join('\n'), termine) << edition;
        EXPECT_EQ(G.Datendatei, datendatei);
        u.nachrichten.meldungen.clear();
    }
}

TEST_F(Dateibefehle, NeuLaedtDieVorlage) {
    Starten("DE Vodezazedozi");
    Vorlage("Vorlage");
    G.Schriftliste[1].Textstring = "Mein Text";
    u.nachrichten.antwort = Nachrichten::Ja;
    EXPECT_TRUE(mnuFileNew_Click());
    EXPECT_EQ(G.Schriftliste[1].Textstring, "Vorlage");
    EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "neu.qxv");
    // Without the template the document stays and the user is told.
    QFile::remove(u.Pfad("neu.lay"));
    G.Schriftliste[1].Textstring = "Mein Text";
    u.nachrichten.meldungen.clear();
    EXPECT_FALSE(mnuFileNew_Click());
    EXPECT_EQ(G.Schriftliste[1].Textstring, "Mein Text");
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.contains("neu.lay"));
    EXPECT_EQ(u.nachrichten.meldungen[1].titel, "Warnung!");
}

TEST_F(Dateibefehle, NeuImKalenderLeertNurDieTabellen) {
    Starten("DU Vuzavedo");
    G.Zedazorijahr = 2005;
    G.Zedazorityp = 4;
    G.Schriftliste[1].Textstring = "Design";
    for (auto [t, m] :
         {std::pair{1, 1}, std::pair{31, 12}, std::pair{0, 0}, std::pair{0, 5}, std::pair{7, 0}}) {
        G.Termintexte(t, m) = Wert(QString("T"));
        G.Feiertagtext(t, m) = "F";
        G.Termintextfarbe(t, m) = 1;
        G.Terminhintergrund(t, m) = 2;
        G.Feiertagtextfarbe(t, m) = 3;
        G.Feiertaghintergrund(t, m) = 4;
    }
    G.TextTitel = "Titel";
    G.TextUnterschrift = "Fuss";
    G.Datendatei = u.Pfad("alt.qxd");
    // The design's frames and elements; a page pass writes the cells' texts into the design
    // texts, so their texts are left out.
    auto design = [] {
        std::vector<ClassSchrift> texte = G.Schriftliste;
        for (ClassSchrift& t : texte)
            t.Textstring.clear();
        return std::tuple(G.Rahmenliste, texte, G.Linienliste, G.Bildliste, G.Etikett, G.Seite);
    };
    const auto vorher = design();
    u.nachrichten.antwort = Nachrichten::Ja;
    ASSERT_TRUE(mnuFileNew_Click());
    for (int t = 0; t <= 31; ++t) {
        for (int m = 0; m <= 12; ++m) {
            const bool nullIndex = t == 0 || m == 0;
            const bool gesetzt = nullIndex && ((t == 0 && (m == 0 || m == 5)) || (t == 7 && m == 0));
            EXPECT_EQ(G.Termintexte(t, m).Text(), gesetzt ? "T" : "") << t << "." << m;
            EXPECT_EQ(G.Feiertagtext(t, m), gesetzt ? "F" : "");
            if (!nullIndex) {
                EXPECT_EQ(G.Termintextfarbe(t, m), -1);
                EXPECT_EQ(G.Terminhintergrund(t, m), -1);
                EXPECT_EQ(G.Feiertagtextfarbe(t, m), -1);
                EXPECT_EQ(G.Feiertaghintergrund(t, m), -1);
            } else if (gesetzt) {
                EXPECT_EQ(G.Feiertaghintergrund(t, m), 4);
            }
        }
    }
    EXPECT_EQ(G.TextTitel, "");
    EXPECT_EQ(G.TextUnterschrift, "");
    EXPECT_EQ(G.Zedazorijahr, 2005);
    EXPECT_EQ(G.Zedazorityp, 4);
    EXPECT_TRUE(design() == vorher);
    EXPECT_EQ(G.Datendatei, G.Programmordner + "neu.qxd");
    ASSERT_FALSE(u.ansicht.status.isEmpty());
    EXPECT_EQ(u.ansicht.status.last(), "Aktuelle Datei: " + G.Programmordner + "neu.qxd");
}

TEST_F(Dateibefehle, FilterUndTitelJeEdition) {
    struct Fall {
        const char* edition;
        Dateidialog dialog;
        const char* filter;
    };
    const Fall faelle[] = {
        {"DU Vodududez", Dateidialog::Oeffnen, "DU Vodududez (*.qxb)|*.qxb"},
        {"DU Vodududez", Dateidialog::SpeichernUnter, "DU Vodududez (*.qxb)|*.qxb"},
        {"DE Vodezazedozi", Dateidialog::Oeffnen, "DE Vodezazedozi (*.qxv)|*.qxv"},
        {"DE Vodezazedozi", Dateidialog::SpeichernUnter, "DE Vodezazedozi (*.qxv)|*.qxv"},
        {"QX Etikett", Dateidialog::Oeffnen,
         "QX Etikett (*.qxe)|*.qxe|QX Etikett 3 (*.eti)|*.eti|Textdatei (*.txt)|*.txt"},
        {"QX Etikett", Dateidialog::SpeichernUnter, "QX Etikett (*.qxe)|*.qxe"},
        {"QX Etikett", Dateidialog::Importieren, "QX Etikett 3 (*.eti)|*.eti|Textdatei (*.txt)|*.txt"},
        {"DU Vuzavedo", Dateidialog::Oeffnen,
         "Termine und Daten (*.qxd)|*.qxd|Zedazoridesign (*.qxk)|*.qxk|Version 5/6  (*.kal)|*.kal"},
        {"DU Vuzavedo", Dateidialog::SpeichernUnter,
         "Zedazoridesign (*.qxk)|*.qxk|Termine und Daten (*.qxd)|*.qxd"},
        {"DU Vuzavedo", Dateidialog::DatenSpeichernUnter,
         "Termine und Daten (*.qxd)|*.qxd|Zedazoridesign (*.qxk)|*.qxk"},
        {"ZI RO-Zover", Dateidialog::Oeffnen, ""},
        {"ZI RO-Zover", Dateidialog::SpeichernUnter, ""},
    };
    for (const Fall& f : faelle) {
        Starten(f.edition);
        EXPECT_EQ(Dateifilter(f.dialog), QString::fromUtf8(f.filter)) << f.edition << int(f.dialog);
    }
    EXPECT_EQ(Dateititel(Dateidialog::Oeffnen), "Öffnen");
    EXPECT_EQ(Dateititel(Dateidialog::Importieren), "Öffnen");
    EXPECT_EQ(Dateititel(Dateidialog::SpeichernUnter), "speichern");
    EXPECT_EQ(Dateititel(Dateidialog::DatenSpeichernUnter), "speichern");

    // The dialogs are shown with them, without a proposed name.
    Starten("DU Vuzavedo");
    mnuFileOpen_Click();
    mnuFileSaveAs_Click();
    mnuFileSaveAs2_Click();
    ASSERT_EQ(dateiwahl.aufrufe.size(), 3u);
    EXPECT_FALSE(dateiwahl.aufrufe[0].speichern);
    EXPECT_EQ(dateiwahl.aufrufe[0].titel, "Öffnen");
    EXPECT_TRUE(dateiwahl.aufrufe[1].speichern);
    EXPECT_EQ(dateiwahl.aufrufe[1].titel, "speichern");
    EXPECT_EQ(dateiwahl.aufrufe[1].filter, Dateifilter(Dateidialog::SpeichernUnter));
    EXPECT_EQ(dateiwahl.aufrufe[2].filter, Dateifilter(Dateidialog::DatenSpeichernUnter));
    for (const auto& a : dateiwahl.aufrufe)
        EXPECT_EQ(a.name, "");
}

// The type picked in the dialog decides what a name typed without ending becomes, and the ending
// is added; an ending typed decides by itself.
TEST_F(Dateibefehle, SpeichernUnterImKalenderNachTypUndEndung) {
    const QString design_ = "Zedazoridesign (*.qxk)", daten_ = "Termine und Daten (*.qxd)";
    struct Fall {
        const char* name;
        bool datenDialog;
        QString gewaehlt; // "": the preselected type
        const char* datei;
        bool termine;
    };
    // Names that differ beyond case: the file service finds a name without regard to case.
    const Fall faelle[] = {
        {"a", false, "", "a.qxk", false},
        {"b", true, "", "b.qxd", true},
        {"familie2027", false, daten_, "familie2027.qxd", true},
        {"familie2028", true, daten_, "familie2028.qxd", true},
        {"design1", true, design_, "design1.qxk", false},
        {"c.qxd", false, "", "c.qxd", true},
        {"d.QXD", false, design_, "d.QXD", true},
        {"e.qxk", true, daten_, "e.qxk", false},
        {"f.2027", true, daten_, "f.2027.qxd", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Starten("DU Vuzavedo");
        const QString pfad = u.Pfad(QString::fromLatin1(f.datei));
        QFile::remove(pfad);
        const QString design = G.AktuelleDatei = u.Pfad("kal1.qxk");
        const QString termine = G.Datendatei;
        dateiwahl.antworten = {u.Pfad(QString::fromLatin1(f.name))};
        dateiwahl.filterantworten.clear();
        if (!f.gewaehlt.isEmpty()) dateiwahl.filterantworten.push_back(f.gewaehlt);
        EXPECT_TRUE(f.datenDialog ? mnuFileSaveAs2_Click() : mnuFileSaveAs_Click());
        const QByteArray inhalt = lesen(pfad);
        ASSERT_FALSE(inhalt.isEmpty());
        EXPECT_EQ(inhalt.startsWith("QX Datenfile"), !f.termine);
        EXPECT_EQ(G.Datendatei, f.termine ? pfad : termine);
        EXPECT_EQ(G.AktuelleDatei, f.termine ? design : pfad);
        if (QString::fromLatin1(f.name) != QString::fromLatin1(f.datei)) {
            EXPECT_FALSE(QFile::exists(u.Pfad(QString::fromLatin1(f.name))));
        }
    }
    EXPECT_EQ(KalenderdateiZumOeffnen("A.KAL"), Kalenderdatei::AlteVersion);
    EXPECT_EQ(KalenderdateiZumOeffnen("a.Qxk"), Kalenderdatei::Design);
    EXPECT_EQ(KalenderdateiZumOeffnen("a.qxd"), Kalenderdatei::Termine);
    EXPECT_EQ(KalenderdateiZumOeffnen("a.txt"), Kalenderdatei::Unbekannt);
}

TEST_F(Dateibefehle, OeffnenImKalenderNachEndung) {
    Starten("DU Vuzavedo");
    // An earlier version's file: the appointments in line 31.
    QByteArray kal;
    for (int i = 1; i <= 30; ++i)
        kal += "x\r\n";
    kal += "05.03Zahnarzt|x\r\n";
    schreiben(u.Pfad("A.KAL"), kal);
    dateiwahl.antworten = {u.Pfad("A.KAL")};
    mnuFileOpen_Click();
    EXPECT_EQ(G.Termintexte(5, 3).Text(), "Zahnarzt");
    // The next save goes beside it, never into the earlier file.
    EXPECT_EQ(G.Datendatei, u.Pfad("A.qxd"));
    EXPECT_EQ(G.Zeichensperre, 0);

    // A dates file and a design.
    G.Termintexte(6, 7) = Wert(QString("Urlaub"));
    G.Datendatei = u.Pfad("d.qxd");
    ASSERT_TRUE(TermineSpeichern());
    G.Rahmenliste[3].X = 1234;
    G.AktuelleDatei = u.Pfad("k.qxk");
    ASSERT_TRUE(DateiSpeichern());
    G.Termintexte(6, 7) = Wert(QString());
    G.Rahmenliste[3].X = 0;
    G.Datendatei = u.Pfad("anders.qxd");
    dateiwahl.antworten = {u.Pfad("d.qxd"), u.Pfad("k.qxk")};
    mnuFileOpen_Click();
    EXPECT_EQ(G.Termintexte(6, 7).Text(), "Urlaub");
    EXPECT_EQ(G.Datendatei, u.Pfad("d.qxd"));
    mnuFileOpen_Click();
    EXPECT_EQ(G.Rahmenliste[3].X, 1234);
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("k.qxk"));

    // A damaged dates file is refused, and the dates shown keep their file name.
    schreiben(u.Pfad("kaputt.qxd"), "nur eine Zeile\r\n");
    dateiwahl.antworten = {u.Pfad("kaputt.qxd")};
    mnuFileOpen_Click();
    EXPECT_EQ(G.Datendatei, u.Pfad("d.qxd"));
    EXPECT_EQ(G.Termintexte(6, 7).Text(), "Urlaub");
    // Cancelled, missing or of another kind: nothing is loaded.
    const QString design = G.AktuelleDatei;
    dateiwahl.antworten = {u.Pfad("fehlt.qxk"), u.Pfad("x.txt")};
    schreiben(u.Pfad("x.txt"), "QX Datenfile\r\n");
    mnuFileOpen_Click();
    mnuFileOpen_Click();
    mnuFileOpen_Click();
    EXPECT_EQ(G.AktuelleDatei, design);
    EXPECT_EQ(G.Datendatei, u.Pfad("d.qxd"));
}

// "Speichern unter..." with a name typed without ending writes the file with the edition's ending,
// and "Öffnen" lists and loads it again.
TEST_F(Dateibefehle, SpeichernUnterOhneEndungFindetOeffnenWieder) {
    for (const char* edition : {"DU Vodududez", "DE Vodezazedozi", "QX Etikett", "DU Vuzavedo"}) {
        SCOPED_TRACE(edition);
        Starten(edition);
        u.nachrichten.meldungen.clear();
        const bool kalender = G.Zedazorimodus != 0;
        const QString ordner = u.Pfad(QString::fromLatin1(edition).right(4));
        ASSERT_TRUE(QDir().mkpath(ordner));
        if (!kalender) G.Schriftliste[1].Textstring = "gespeichert";
        dateiwahl.antworten = {ordner + "/meinbrief"};
        ASSERT_TRUE(mnuFileSaveAs_Click());
        // Only the file with the ending, and the open dialog's filter lists it.
        QStringList muster;
        for (const QString& typ : Namensfilter(Dateifilter(Dateidialog::Oeffnen)))
            muster << typ.section('(', 1).chopped(1).split(' ');
        const QStringList gelistet = QDir(ordner).entryList(muster, QDir::Files);
        ASSERT_EQ(QDir(ordner).entryList(QDir::Files).size(), 1);
        ASSERT_EQ(gelistet.size(), 1);
        EXPECT_TRUE(gelistet[0].startsWith("meinbrief."));
        EXPECT_EQ(G.AktuelleDatei, ordner + "/" + gelistet[0]);

        // A change made since: "Nein" to the question whether to save it, and the file is loaded.
        if (!kalender) G.Schriftliste[1].Textstring = "anders";
        G.AktuelleDatei = u.Pfad("anders");
        u.nachrichten.antwort = Nachrichten::Nein;
        dateiwahl.antworten = {ordner + "/" + gelistet[0]};
        mnuFileOpen_Click();
        EXPECT_EQ(G.AktuelleDatei, ordner + "/" + gelistet[0]);
        if (!kalender) {
            EXPECT_EQ(G.Schriftliste[1].Textstring, "gespeichert");
        }
        for (const QString& m : Meldungen())
            EXPECT_TRUE(m.startsWith(QString::fromUtf8("Änderungen an"))) << m.toStdString();
    }
}

// "Öffnen" in the calendar of a file whose ending is none of the calendar's says so, and loads nothing.
TEST_F(Dateibefehle, OeffnenImKalenderMeldetUnbekannteEndung) {
    Starten("DU Vuzavedo");
    G.AktuelleDatei = u.Pfad("kal1.qxk");
    ASSERT_TRUE(DateiSpeichern());
    const QString design = G.AktuelleDatei, termine = G.Datendatei;
    schreiben(u.Pfad("familie2027"), "QX Datenfile\r\n");
    dateiwahl.antworten = {u.Pfad("familie2027")};
    mnuFileOpen_Click();
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
    EXPECT_EQ(u.nachrichten.meldungen[0].text,
              QString::fromUtf8("Die Datei\n%1\nwurde nicht geöffnet: Ihre Endung gehört zu keiner Datei des "
                                "Kalenders. Geöffnet werden Termine und Daten (.qxd), Zedazoridesigns (.qxk) "
                                "und Kalender der Version 5/6 (.kal).")
                  .arg(u.Pfad("familie2027")));
    EXPECT_EQ(G.AktuelleDatei, design);
    EXPECT_EQ(G.Datendatei, termine);
    EXPECT_EQ(G.Zeichensperre, 0);
}

TEST_F(Dateibefehle, TextdateiUeberOeffnenIstFalschesDatenformat) {
    Starten("QX Etikett");
    G.AktuelleDatei = u.Pfad("liste.qxe");
    G.Schriftliste[1].Textstring = "Etikett";
    ASSERT_TRUE(DateiSpeichern());
    const QByteArray vorher = Dokument();
    schreiben(u.Pfad("liste.txt"), "Meier;Berlin\r\n");
    dateiwahl.antworten = {u.Pfad("liste.txt")};
    mnuFileOpen_Click();
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text, "Falsches Datenformat");
    EXPECT_EQ(Dokument(), vorher);
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("liste.qxe"));
}

// A document saved in UTF-8 with a line pasted from a Windows-1252 file opens with its umlauts, and
// the message names the line.
TEST_F(Dateibefehle, OeffnenNenntBeschaedigteUtf8Zeilen) {
    Starten("DU Vodududez");
    Vorlage("Vorlage");
    G.Schriftliste[1].Textstring = QString::fromUtf8("Grüße aus Köln – Ängela Öztürk");
    G.Schriftliste[2].Textstring = QString::fromUtf8("Jürgen Weiß, Süßwaren");
    G.AktuelleDatei = u.Pfad("brief.qxb");
    ASSERT_TRUE(DateiSpeichern());
    const QStringList zeilen = Dateisystem::AusAnsi(lesen(u.Pfad("brief.qxb"))).split("\r\n");
    const qsizetype kaputt = zeilen.indexOf(G.Schriftliste[2].Textstring) + 1;
    ASSERT_GT(kaputt, 0);
    QByteArray utf8;
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        utf8 += (i == kaputt ? Dateisystem::NachAnsi(zeilen[i - 1]) : zeilen[i - 1].toUtf8()) + "\r\n";
    schreiben(u.Pfad("brief.qxb"), utf8);
    G.Schriftliste[1].Textstring.clear();
    G.Schriftliste[2].Textstring.clear();
    DokumentstandMerken();
    u.nachrichten.meldungen.clear();

    dateiwahl.antworten = {u.Pfad("brief.qxb")};
    mnuFileOpen_Click();
    EXPECT_EQ(G.Schriftliste[1].Textstring, QString::fromUtf8("Grüße aus Köln – Ängela Öztürk"));
    EXPECT_EQ(G.Schriftliste[2].Textstring, QString::fromUtf8("Jürgen Weiß, Süßwaren"));
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Hinweis");
    EXPECT_EQ(
        u.nachrichten.meldungen[0].text,
        QString::fromUtf8("Die Datei\n%1\nist in Zeile %2 kein gültiges UTF-8. Die Zeichen dort, die kein "
                          "UTF-8 sind, wurden als Windows-1252 gelesen; bitte prüfen Sie diese Zeile.")
            .arg(Dateisystem::Aufloesen(u.Pfad("brief.qxb")))
            .arg(kaputt));
}

TEST_F(Dateibefehle, SchreibfehlerWirdGemeldetUndNamenBleiben) {
    // A folder that cannot be written to: its place is taken by a file (the tests may run with
    // rights that write into read-only folders).
    schreiben(u.Pfad("gesperrt"), "keine Ordner");
    for (const char* edition : {"DE Vodezazedozi", "DU Vuzavedo"}) {
        Starten(edition);
        u.nachrichten.meldungen.clear();
        G.AktuelleDatei = u.Pfad("gesperrt/karte.qxv");
        const QString datendatei = G.Datendatei;
        EXPECT_FALSE(mnuFileSave_Click()) << edition;
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u) << edition;
        EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
        EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("karte.qxv"));
        EXPECT_EQ(G.AktuelleDatei, u.Pfad("gesperrt/karte.qxv"));
        EXPECT_EQ(G.Datendatei, datendatei);

        // Save as into it: reported, and the names are those of before.
        G.AktuelleDatei = u.Pfad("gut.qxv");
        dateiwahl.antworten = {u.Pfad("gesperrt/neu.qxv"), u.Pfad("gesperrt/neu.qxd")};
        EXPECT_FALSE(mnuFileSaveAs_Click());
        EXPECT_EQ(G.AktuelleDatei, u.Pfad("gut.qxv"));
        EXPECT_EQ(u.nachrichten.meldungen.size(), 2u);
        if (G.Zedazorimodus != 0) {
            EXPECT_FALSE(mnuFileSaveAs2_Click());
            EXPECT_EQ(G.Datendatei, datendatei);
            EXPECT_EQ(u.nachrichten.meldungen.size(), 3u);
        }
    }
    // A folder that does not exist: the reason ends with a full stop before the request.
    Starten("DE Vodezazedozi");
    u.nachrichten.meldungen.clear();
    G.AktuelleDatei = u.Pfad("fehlt/karte.qxv");
    EXPECT_FALSE(mnuFileSave_Click());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    const QString text = u.nachrichten.meldungen[0].text;
    const qsizetype bitte = text.indexOf(QString::fromUtf8("\nBitte wählen Sie"));
    ASSERT_GT(bitte, 0) << text.toStdString();
    EXPECT_EQ(text[bitte - 1], u'.') << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("..\n")), 0) << text.toStdString();

    // The dates fail after the design was written: reported as well.
    Starten("DU Vuzavedo");
    u.nachrichten.meldungen.clear();
    G.AktuelleDatei = u.Pfad("kal1.qxk");
    G.Datendatei = u.Pfad("gesperrt/auto.qxd");
    EXPECT_FALSE(mnuFileSave_Click());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("auto.qxd"));
    EXPECT_TRUE(QFile::exists(u.Pfad("kal1.qxk")));
}

// A name that differs from an existing file only in case is another file on this system: "Speichern
// unter..." as brief.qxb beside Brief.qxb makes brief.qxb, and Brief.qxb stays as it was; the next
// "Speichern" goes to brief.qxb as well.
TEST_F(Dateibefehle, SpeichernUnterMitAndererSchreibweiseLegtNeueDateiAn) {
    Starten("DU Vodududez");
    schreiben(u.Pfad("Brief.qxb"), "alter Brief\r\n");
    G.Schriftliste[1].Textstring = "neuer Brief";
    dateiwahl.antworten = {u.Pfad("brief.qxb")};
    ASSERT_TRUE(mnuFileSaveAs_Click());
    EXPECT_EQ(lesen(u.Pfad("Brief.qxb")), QByteArray("alter Brief\r\n"));
    EXPECT_TRUE(lesen(u.Pfad("brief.qxb")).contains("neuer Brief"));
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("brief.qxb"));

    G.Schriftliste[1].Textstring = "noch einmal";
    ASSERT_TRUE(mnuFileSave_Click());
    EXPECT_EQ(lesen(u.Pfad("Brief.qxb")), QByteArray("alter Brief\r\n"));
    EXPECT_TRUE(lesen(u.Pfad("brief.qxb")).contains("noch einmal"));
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

// ---- Import ----------------------------------------------------------------------------------

class Import : public Dateibefehle {
protected:
    void SetUp() override {
        Starten("QX Etikett");
        G.Datentabelle.Dimensionieren(30, 5);
        G.Datensatzanzahl = 5;
        for (int r = 1; r <= 5; ++r)
            for (int f = 1; f <= 30; ++f)
                G.Datentabelle(f, r) = Wert(QStringLiteral("alt%1.%2").arg(r).arg(f));
    }
    QString Feld(int f, int r) const { return G.Datentabelle(f, r).Text(); }
};

TEST_F(Import, TextlisteAbDemAngezeigtenSatz) {
    schreiben(u.Pfad("liste.TXT"), "Meier;Hauptstr. 1;Berlin\r\nSchulz\tWeg;2\r\n");
    G.AktuellerDatensatz = 3;
    dateiwahl.antworten = {u.Pfad("liste.TXT")};
    u.nachrichten.antwort = Nachrichten::Ja;
    mnuimport_Click();
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text,
              "Der Import ersetzt ab Datensatz 3 zwei Adressen. Fortfahren?");
    EXPECT_EQ(u.nachrichten.meldungen[1].text, QString::fromUtf8("Aus der Datei\n%1\nwurden zwei Adressen ab "
                                                                 "Datensatz 3 übernommen.")
                                                   .arg(u.Pfad("liste.TXT")));
    ASSERT_EQ(dateiwahl.aufrufe.size(), 1u);
    EXPECT_EQ(dateiwahl.aufrufe[0].titel, "Öffnen");
    EXPECT_EQ(dateiwahl.aufrufe[0].filter, "QX Etikett 3 (*.eti)|*.eti|Textdatei (*.txt)|*.txt");
    // Records 3 and 4 hold the list, with nothing left of the old addresses.
    EXPECT_EQ(Feld(1, 3), "Meier");
    EXPECT_EQ(Feld(3, 3), "Berlin");
    for (int f = 4; f <= 30; ++f)
        EXPECT_EQ(Feld(f, 3), "") << f;
    EXPECT_EQ(Feld(1, 4), "Schulz");
    EXPECT_EQ(Feld(2, 4), "Weg;2");
    EXPECT_EQ(Feld(25, 4), "");
    // The records before and behind stay.
    EXPECT_EQ(Feld(1, 2), "alt2.1");
    EXPECT_EQ(Feld(1, 5), "alt5.1");
    EXPECT_EQ(G.Datensatzanzahl, 5);
    // Record 1 is shown.
    EXPECT_EQ(G.AktuellerDatensatz, 1);
    EXPECT_EQ(G.Text1[21], "alt1.1");
}

TEST_F(Import, TextlisteUeberDasEndeHinaus) {
    schreiben(u.Pfad("liste.txt"), "a\r\nb\r\nc\r\n\r\nd\r\n");
    G.AktuellerDatensatz = 4;
    u.nachrichten.antwort = Nachrichten::Ja;
    ASSERT_TRUE(AdressenImportieren(u.Pfad("liste.txt")));
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text,
              "Der Import ersetzt ab Datensatz 4 zwei Adressen. Fortfahren?");
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.contains(
        QString::fromUtf8("wurden drei Adressen ab Datensatz 4 übernommen.\n\nDie Liste endet mit der leeren "
                          "Zeile 4; die Zeile danach wurde nicht gelesen.")))
        << u.nachrichten.meldungen[1].text.toStdString();
    // Written from record 4: a, b, c into 4, 5, 6; the count moves one past the last.
    EXPECT_EQ(Feld(1, 4), "a");
    EXPECT_EQ(Feld(1, 6), "c");
    EXPECT_EQ(G.Datensatzanzahl, 7);
    ASSERT_GE(G.Datentabelle.Obergrenze2(), 7);
    for (int f = 1; f <= 30; ++f)
        EXPECT_EQ(Feld(f, 7), "") << f;
    EXPECT_EQ(G.Datentabelle.Obergrenze1(), 30);
}

// The empty line ending an address list is the list's end; the message after the import says how
// many addresses were taken and, where lines with text follow the empty one, at which line the list
// ended and how many lines after it were not read. Empty lines at the file's end are no lines left
// unread. For every place of the empty line in a list of 500 and each kind of line end.
TEST_F(Import, LeereZeileBeendetDieListeUndDieMeldungSagtEs) {
    struct Fall {
        int zeilen, leer;   // lines of the file; the empty one (0: none)
        const char* danach; // "" for no sentence about the end
    };
    const std::vector<Fall> faelle = {
        {500, 121, "die 379 Zeilen danach wurden nicht gelesen"},
        {500, 1, "die 499 Zeilen danach wurden nicht gelesen"},
        {500, 2, "die 498 Zeilen danach wurden nicht gelesen"},
        {500, 250, "die 250 Zeilen danach wurden nicht gelesen"},
        {500, 499, "die Zeile danach wurde nicht gelesen"},
        {500, 500, ""}, // the file's last line
        {500, 0, ""},
    };
    for (const char* zeilenende : {"\r\n", "\n", "\r"}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message()
                         << "leer " << f.leer << ", Ende " << QByteArray(zeilenende).toHex().toStdString());
            SetUp();
            u.nachrichten.meldungen.clear();
            u.nachrichten.antwort = Nachrichten::Ja;
            QByteArray datei;
            for (int i = 1; i <= f.zeilen; ++i)
                datei +=
                    (i == f.leer ? QByteArray() : "Erika Muster;Nr. " + QByteArray::number(i)) + zeilenende;
            schreiben(u.Pfad("liste.txt"), datei);
            G.AktuellerDatensatz = 1;
            ASSERT_TRUE(AdressenImportieren(u.Pfad("liste.txt")));
            const int genommen = f.leer > 0 ? f.leer - 1 : f.zeilen;
            // Every address before the empty line, then the empty record that ends the table.
            if (genommen > 0) {
                EXPECT_EQ(Feld(2, genommen), QStringLiteral("Nr. %1").arg(genommen));
                EXPECT_EQ(G.Datensatzanzahl, std::max(5, genommen + 1));
            }
            const QString vorne = genommen == 0 ? QStringLiteral("wurde keine Adresse übernommen.")
                                  : genommen == 1
                                      ? QStringLiteral("wurde eine Adresse übernommen.")
                                      : QStringLiteral("wurden %1 Adressen übernommen.").arg(genommen);
            QString erwartet = QStringLiteral("Aus der Datei\n%1\n").arg(u.Pfad("liste.txt")) + vorne;
            if (*f.danach)
                erwartet +=
                    QStringLiteral("\n\nDie Liste endet mit der leeren Zeile %1; %2. Soll die ganze Liste "
                                   "übernommen werden, entfernen Sie die leere Zeile aus der Datei und "
                                   "importieren Sie sie noch einmal.")
                        .arg(f.leer)
                        .arg(QString::fromUtf8(f.danach));
            ASSERT_FALSE(u.nachrichten.meldungen.empty());
            const Meldung& m = u.nachrichten.meldungen.back();
            EXPECT_EQ(m.text.toStdString(), erwartet.toStdString());
            EXPECT_EQ(m.titel, "Importieren");
            EXPECT_EQ(m.knoepfe, Nachrichten::NurOk);
        }
    }

    // Empty lines at the end, and between the lines after the end, count as they stand.
    const struct {
        const char* datei;
        const char* danach;
    } enden[] = {
        {"a\r\nb\r\n\r\n\r\n\r\n", ""},
        {"a\r\n\r\nb\r\n\r\n\r\n", "die Zeile danach wurde nicht gelesen"},
        {"a\r\n\r\nb\r\n\r\nc", "die 3 Zeilen danach wurden nicht gelesen"},
        {"a\r\n\r\n \r\n", "die Zeile danach wurde nicht gelesen"}, // a blank is a text
    };
    for (const auto& e : enden) {
        SCOPED_TRACE(e.datei);
        u.nachrichten.meldungen.clear();
        schreiben(u.Pfad("liste.txt"), e.datei);
        G.AktuellerDatensatz = 1;
        ASSERT_TRUE(AdressenImportieren(u.Pfad("liste.txt")));
        ASSERT_FALSE(u.nachrichten.meldungen.empty());
        const QString text = u.nachrichten.meldungen.back().text;
        EXPECT_EQ(text.contains("Die Liste endet"), *e.danach != 0) << text.toStdString();
        if (*e.danach) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(e.danach))) << text.toStdString();
        }
    }
}

// A UTF-8 list with Polish and Czech names imports whole; the label document is Windows-1252, so
// each save tells once which characters became "?" (ó and š the code page holds).
TEST_F(Import, ZeichenAusserhalbDerCodepageWerdenBeimSpeichernGenannt) {
    // Names the file can hold: no word.
    G.Datentabelle(1, 1) = Wert(QString::fromUtf8("Šárka Müller"));
    dateiwahl.antworten = {u.Pfad("vorher.qxe")};
    ASSERT_TRUE(mnuFileSaveAs_Click());
    EXPECT_TRUE(u.nachrichten.meldungen.empty());

    schreiben(u.Pfad("liste.txt"), QString::fromUtf8("Łukasz Wójcik;Kraków\r\nJiří Dvořák;Brno-Černá\r\n"
                                                     "Šárka Łódź\r\n")
                                       .toUtf8());
    G.AktuellerDatensatz = 1;
    u.nachrichten.antwort = Nachrichten::Ja;
    ASSERT_TRUE(AdressenImportieren(u.Pfad("liste.txt")));
    EXPECT_EQ(Feld(1, 2), QString::fromUtf8("Jiří Dvořák"));
    u.nachrichten.meldungen.clear();

    dateiwahl.antworten = {u.Pfad("liste.qxe")};
    ASSERT_TRUE(mnuFileSaveAs_Click());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    const Meldung m = u.nachrichten.meldungen[0];
    EXPECT_EQ(m.titel, "Hinweis");
    EXPECT_EQ(m.knoepfe, Nachrichten::NurOk);
    EXPECT_EQ(m.text, QString::fromUtf8("Die Datei\n%1\nkann diese Zeichen nicht aufnehmen:\nŁ ř Č ź\n"
                                        "Sie wurden als „?“ gespeichert.")
                          .arg(u.Pfad("liste.qxe")));
    EXPECT_TRUE(lesen(u.Pfad("liste.qxe")).contains("Ji?\xED Dvo?\xE1k"));

    // Every save says it again, once.
    ASSERT_TRUE(mnuFileSave_Click());
    EXPECT_EQ(u.nachrichten.meldungen.size(), 2u);
}

TEST_F(Import, EtikettdateiMitZweiSaetzen) {
    QByteArray eti;
    for (int i = 1; i <= 13; ++i)
        eti += "kopf\r\n";
    for (int i = 1; i <= 8; ++i)
        eti += "Text " + QByteArray::number(i) + "\r\n";
    for (int i = 22; i <= 513; ++i)
        eti += "\r\n";
    for (const char* s : {"M\xFCller", "Schulz"}) {
        eti += QByteArray(s) + "\r\nStra\xDF"
                               "e\r\n";
        for (int f = 3; f <= 20; ++f)
            eti += (f == 20 ? QByteArray("zwanzig") : QByteArray()) + "\r\n";
    }
    for (int f = 1; f <= 20; ++f)
        eti += "\r\n";
    schreiben(u.Pfad("alt.Eti"), eti);
    u.nachrichten.antwort = Nachrichten::Ja; // the five addresses of the table go
    ASSERT_TRUE(AdressenImportieren(u.Pfad("alt.Eti")));
    EXPECT_EQ(G.Datensatzanzahl, 3);
    EXPECT_EQ(G.Datentabelle.Obergrenze2(), 3);
    EXPECT_EQ(Feld(1, 1), "Müller");
    EXPECT_EQ(Feld(2, 1), "Straße");
    EXPECT_EQ(Feld(20, 2), "zwanzig");
    EXPECT_EQ(Feld(25, 2), ""); // no stale field of the old record
    for (int f = 1; f <= 30; ++f)
        EXPECT_EQ(Feld(f, 3), "") << f;
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(G.Schriftliste[size_t(i)].Textstring, QStringLiteral("Text %1").arg(i));
        EXPECT_EQ(G.Text1[size_t(i)], QStringLiteral("Text %1").arg(i));
    }
    EXPECT_EQ(G.AktuellerDatensatz, 1);
    EXPECT_EQ(G.Text1[21], "Müller");
}

TEST_F(Import, AndereOderFehlendeDateienAendernNichts) {
    const Tabelle<Wert> vorher = G.Datentabelle;
    schreiben(u.Pfad("liste.csv"), "a;b\r\n");
    schreiben(u.Pfad("kurz.eti"), "nur\r\nwenige\r\nZeilen\r\n");
    EXPECT_FALSE(AdressenImportieren(u.Pfad("liste.csv")));
    EXPECT_FALSE(AdressenImportieren(u.Pfad("fehlt.txt")));
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_FALSE(AdressenImportieren(u.Pfad("kurz.eti")));
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.startsWith("Falsches Datenformat"));
    // A file far too large for an address list is refused before it is read.
    {
        QFile gross(u.Pfad("gross.txt"));
        ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
        ASSERT_TRUE(gross.resize(65 * 1024 * 1024));
    }
    EXPECT_FALSE(AdressenImportieren(u.Pfad("gross.txt")));
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.contains("zu groß"));
    mnuimport_Click(); // cancelled
    EXPECT_EQ(G.Datentabelle, vorher);
    EXPECT_EQ(G.Datensatzanzahl, 5);
}

// A file that is no text (a program, a picture, a UTF-16 export named ".txt") is refused with a
// word and changes nothing: its bytes would have become records.
TEST_F(Import, BinaerdateiWirdAbgewiesen) {
    const Tabelle<Wert> vorher = G.Datentabelle;
    const QString text1 = G.Text1[1];
    struct Fall {
        const char* name;
        QByteArray bytes;
    } faelle[] = {
        {"bild.txt", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {"utf16.txt", QByteArray("\xFF\xFEM\0\xFC\0l\0", 8)},
        {"unlesbar.txt", "M\xFCller\x81;Weg\r\n"},
        {"alt.eti", QByteArray(600, '\n') + QByteArray("Meier\0", 6)},
    };
    size_t meldungen = 0;
    for (const Fall& f : faelle) {
        schreiben(u.Pfad(f.name), f.bytes);
        G.AktuellerDatensatz = 2;
        EXPECT_FALSE(AdressenImportieren(u.Pfad(f.name))) << f.name;
        ASSERT_EQ(u.nachrichten.meldungen.size(), ++meldungen) << f.name;
        EXPECT_TRUE(u.nachrichten.meldungen.back().text.contains("keine Textdatei")) << f.name;
        EXPECT_TRUE(u.nachrichten.meldungen.back().text.contains(f.name)) << f.name;
        EXPECT_EQ(G.Datentabelle, vorher) << f.name;
        EXPECT_EQ(G.Datensatzanzahl, 5) << f.name;
        EXPECT_EQ(G.AktuellerDatensatz, 2) << f.name;
        EXPECT_EQ(G.Text1[1], text1) << f.name;
    }
}

// An earlier label file with its texts and no record brings the texts and keeps the addresses.
TEST_F(Import, EtikettdateiOhneDatensatzBehaeltDieAdressen) {
    const Tabelle<Wert> vorher = G.Datentabelle;
    QByteArray eti;
    for (int i = 1; i <= 13; ++i)
        eti += "kopf\r\n";
    for (int i = 1; i <= 8; ++i)
        eti += "Text " + QByteArray::number(i) + "\r\n";
    for (const int leer : {0, 492, 492 + 40}) {
        schreiben(u.Pfad("texte.eti"), eti + QByteArray(leer * 2, '\0').replace(QByteArray(2, '\0'), "\r\n"));
        G.AktuellerDatensatz = 3;
        ASSERT_TRUE(AdressenImportieren(u.Pfad("texte.eti"))) << leer;
        EXPECT_EQ(G.Schriftliste[3].Textstring, "Text 3") << leer;
        EXPECT_EQ(G.Datentabelle, vorher) << leer;
        EXPECT_EQ(G.Datensatzanzahl, 5) << leer;
        EXPECT_EQ(G.AktuellerDatensatz, 1) << leer;
        EXPECT_EQ(G.Text1[21], "alt1.1") << leer;
    }
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

// A list written from the record shown on asks before it replaces records that hold addresses and
// names how many; "Nein" imports nothing. Empty records and records past the table's end are no
// reason to ask.
TEST_F(Import, TextlisteFragtVorDemErsetzen) {
    struct Fall {
        int erster, zeilen;
        std::vector<int> leer; // records emptied before the import
        int antwort;
        const char* frage; // "" for none
        bool importiert;
    };
    const std::vector<Fall> faelle = {
        {3, 2, {}, Nachrichten::Nein, "Der Import ersetzt ab Datensatz 3 zwei Adressen. Fortfahren?", false},
        {3, 2, {}, Nachrichten::Ja, "Der Import ersetzt ab Datensatz 3 zwei Adressen. Fortfahren?", true},
        {5, 3, {}, Nachrichten::Nein, "Der Import ersetzt ab Datensatz 5 eine Adresse. Fortfahren?", false},
        {3, 2, {4}, Nachrichten::Nein, "Der Import ersetzt ab Datensatz 3 eine Adresse. Fortfahren?", false},
        {1, 40, {}, Nachrichten::Nein, "Der Import ersetzt ab Datensatz 1 fünf Adressen. Fortfahren?", false},
        {3, 2, {3, 4}, Nachrichten::Nein, "", true},
        {6, 4, {}, Nachrichten::Nein, "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "ab " << f.erster << ", " << f.zeilen << " Zeilen");
        SetUp();
        u.nachrichten.meldungen.clear();
        for (int r : f.leer)
            for (int feld = 1; feld <= 30; ++feld)
                G.Datentabelle(feld, r) = Wert(QString());
        QByteArray liste;
        for (int i = 1; i <= f.zeilen; ++i)
            liste += "Schmidt-Hohenberger;Nr. " + QByteArray::number(i) +
                     ";Friedrich-Ebert-Stra\xDF"
                     "e 117\r\n";
        schreiben(u.Pfad("liste.txt"), liste);
        const Tabelle<Wert> vorher = G.Datentabelle;
        G.AktuellerDatensatz = f.erster;
        u.nachrichten.antwort = f.antwort;
        EXPECT_EQ(AdressenImportieren(u.Pfad("liste.txt")), f.importiert);
        // The question, then after an import the message of what was taken.
        ASSERT_EQ(u.nachrichten.meldungen.size(), size_t(*f.frage ? 1 : 0) + size_t(f.importiert ? 1 : 0));
        if (*f.frage) {
            EXPECT_EQ(u.nachrichten.meldungen[0].text, QString::fromUtf8(f.frage));
            EXPECT_EQ(u.nachrichten.meldungen[0].knoepfe, Nachrichten::JaNein);
            EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Importieren");
        }
        if (f.importiert) {
            const Meldung& m = u.nachrichten.meldungen.back();
            EXPECT_EQ(m.knoepfe, Nachrichten::NurOk);
            EXPECT_EQ(m.titel, "Importieren");
            EXPECT_TRUE(m.text.endsWith(
                QStringLiteral(" %1 ab Datensatz %2 übernommen.")
                    .arg(f.zeilen == 2 ? QStringLiteral("zwei Adressen") : QStringLiteral("vier Adressen"))
                    .arg(f.erster)))
                << m.text.toStdString();
        }
        if (f.importiert) {
            EXPECT_EQ(Feld(2, f.erster), "Nr. 1");
            EXPECT_EQ(Feld(3, f.erster + f.zeilen - 1), "Friedrich-Ebert-Straße 117");
            EXPECT_EQ(G.AktuellerDatensatz, 1);
        } else {
            EXPECT_EQ(G.Datentabelle, vorher);
            EXPECT_EQ(G.Datensatzanzahl, 5);
            EXPECT_EQ(G.AktuellerDatensatz, f.erster);
        }
    }
}

// An earlier label file's records take the whole table: before addresses in it are replaced the
// import asks as the list import does, counting every record that holds one; "Nein" changes nothing,
// neither the addresses nor the texts. A table without addresses is replaced without a question.
TEST_F(Import, EtikettdateiFragtVorDemErsetzen) {
    struct Fall {
        std::vector<int> leer; // records emptied before the import
        int saetzeInDerDatei;
        int antwort;
        const char* frage; // "" for none
        bool importiert;
    };
    const std::vector<Fall> faelle = {
        {{}, 2, Nachrichten::Nein, "Der Import ersetzt ab Datensatz 1 fünf Adressen. Fortfahren?", false},
        {{}, 2, Nachrichten::Ja, "Der Import ersetzt ab Datensatz 1 fünf Adressen. Fortfahren?", true},
        // Records behind the file's records are dropped, so they count as well.
        {{1, 2}, 7, Nachrichten::Nein, "Der Import ersetzt ab Datensatz 1 drei Adressen. Fortfahren?", false},
        {{1, 2, 3, 4},
         1,
         Nachrichten::Abbrechen,
         "Der Import ersetzt ab Datensatz 1 eine Adresse. Fortfahren?",
         false},
        {{1, 2, 3, 4, 5}, 3, Nachrichten::Nein, "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.leer.size() << " leer, " << f.saetzeInDerDatei << " Sätze");
        SetUp();
        u.nachrichten.meldungen.clear();
        for (int r : f.leer)
            for (int feld = 1; feld <= 30; ++feld)
                G.Datentabelle(feld, r) = Wert(QString());
        QByteArray eti;
        for (int i = 1; i <= 13; ++i)
            eti += "kopf\r\n";
        for (int i = 1; i <= 8; ++i)
            eti += "Absender Zeile " + QByteArray::number(i) + "\r\n";
        for (int i = 22; i <= 513; ++i)
            eti += "\r\n";
        for (int s = 1; s <= f.saetzeInDerDatei; ++s) {
            eti += "Gr\xFC\xDF Gott Familie Nr. " + QByteArray::number(s) + "\r\nLindenallee 4\r\n";
            for (int feld = 3; feld <= 20; ++feld)
                eti += "\r\n";
        }
        schreiben(u.Pfad("alt.eti"), eti);
        const Tabelle<Wert> vorher = G.Datentabelle;
        const QString text3 = G.Schriftliste[3].Textstring;
        G.AktuellerDatensatz = 2;
        u.nachrichten.antwort = f.antwort;
        EXPECT_EQ(AdressenImportieren(u.Pfad("alt.eti")), f.importiert);
        if (*f.frage) {
            ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
            EXPECT_EQ(u.nachrichten.meldungen[0].text, QString::fromUtf8(f.frage));
            EXPECT_EQ(u.nachrichten.meldungen[0].knoepfe, Nachrichten::JaNein);
            EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Importieren");
        } else {
            EXPECT_TRUE(u.nachrichten.meldungen.empty());
        }
        if (f.importiert) {
            EXPECT_EQ(G.Datensatzanzahl, f.saetzeInDerDatei + 1);
            EXPECT_EQ(Feld(1, f.saetzeInDerDatei),
                      QStringLiteral("Grüß Gott Familie Nr. %1").arg(f.saetzeInDerDatei));
            EXPECT_EQ(G.Schriftliste[3].Textstring, "Absender Zeile 3");
        } else {
            EXPECT_EQ(G.Datentabelle, vorher);
            EXPECT_EQ(G.Datensatzanzahl, 5);
            EXPECT_EQ(G.AktuellerDatensatz, 2);
            EXPECT_EQ(G.Schriftliste[3].Textstring, text3);
        }
    }
}

// The table takes 100,000 addresses: a list of exactly that many comes in whole; of a longer one
// the user hears how many the file holds and how many were taken. Records before the one shown
// count against the cap.
TEST_F(Import, HoechstzahlUndMeldungStimmenUeberein) {
    struct Fall {
        int erster;
        int zeilen;
        bool eti;
        int uebernommen;
        const char* meldung; // "" for none
    };
    const std::vector<Fall> faelle = {
        {1, 100000, false, 100000, ""},
        {1, 100001, false, 100000,
         "Die Datei enthält 100001 Adressen, mehr als die Datenbank aufnehmen kann (100000 Adressen). Es "
         "wurden nur die ersten 100000 übernommen."},
        {3, 100000, false, 99998,
         "Die Datei enthält 100000 Adressen. Die Datenbank nimmt höchstens 100000 Adressen auf, ab Datensatz "
         "3 "
         "also noch 99998. Es wurden nur die ersten 99998 übernommen."},
        {1, 100000, true, 100000, ""},
        {1, 100003, true, 100000,
         "Die Datei enthält 100003 Adressen, mehr als die Datenbank aufnehmen kann (100000 Adressen). Es "
         "wurden nur die ersten 100000 übernommen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "ab " << f.erster << ", " << f.zeilen << (f.eti ? " eti" : " txt"));
        SetUp();
        u.nachrichten.meldungen.clear();
        u.nachrichten.antwort = Nachrichten::Ja;
        QByteArray datei;
        if (f.eti) {
            for (int i = 1; i <= 513; ++i)
                datei += "k\r\n";
            for (int i = 1; i <= f.zeilen; ++i)
                datei += "x\r\n" + QByteArray(19, '\n');
        } else {
            datei.reserve(f.zeilen * 3);
            for (int i = 1; i <= f.zeilen; ++i)
                datei += "a\r\n";
        }
        const QString name = u.Pfad(f.eti ? "liste.eti" : "liste.txt");
        schreiben(name, datei);
        G.AktuellerDatensatz = f.erster;
        ASSERT_TRUE(AdressenImportieren(name));
        // The count moves one past the last address written.
        EXPECT_EQ(G.Datensatzanzahl, f.erster + f.uebernommen);
        EXPECT_EQ(Feld(1, f.erster + f.uebernommen - 1), f.eti ? "x" : "a");
        // The message of what was taken comes after a list taken whole.
        QStringList hinweise;
        for (const Meldung& m : u.nachrichten.meldungen)
            if (!m.text.startsWith("Der Import ersetzt") && !m.text.startsWith("Aus der Datei"))
                hinweise << m.text;
        const bool ganz = !f.eti && !*f.meldung;
        EXPECT_EQ(u.nachrichten.meldungen.back().text.endsWith(
                      QStringLiteral("wurden %1 Adressen übernommen.").arg(f.uebernommen)),
                  ganz);
        if (*f.meldung)
            EXPECT_EQ(hinweise, QStringList{QString::fromUtf8(f.meldung)});
        else
            EXPECT_TRUE(hinweise.isEmpty()) << hinweise.join(' ').toStdString();
    }
}

// A UTF-8 list of 500 addresses with a few bytes that are not UTF-8 (the file cut in the middle of
// its last character, a lone 0xC3 in line 250, ten lines pasted from a Windows-1252 file) imports
// with its umlauts; the stray bytes are read as Windows-1252 and the message names the lines.
TEST_F(Import, BeschaedigteUtf8ListenBehaltenIhreUmlaute) {
    QStringList zeilen;
    for (int i = 1; i <= 500; ++i)
        zeilen << QString::fromUtf8("Ängela Öztürk;Lindenstraße %1;50667 Köln;Tschüß").arg(i);
    auto utf8 = [&](int von, int bis) {
        QByteArray d;
        for (int i = von; i <= bis; ++i)
            d += zeilen[i - 1].toUtf8() + "\r\n";
        return d;
    };
    struct Fall {
        const char* name;
        QByteArray datei;
        std::vector<int> kaputt;
        QString zeilenText; // as the message names the lines
    };
    QByteArray eingefuegt = utf8(1, 99);
    for (int i = 100; i <= 109; ++i)
        eingefuegt += Dateisystem::NachAnsi(zeilen[i - 1]) + "\r\n";
    eingefuegt += utf8(110, 500);
    QByteArray abgeschnitten = utf8(1, 500);
    abgeschnitten.chop(3); // CR LF and the second byte of the last "ß"
    QByteArray einzeln = utf8(1, 500);
    einzeln.insert(einzeln.indexOf("Tsch\xC3\xBC\xC3\x9F\r\n", utf8(1, 249).size()) + 8, "\xC3");
    const std::vector<Fall> faelle = {
        {"abgeschnitten.txt", abgeschnitten, {500}, "in Zeile 500"},
        {"einzeln.txt", einzeln, {250}, "in Zeile 250"},
        {"eingefuegt.txt",
         eingefuegt,
         {100, 101, 102, 103, 104, 105, 106, 107, 108, 109},
         "in den Zeilen 100, 101, 102, 103, 104, 105, 106, 107, 108 und 109"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        u.nachrichten.meldungen.clear();
        schreiben(u.Pfad(f.name), f.datei);
        G.AktuellerDatensatz = 6;
        ASSERT_TRUE(AdressenImportieren(u.Pfad(f.name)));
        EXPECT_EQ(G.Datensatzanzahl, 506);
        for (int i = 1; i <= 500; ++i) {
            const int r = 5 + i;
            EXPECT_EQ(Feld(1, r), QString::fromUtf8("Ängela Öztürk")) << i;
            EXPECT_EQ(Feld(3, r), QString::fromUtf8("50667 Köln")) << i;
            const bool kaputt = std::find(f.kaputt.begin(), f.kaputt.end(), i) != f.kaputt.end();
            const QString ende = QString::fromUtf8(
                kaputt && f.kaputt.size() == 1 ? (i == 500 ? "TschüÃ" : "TschüßÃ") : "Tschüß");
            EXPECT_EQ(Feld(4, r), ende) << i;
        }
        ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
        EXPECT_TRUE(u.nachrichten.meldungen[1].text.endsWith(
            QString::fromUtf8("wurden 500 Adressen ab Datensatz 6 übernommen.")));
        const Meldung& m = u.nachrichten.meldungen[0];
        EXPECT_EQ(m.titel, "Hinweis");
        EXPECT_EQ(m.knoepfe, Nachrichten::NurOk);
        EXPECT_TRUE(m.text.contains(Dateisystem::Aufloesen(u.Pfad(f.name)))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(f.zeilenText + " kein gültiges UTF-8")) << m.text.toStdString();
    }
}

// Files of 64 MB, of any shape, are read line by line up to the table's cap of records: the
// memory held at once stays within a few times what the imported records keep.
TEST_F(Import, GrosseDateienBleibenImSpeicher) {
    constexpr qint64 Groesse = 64 * 1024 * 1024 - 4096;
    struct Fall {
        const char* name;
        QByteArray kopf, zeile;
        int saetze; // records in the table afterwards
        bool abgeschnitten;
    };
    QByteArray etiKopf;
    for (int i = 1; i <= 513; ++i)
        etiKopf += "k\r\n";
    const std::vector<Fall> faelle = {
        {"a.txt", {}, "a\r\n", 100001, true},
        {"semikolon.txt", {}, ";\r\n", 100001, true},
        {"eine_zeile.txt", {}, ";", 5, false},
        {"kurz.eti", etiKopf, "x\r\n", 100001, true},
        {"adressen.txt",
         {},
         "Erika;Mustermann;Heidestra\xDF"
         "e 17;51147;K\xF6ln;0221 1234567;erika@example.de\r\n",
         100001,
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        G.AktuellerDatensatz = 1;
        u.nachrichten.antwort = Nachrichten::Ja;
        {
            QFile datei(u.Pfad(f.name));
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(f.kopf);
            QByteArray block;
            while (block.size() < (1 << 20))
                block += f.zeile;
            qint64 geschrieben = f.kopf.size();
            while (geschrieben + block.size() <= Groesse)
                geschrieben += datei.write(block);
            while (geschrieben + f.zeile.size() <= Groesse)
                geschrieben += datei.write(f.zeile);
        }
        const qint64 vorher = Speicherspitze::Belegt();
        bool ok = false;
        const qint64 spitze = Speicherspitze::Messen([&] { ok = AdressenImportieren(u.Pfad(f.name)); });
        const qint64 behalten = Speicherspitze::Belegt() - vorher;
        ASSERT_TRUE(ok);
        EXPECT_EQ(G.Datensatzanzahl, f.saetze);
        const auto zuViele =
            std::count_if(u.nachrichten.meldungen.begin(), u.nachrichten.meldungen.end(),
                          [](const Meldung& m) { return m.text.startsWith("Die Datei enthält"); });
        EXPECT_EQ(zuViele, f.abgeschnitten ? 1 : 0);
        EXPECT_LE(spitze, 3 * std::max<qint64>(behalten, 0) + 32 * 1024 * 1024)
            << "Spitze " << spitze / 1048576 << " MB, behalten " << behalten / 1048576 << " MB";
        QFile::remove(u.Pfad(f.name));
        u.nachrichten.meldungen.clear();
    }
}

} // namespace

namespace {

// What a user makes on the canvas is what comes back: a text frame inserted, placed, sent to the
// back and anchored, saved under a new name; "Neu" clears it, "Öffnen" brings it back as it was.
TEST_F(Dateibefehle, BearbeiteteKarteKommtNachNeuUndOeffnenWieder) {
    Starten("DE Vodezazedozi");
    Vorlage("Vorlage");
    const double vorlagenrahmen = G.AnzahlRahmen;
    const int neu = RahmenEinfuegen(Elementart::Schrift);
    ASSERT_EQ(neu, int(vorlagenrahmen) + 1);
    ClassRahmen& r = G.Rahmenliste[size_t(neu)];
    r.X = 120; // the canvas places frames on whole tenths of a millimetre, as the file keeps them
    r.Y = 230;
    r.Breite = 400;
    r.Hoehe = 80;
    r.Sichtbar = -1;
    G.Bearbeitungsmodus = 0;
    G.Schriftliste[size_t(G.AktSchrift)].Textstring = QString::fromUtf8("Grüße aus Köln");
    RahmenGanzNachHinten();
    ASSERT_TRUE(VerankerungUmschalten());
    const ClassRahmen gemacht = G.Rahmenliste[size_t(neu)];
    const ClassSchrift text = G.Schriftliste[size_t(G.AktSchrift)];
    EXPECT_EQ(gemacht.z, 1);

    dateiwahl.antworten = {u.Pfad("karte.qxv")};
    ASSERT_TRUE(mnuFileSaveAs_Click());
    u.nachrichten.antwort = Nachrichten::Ja;
    ASSERT_TRUE(mnuFileNew_Click());
    EXPECT_EQ(G.AnzahlRahmen, vorlagenrahmen);

    dateiwahl.antworten = {u.Pfad("karte.qxv")};
    mnuFileOpen_Click();
    ASSERT_EQ(G.AnzahlRahmen, vorlagenrahmen + 1);
    const ClassRahmen& zurueck = G.Rahmenliste[size_t(neu)];
    EXPECT_EQ(zurueck.X, gemacht.X);
    EXPECT_EQ(zurueck.Y, gemacht.Y);
    EXPECT_EQ(zurueck.Breite, gemacht.Breite);
    EXPECT_EQ(zurueck.Hoehe, gemacht.Hoehe);
    EXPECT_EQ(zurueck.z, 1);
    EXPECT_EQ(zurueck.Verankert, -1);
    EXPECT_EQ(zurueck.Objekttyp, "Schrift");
    const int element = int(zurueck.Objektnummer.Zahl(-1));
    EXPECT_EQ(G.Schriftliste[size_t(element)].Textstring, text.Textstring);
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("karte.qxv"));
}

} // namespace
