#include "FensterTestHilfe.h"

#include "files/Dokumentdatei.h"
#include "files/modDaten.h"
#include "mainwindow/Dateibefehle.h"
#include "platform/Fadenstart.h"
#include "support/Dateifakes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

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
                // The new page has no name of the user's: "Ja" asks for one.
                const QString eigene =
                    u.Pfad(QStringLiteral("eigene.") + QString::fromLatin1(e.dokument).right(3));
                FakeDateiwahl dateiwahl;
                dateiwahl.antworten = {eigene};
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
                EXPECT_EQ(bytes(eigene).contains(QString::fromUtf8("Geänderte Zeile").toLatin1()),
                          a.gespeichert);
                EXPECT_FALSE(QFile::exists(u.Pfad(QString::fromLatin1(e.dokument))));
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
             G.AktuelleDatei = G.Programmordner + QStringLiteral("brief.qxb"); // a page of the user's
             w.Menuepunkt(QStringLiteral("mnuFileSave"))->trigger();
         }},
        {"Etiketten gespeichert", "etiketten",
         [](Testfenster& w) {
             tippen(w.Text1[21], QStringLiteral("Erika Mustermann"));
             G.AktuelleDatei = G.Programmordner + QStringLiteral("liste.qxe");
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
             G.AktuelleDatei = G.Programmordner + QStringLiteral("liste.qxe");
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
    G.AktuelleDatei = u.Pfad("liste.qxe");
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
    EXPECT_TRUE(bytes(u.Pfad("liste.qxe")).contains("\r\n8\r\n"));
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

const QString Geaendert = QString::fromUtf8("Geänderte Zeile");

QString endungVon(const Edition& e) {
    return QString::fromLatin1(e.dokument).right(3);
}

// The window of an edition, shown, its document saved under "andere" and then "eigene".
struct Geoeffnet {
    Programmumgebung u;
    FakeDateiwahl dateiwahl;
    std::unique_ptr<Fensterumgebung> fu;
    Testfenster* w = nullptr;
    QString andere, eigene;
    explicit Geoeffnet(const Edition& e) {
        starten(u, e.ordner);
        fu = std::make_unique<Fensterumgebung>(u);
        w = fu->fenster;
        w->Zeigen();
        QCoreApplication::processEvents();
        andere = u.Pfad(QStringLiteral("andere.") + endungVon(e));
        eigene = u.Pfad(QStringLiteral("eigene.") + endungVon(e));
        dateiwahl.antworten = {andere, eigene};
        w->Menuepunkt(QStringLiteral("mnuFileSaveAs"))->trigger();
        w->Menuepunkt(QStringLiteral("mnuFileSaveAs"))->trigger();
    }
    void oeffnen(const QString& datei) {
        dateiwahl.antworten = {datei};
        w->Knopf(w->Toolbar1, QString::fromUtf8("Öffnen"))->trigger();
        QCoreApplication::processEvents();
    }
};

// "Öffnen" over a changed document asks the close question first: "Abbrechen" keeps the page as it
// is, "Nein" loads over the change, "Ja" saves it and then loads; an unchanged page asks nothing.
TEST(Aenderungen, OeffnenFragtVorDemLaden) {
    struct Antwort {
        bool aendern;
        int knopf;
        bool geladen;
        bool gespeichert;
    };
    const Antwort antworten[] = {
        {true, Nachrichten::Abbrechen, false, false},
        {true, Nachrichten::Nein, true, false},
        {true, Nachrichten::Ja, true, true},
        {false, Nachrichten::Abbrechen, true, false},
    };
    for (const Edition& e : Editionen) {
        for (const Antwort& a : antworten) {
            SCOPED_TRACE(testing::Message() << e.name << " Antwort " << a.knopf << " geändert " << a.aendern);
            Geoeffnet g(e);
            ASSERT_EQ(G.AktuelleDatei, g.eigene);
            ASSERT_TRUE(g.u.nachrichten.meldungen.empty());
            if (a.aendern) tippen(g.w->Text1[size_t(e.feld)], Geaendert);
            g.u.nachrichten.antwort = a.knopf;
            g.oeffnen(g.andere);

            ASSERT_EQ(g.u.nachrichten.meldungen.size(), a.aendern ? 1u : 0u);
            if (a.aendern) {
                const Meldung& m = g.u.nachrichten.meldungen[0];
                EXPECT_EQ(m.text, QString::fromUtf8("Änderungen an eigene.%1 speichern?").arg(endungVon(e)));
                EXPECT_EQ(m.knoepfe, Nachrichten::JaNeinAbbrechen);
                EXPECT_EQ(m.titel, QString::fromUtf8("Öffnen"));
            }
            EXPECT_EQ(G.AktuelleDatei, a.geladen ? g.andere : g.eigene);
            EXPECT_EQ(g.w->Text1[size_t(e.feld)]->text() == Geaendert, a.aendern && !a.geladen);
            EXPECT_EQ(bytes(g.eigene).contains(Geaendert.toLatin1()), a.gespeichert);
            EXPECT_FALSE(bytes(g.andere).contains(Geaendert.toLatin1()));
        }
    }
    // The letterhead's "Kursiv" is a change as well; "Abbrechen" keeps it on the page.
    Geoeffnet g(Editionen[0]);
    const int16_t kursiv = G.Schriftliste[size_t(G.AktSchrift)].Italic;
    g.w->Knopf(g.w->Toolbar3, QStringLiteral("italic"))->trigger();
    ASSERT_NE(G.Schriftliste[size_t(G.AktSchrift)].Italic, kursiv);
    g.u.nachrichten.antwort = Nachrichten::Abbrechen;
    g.oeffnen(g.andere);
    ASSERT_EQ(g.u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(g.u.nachrichten.meldungen[0].text, QString::fromUtf8("Änderungen an eigene.qxb speichern?"));
    EXPECT_NE(G.Schriftliste[size_t(G.AktSchrift)].Italic, kursiv);
    EXPECT_EQ(G.AktuelleDatei, g.eigene);
}

// A new page has no file of the user's: the question names it as the status bar does ("neu.qxb"),
// also when the template could not be loaded, and "Ja" asks for a name with "Speichern unter...";
// a cancelled save dialog cancels the end or the opening, and nothing goes into the program folder.
TEST(Aenderungen, NeueSeiteGehtZuSpeichernUnter) {
    for (const Edition& e : Editionen) {
        for (bool kaputteVorlage : {false, true}) {
            SCOPED_TRACE(testing::Message() << e.name << " kaputte Vorlage " << kaputteVorlage);
            Programmumgebung u;
            starten(u, e.ordner);
            if (kaputteVorlage) {
                QFile::remove(u.Pfad("neu.lay"));
                QFile f(u.Pfad("neu.lay"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write("kein Dokument\r\n");
            }
            FakeDateiwahl dateiwahl;
            Fensterumgebung fu(u);
            Testfenster& w = *fu.fenster;
            w.Zeigen();
            QCoreApplication::processEvents();
            if (kaputteVorlage) {
                ASSERT_TRUE(G.AktuelleDatei.isEmpty());
            }
            const size_t vorher = u.nachrichten.meldungen.size();
            const QString frage =
                QString::fromUtf8("Änderungen an %1 speichern?").arg(QString::fromLatin1(e.dokument));
            const QString andere = u.Pfad(QStringLiteral("andere.") + endungVon(e));
            QFile::copy(QStringLiteral(QX_QUELLORDNER "/data/editionen/") + QString::fromLatin1(e.ordner) +
                            QStringLiteral("/neu.lay"),
                        andere);
            tippen(w.Text1[size_t(e.feld)], Geaendert);
            u.nachrichten.antwort = Nachrichten::Ja;

            // The end and "Öffnen", each with the save dialog cancelled.
            endeAnfordern(w, Weg::Schliessfeld);
            dateiwahl.antworten = {andere};
            w.Knopf(w.Toolbar1, QString::fromUtf8("Öffnen"))->trigger();
            QCoreApplication::processEvents();
            ASSERT_EQ(u.nachrichten.meldungen.size(), vorher + 2);
            for (size_t i = vorher; i < u.nachrichten.meldungen.size(); ++i)
                EXPECT_EQ(u.nachrichten.meldungen[i].text, frage);
            ASSERT_EQ(dateiwahl.aufrufe.size(), 3u); // save, open, save
            EXPECT_TRUE(dateiwahl.aufrufe[0].speichern);
            EXPECT_EQ(dateiwahl.aufrufe[0].titel, "speichern");
            EXPECT_TRUE(dateiwahl.aufrufe[2].speichern);
            EXPECT_EQ(w.beendet, 0);
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.Text1[size_t(e.feld)]->text(), Geaendert);
            EXPECT_FALSE(QFile::exists(u.Pfad(QString::fromLatin1(e.dokument))));

            // A name given: the page is written there, and the end goes on.
            const QString eigene = u.Pfad(QStringLiteral("eigene.") + endungVon(e));
            dateiwahl.antworten = {eigene};
            endeAnfordern(w, Weg::Schliessfeld);
            EXPECT_GE(w.beendet, 1);
            EXPECT_TRUE(bytes(eigene).contains(Geaendert.toLatin1()));
            EXPECT_FALSE(QFile::exists(u.Pfad(QString::fromLatin1(e.dokument))));
        }
    }
}

// "Speichern" on a new page, from the toolbar or the menu, asks for a name as "Speichern unter..."
// does: it never writes neu.* into the program folder, where the next new page's save replaced it
// without a word. A cancelled dialog writes nothing; the next "Speichern" goes to the name given.
TEST(Aenderungen, SpeichernOhneDateinamenFragtNachDemNamen) {
    for (const Edition& e : Editionen) {
        for (bool ausDemMenue : {false, true}) {
            SCOPED_TRACE(testing::Message() << e.name << (ausDemMenue ? " Menü" : " Knopf"));
            Programmumgebung u;
            starten(u, e.ordner);
            FakeDateiwahl dateiwahl;
            Fensterumgebung fu(u);
            Testfenster& w = *fu.fenster;
            w.Zeigen();
            QCoreApplication::processEvents();
            QAction* speichern = ausDemMenue ? w.Menuepunkt(QStringLiteral("mnuFileSave"))
                                             : w.Knopf(w.Toolbar1, QStringLiteral("Speichern"));
            const QString neu = u.Pfad(QString::fromLatin1(e.dokument));
            const size_t meldungen = u.nachrichten.meldungen.size();
            tippen(w.Text1[size_t(e.feld)], Geaendert);

            speichern->trigger();
            QCoreApplication::processEvents();
            ASSERT_EQ(dateiwahl.aufrufe.size(), 1u);
            EXPECT_TRUE(dateiwahl.aufrufe[0].speichern);
            EXPECT_FALSE(QFile::exists(neu));
            EXPECT_EQ(u.nachrichten.meldungen.size(), meldungen);

            const QString eigene = u.Pfad(QStringLiteral("eigene.") + endungVon(e));
            dateiwahl.antworten = {eigene};
            speichern->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(dateiwahl.aufrufe.size(), 2u);
            EXPECT_EQ(G.AktuelleDatei, eigene);
            EXPECT_TRUE(bytes(eigene).contains(Geaendert.toLatin1()));
            EXPECT_FALSE(QFile::exists(neu));

            tippen(w.Text1[size_t(e.feld)], QStringLiteral("Zweite Zeile"));
            speichern->trigger();
            QCoreApplication::processEvents();
            EXPECT_EQ(dateiwahl.aufrufe.size(), 2u) << "a page with a name is saved without a dialog";
            EXPECT_TRUE(bytes(eigene).contains("Zweite Zeile"));
            EXPECT_FALSE(QFile::exists(neu));
        }
    }
}

// Business cards: a document with records of its own replaces the address table, which the end
// writes to daten.dat. A record the document does not hold is not dropped without a question.
TEST(Aenderungen, OeffnenFragtVorDemErsetzenDerAdressen) {
    Geoeffnet g(Editionen[1]);
    const int saetze = int(G.Datensatzanzahl);
    ASSERT_GE(saetze, 2);
    // Saved with the table as it is; then a record is added on the address panel.
    auto klick = [&](const char* knopf) {
        g.w->findChild<QPushButton*>(QString::fromLatin1(knopf))->click();
        QCoreApplication::processEvents();
    };
    klick("Comdata4");
    klick("Comdata3");
    tippen(g.w->Text1[21], QStringLiteral("Neukunde Zwei"));
    ASSERT_EQ(int(G.Datensatzanzahl), saetze + 1);
    const QString frage = QString::fromUtf8("Das Dokument bringt eigene Adressen mit. Die Adressen der "
                                            "Tabelle werden dabei ersetzt. Fortfahren?");

    // "Nein": nothing is opened, the record stays.
    g.u.nachrichten.antwort = Nachrichten::Nein;
    g.oeffnen(g.andere);
    ASSERT_EQ(g.u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(g.u.nachrichten.meldungen[0].text, frage);
    EXPECT_EQ(g.u.nachrichten.meldungen[0].knoepfe, Nachrichten::JaNein);
    EXPECT_EQ(G.AktuelleDatei, g.eigene);
    EXPECT_EQ(int(G.Datensatzanzahl), saetze + 1);
    EXPECT_EQ(G.Datentabelle(1, saetze + 1).Text(), "Neukunde Zwei");

    // A template brings no records: it is opened without a question, and the table stays.
    g.oeffnen(g.u.Pfad("neu.lay"));
    EXPECT_EQ(g.u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(G.AktuelleDatei, g.u.Pfad("neu.lay"));
    EXPECT_EQ(int(G.Datensatzanzahl), saetze + 1);

    // "Ja": the document's records replace the table, as the user agreed.
    g.u.nachrichten.antwort = Nachrichten::Ja;
    g.oeffnen(g.andere);
    ASSERT_EQ(g.u.nachrichten.meldungen.size(), 2u);
    EXPECT_EQ(g.u.nachrichten.meldungen[1].text, frage);
    EXPECT_EQ(G.AktuelleDatei, g.andere);
    EXPECT_EQ(int(G.Datensatzanzahl), saetze);
    // The table is now what the document holds: opening it again asks nothing.
    g.oeffnen(g.eigene);
    EXPECT_EQ(g.u.nachrichten.meldungen.size(), 2u);
    EXPECT_EQ(G.AktuelleDatei, g.eigene);
}

// The question about the addresses and the load see the same file: "Öffnen" reads it once, so a
// file replaced while the question is open cannot bring records the question did not count.
TEST(Aenderungen, OeffnenLaedtWasDieAdressfrageSah) {
    Geoeffnet g(Editionen[1]);
    const int saetze = int(G.Datensatzanzahl);
    for (const char* knopf : {"Comdata4", "Comdata3"}) {
        g.w->findChild<QPushButton*>(QString::fromLatin1(knopf))->click();
        QCoreApplication::processEvents();
    }
    tippen(g.w->Text1[21], QString::fromUtf8("Annemarie Schröder-Heßling, Kanzlei am Dom"));
    ASSERT_EQ(int(G.Datensatzanzahl), saetze + 1);
    const QString dritte = g.u.Pfad(QStringLiteral("dritte.qxv"));
    g.dateiwahl.antworten = {dritte};
    g.w->Menuepunkt(QStringLiteral("mnuFileSaveAs"))->trigger();
    ASSERT_TRUE(QFile::exists(dritte));

    struct Ersetzend : FakeNachrichten {
        std::function<void()> beiFrage;
        int MsgBox(const QString& text, int knoepfe, const QString& titel) override {
            if (beiFrage) std::exchange(beiFrage, nullptr)();
            return FakeNachrichten::MsgBox(text, knoepfe, titel);
        }
    } nachrichten;
    nachrichten.antwort = Nachrichten::Ja;
    nachrichten.beiFrage = [&] {
        ASSERT_TRUE(QFile::remove(g.andere));
        ASSERT_TRUE(QFile::copy(dritte, g.andere));
    };
    Dienste::MeldungSetzen(&nachrichten);
    g.oeffnen(g.andere);
    Dienste::MeldungSetzen(&g.u.nachrichten);

    ASSERT_EQ(nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(G.AktuelleDatei, g.andere);
    EXPECT_EQ(int(G.Datensatzanzahl), saetze) << "the records the question counted";
    for (int r = 1; r <= int(G.Datensatzanzahl); ++r)
        EXPECT_NE(G.Datentabelle(1, r).Text(),
                  QString::fromUtf8("Annemarie Schröder-Heßling, Kanzlei am Dom"));
}

// A system that refuses every new thread (a process or memory limit): the close question's look at
// a large label document is made on the window's own thread, and "Ja" saves the document and the
// end's own files as always.
TEST(Aenderungen, FrageVorDemEndeOhneNeueFaeden) {
    Programmumgebung u;
    starten(u, "etiketten");
    const QString eigene = u.Pfad(QStringLiteral("kundenliste-herbst.qxe"));
    FakeDateiwahl dateiwahl;
    dateiwahl.antworten = {eigene};
    Fensterumgebung fu(u);
    Testfenster& w = *fu.fenster;
    w.Zeigen();
    QCoreApplication::processEvents();
    // Enough records that the look is shared out over helper threads where they can start.
    constexpr int Saetze = 20000;
    G.Datentabelle.Dimensionieren(30, Saetze);
    for (int r = 1; r <= Saetze; ++r)
        G.Datentabelle(1, r) = Wert(QStringLiteral("Kundin %1, Lindenallee %2").arg(r).arg(r % 90 + 1));
    G.Datensatzanzahl = Saetze;
    const QByteArray ini = bytes(u.Pfad("qx.ini"));
    FadenstartVerweigern(true);
    tippen(w.Text1[21], QString::fromUtf8("Jürgen Weißenbäcker-Oberländer"));
    u.nachrichten.antwort = Nachrichten::Ja;
    endeAnfordern(w, Weg::Schliessfeld);
    FadenstartVerweigern(false);

    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text, QString::fromUtf8("Änderungen an neu.qxe speichern?"));
    EXPECT_GE(w.beendet, 1);
    EXPECT_NE(bytes(u.Pfad("qx.ini")), ini) << "the end's own saves ran";
    const QByteArray gespeichert = bytes(eigene);
    EXPECT_TRUE(gespeichert.contains(QString::fromUtf8("Jürgen Weißenbäcker-Oberländer").toLatin1()));
    EXPECT_TRUE(gespeichert.contains("Kundin 20000, Lindenallee 21"));
}

} // namespace
