#include "FensterTestHilfe.h"

#include "files/Dokumentdatei.h"
#include "files/modDaten.h"
#include "mainwindow/Dateibefehle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

// Ending the program with a changed document: the close box, "&Beenden" and "S&chließen" ask
// whether to save it; what the end saves anyway is no reason to ask.

namespace {

QByteArray bytes(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The edition's factory folder copied into the test's program folder, then start-up and the
// window's load, as the program starts.
void starten(Programmumgebung& u, const char* edition) {
    const QString quelle = QStringLiteral(QX_QUELLORDNER "/data/editionen/") + QString::fromLatin1(edition);
    for (const QString& n : QDir(quelle).entryList(QDir::Files))
        QFile::copy(quelle + u'/' + n, u.Pfad(n));
    ZustandZuruecksetzen();
    StartwerteSetzen();
    IniLesen();
    EditionWaehlen();
}

void tippen(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    emit feld->textEdited(text);
}

enum class Weg { Beenden, Schliessen, Schliessfeld };

void endeAnfordern(Testfenster& w, Weg weg) {
    switch (weg) {
    case Weg::Beenden:
        w.Menuepunkt(QStringLiteral("mnuFileExit"))->trigger();
        break;
    case Weg::Schliessen:
        w.Menuepunkt(QStringLiteral("mnuFileClose"))->trigger();
        break;
    case Weg::Schliessfeld:
        w.close();
        break;
    }
    QCoreApplication::processEvents();
}

struct Edition {
    const char* name;
    const char* ordner;
    const char* dokument; // the file of the template's document
    int feld;             // a field whose text belongs to the document
};

const Edition Editionen[] = {
    {"Briefkopf", "briefkopf", "neu.qxb", 2},
    {"Visitenkarten", "visitenkarten", "neu.qxv", 2},
    // In the label edition the records are the document's: a data field changes it.
    {"Etiketten", "etiketten", "neu.qxe", 21},
};

// Each answer in each edition and each way to end.
TEST(Aenderungen, FrageVorDemEndeJeEditionUndAntwort) {
    struct Antwort {
        int knopf;
        bool beendet;
        bool gespeichert;
    };
    const Antwort antworten[] = {
        {Nachrichten::Abbrechen, false, false},
        {Nachrichten::Nein, true, false},
        {Nachrichten::Ja, true, true},
    };
    for (const Edition& e : Editionen) {
        for (const Antwort& a : antworten) {
            for (Weg weg : {Weg::Beenden, Weg::Schliessen, Weg::Schliessfeld}) {
                SCOPED_TRACE(testing::Message() << e.name << " Antwort " << a.knopf << " Weg " << int(weg));
                Programmumgebung u;
                starten(u, e.ordner);
                Fensterumgebung fu(u);
                Testfenster& w = *fu.fenster;
                w.Zeigen();
                QCoreApplication::processEvents();
                const QByteArray ini = bytes(u.Pfad("qx.ini"));
                tippen(w.Text1[size_t(e.feld)], QStringLiteral("Geänderte Zeile"));
                u.nachrichten.antwort = a.knopf;
                endeAnfordern(w, weg);

                ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
                EXPECT_EQ(
                    u.nachrichten.meldungen[0].text,
                    QString::fromUtf8("Änderungen an %1 speichern?").arg(QString::fromLatin1(e.dokument)));
                EXPECT_EQ(u.nachrichten.meldungen[0].knoepfe, Nachrichten::JaNeinAbbrechen);
                EXPECT_EQ(w.beendet >= 1, a.beendet);
                EXPECT_EQ(w.isVisible(), !a.beendet);
                // The end's own saves ran only when the program ended.
                EXPECT_EQ(bytes(u.Pfad("qx.ini")) != ini, a.beendet);
                const QByteArray dokument = bytes(u.Pfad(QString::fromLatin1(e.dokument)));
                EXPECT_EQ(dokument.contains(QString::fromUtf8("Geänderte Zeile").toLatin1()), a.gespeichert);
                if (!a.beendet) {
                    // Nothing was lost: the window still holds the change, and a later end asks again.
                    EXPECT_EQ(w.Text1[size_t(e.feld)]->text(), QString::fromUtf8("Geänderte Zeile"));
                    u.nachrichten.antwort = Nachrichten::Nein;
                    endeAnfordern(w, weg);
                    EXPECT_EQ(u.nachrichten.meldungen.size(), 2u);
                    EXPECT_GE(w.beendet, 1);
                }
            }
        }
    }
}

// Nothing to ask: an unchanged document, one saved with "&Speichern", and what the end saves
// anyway (the business cards' addresses, the calendar); a record looked at is no change either.
TEST(Aenderungen, KeineFrageOhneAenderungDesDokuments) {
    struct Fall {
        const char* was;
        const char* ordner;
        std::function<void(Testfenster&)> tun;
    };
    const Fall faelle[] = {
        {"Briefkopf unverändert", "briefkopf", [](Testfenster&) {}},
        {"Visitenkarten unverändert", "visitenkarten", [](Testfenster&) {}},
        {"Etiketten unverändert", "etiketten", [](Testfenster&) {}},
        {"Briefkopf gespeichert", "briefkopf",
         [](Testfenster& w) {
             tippen(w.Text1[2], QStringLiteral("Max Beispiel"));
             w.Menuepunkt(QStringLiteral("mnuFileSave"))->trigger();
         }},
        {"Etiketten gespeichert", "etiketten",
         [](Testfenster& w) {
             tippen(w.Text1[21], QStringLiteral("Erika Mustermann"));
             w.Menuepunkt(QStringLiteral("mnuFileSave"))->trigger();
         }},
        {"Visitenkarten: Adresse", "visitenkarten",
         [](Testfenster& w) {
             tippen(w.Text1[21], QStringLiteral("Erika Mustermann"));
             tippen(w.Text1[23], QString::fromUtf8("Heidestraße 17"));
         }},
        {"Etiketten: anderer Datensatz", "etiketten",
         [](Testfenster& w) {
             tippen(w.Text1[21], QStringLiteral("Erika Mustermann"));
             w.Menuepunkt(QStringLiteral("mnuFileSave"))->trigger();
             for (const char* nummer : {"2", "1"}) {
                 w.TextData->setText(QString::fromLatin1(nummer));
                 emit w.TextData->editingFinished();
             }
         }},
        {"Kalender", "kalender",
         [](Testfenster& w) {
             tippen(w.TextTitel, QStringLiteral("Familienkalender"));
             tippen(w.TextUnterschrift, QStringLiteral("Unten"));
         }},
    };
    for (const Fall& f : faelle) {
        for (Weg weg : {Weg::Beenden, Weg::Schliessfeld}) {
            SCOPED_TRACE(testing::Message() << f.was << " Weg " << int(weg));
            Programmumgebung u;
            starten(u, f.ordner);
            Fensterumgebung fu(u);
            Testfenster& w = *fu.fenster;
            w.Zeigen();
            QCoreApplication::processEvents();
            f.tun(w);
            QCoreApplication::processEvents();
            const size_t vorher = u.nachrichten.meldungen.size();
            u.nachrichten.antwort = Nachrichten::Abbrechen;
            endeAnfordern(w, weg);
            EXPECT_EQ(u.nachrichten.meldungen.size(), vorher);
            for (size_t i = vorher; i < u.nachrichten.meldungen.size(); ++i)
                ADD_FAILURE() << u.nachrichten.meldungen[i].text.toStdString();
            EXPECT_GE(w.beendet, 1);
            EXPECT_FALSE(w.isVisible());
        }
    }
    // The business cards' addresses went into daten.dat at the end.
    Programmumgebung u;
    starten(u, "visitenkarten");
    {
        Fensterumgebung fu(u);
        fu.fenster->Zeigen();
        QCoreApplication::processEvents();
        tippen(fu.fenster->Text1[21], QStringLiteral("Erika Mustermann"));
        endeAnfordern(*fu.fenster, Weg::Schliessfeld);
    }
    EXPECT_TRUE(bytes(u.Pfad("daten.dat")).contains("Erika Mustermann"));
}

// The comparison sees a change in any record of the label edition, also one the page does not
// show, and none once the document is saved; the old text put back is no change either.
TEST(Aenderungen, DatensatzGeaendertUndGespeichert) {
    Programmumgebung u;
    starten(u, "etiketten");
    G.AktuelleDatei = u.Pfad("neu.qxe");
    for (int r = 1; r <= 3; ++r)
        G.Datentabelle(5, r) = Wert(QStringLiteral("Straße %1").arg(r));
    G.Datensatzanzahl = 3;
    G.AktuellerDatensatz = 1;
    DokumentstandMerken();
    EXPECT_FALSE(DokumentGeaendert());

    G.Datentabelle(5, 3) = Wert(QStringLiteral("Neue Straße"));
    EXPECT_TRUE(DokumentGeaendert());
    EXPECT_TRUE(DokumentGeaendert()) << "asked twice";
    G.Datentabelle(5, 3) = Wert(QStringLiteral("Straße 3"));
    EXPECT_FALSE(DokumentGeaendert());
    // A record more counts; a number in place of the same text does not, the file is the same.
    G.Datensatzanzahl = 4;
    EXPECT_TRUE(DokumentGeaendert());
    G.Datensatzanzahl = 3;
    G.Datentabelle(6, 2) = Wert(QStringLiteral("7"));
    EXPECT_TRUE(DokumentGeaendert());
    DokumentstandMerken();
    G.Datentabelle(6, 2) = Wert(7);
    EXPECT_FALSE(DokumentGeaendert());
    G.Datentabelle(6, 2) = Wert(8);
    EXPECT_TRUE(DokumentGeaendert());

    ASSERT_TRUE(mnuFileSave_Click());
    EXPECT_FALSE(DokumentGeaendert());
    EXPECT_TRUE(bytes(u.Pfad("neu.qxe")).contains("\r\n8\r\n"));
    G.Datentabelle(1, 1) = Wert(QStringLiteral("Erika"));
    EXPECT_TRUE(DokumentGeaendert());
}

// "Ja" whose save fails keeps the program running, with the document: the user can choose another
// place with "Speichern unter...".
TEST(Aenderungen, FehlgeschlagenesSpeichernBeendetNicht) {
    Programmumgebung u;
    starten(u, "briefkopf");
    Fensterumgebung fu(u);
    Testfenster& w = *fu.fenster;
    w.Zeigen();
    QCoreApplication::processEvents();
    tippen(w.Text1[2], QStringLiteral("Max Beispiel"));
    G.AktuelleDatei = u.Pfad("gibtsnicht/brief.qxb");
    u.nachrichten.antwort = Nachrichten::Ja;
    endeAnfordern(w, Weg::Schliessfeld);
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text, QString::fromUtf8("Änderungen an brief.qxb speichern?"));
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.contains("konnte nicht gespeichert werden"));
    EXPECT_EQ(w.beendet, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Text1[2]->text(), "Max Beispiel");
}

} // namespace
