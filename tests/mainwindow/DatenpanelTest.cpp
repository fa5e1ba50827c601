#include "FensterTestHilfe.h"

#include "dialogs/Dialogoeffner.h"
#include "files/modDaten.h"
#include "mainwindow/Datenpanel.h"
#include "mainwindow/Panelschalter.h"
#include "platform/Dateisystem.h"
#include "platform/DruckzielAufzeichnung.h"
#include "render/ModDTP.h"
#include "render/ModDrucken.h"
#include "render/Seitenzeichner.h"
#include "render/modSchrift.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString datenordner() {
    return QStringLiteral(QX_QUELLORDNER "/data");
}

// The card edition in a program folder seeded with its factory files, the window shown.
struct Datenpanel_ : ::testing::Test {
    Programmumgebung u;
    std::unique_ptr<Fensterumgebung> fu;
    frmMain* w = nullptr;
    virtual const char* Edition() const { return "visitenkarten"; }

    void SetUp() override {
        const QString edition =
            datenordner() + QStringLiteral("/editionen/") + QString::fromLatin1(Edition());
        const QStringList dateien = QDir(edition).entryList(QDir::Files);
        ASSERT_FALSE(dateien.isEmpty());
        for (const QString& n : dateien)
            QFile::copy(edition + u'/' + n, u.Pfad(n));
        QDir().mkpath(u.Pfad("daten"));
        for (const QString& n : QDir(edition + "/daten").entryList(QDir::Files))
            QFile::copy(edition + "/daten/" + n, u.Pfad("daten/" + n));
        StartwerteSetzen();
        IniLesen();
        EditionWaehlen();
        fu = std::make_unique<Fensterumgebung>(u);
        w = fu->fenster;
        w->Zeigen();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        Dialogoeffner::Zuruecksetzen();
        fu.reset();
    }
    QPushButton* Knopf(const QString& name) { return w->findChild<QPushButton*>(name); }
    void Klick(const char* name) { Knopf(QString::fromLatin1(name))->click(); }
};

// The letterhead edition starts with the sender fields under "Daten" ("Text" is not offered).
struct Briefkopfdatenpanel : Datenpanel_ {
    const char* Edition() const override { return "briefkopf"; }
};

// The label edition with its panel of fixed texts and data fields.
struct Etikettendatenpanel : Datenpanel_ {
    const char* Edition() const override { return "etiketten"; }
};

// What the user types into a fixed text of the label stays on the label whether the layout is
// chosen before or after: on the screen and on every label of a serial print, the first included.
TEST_F(Etikettendatenpanel, FesttextBleibtBeiJedemLayoutSichtbar) {
    const QString text = QString::fromUtf8("Persönlich – vertraulich");
    auto tippen = [&] {
        QFocusEvent fokus(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w->Text1[2], &fokus);
        // Typed as the box reports it: its text changes, then the edit.
        w->Text1[2]->setText(text);
        emit w->Text1[2]->textEdited(text);
        ASSERT_EQ(G.Schriftliste[2].Textstring, text);
    };
    // How often the text drawer writes text 2 with a text in it, on the screen and in print.
    int gezeichnet = 0;
    Zeichner().Schrift = [&](Zeichenflaeche& f, ClassSchrift& s, const ClassRahmen& r) {
        if (&s == &G.Schriftliste[2] && s.Textstring == text) ++gezeichnet;
        SchriftZeichnen(f, s, r);
    };
    for (int layout : {3, 4, 5}) {
        for (bool zuerstTippen : {true, false}) {
            SCOPED_TRACE(std::to_string(layout) +
                         (zuerstTippen ? " getippt, dann Layout" : " Layout, dann getippt"));
            Text1Setzen(2, QString());
            if (zuerstTippen) {
                ASSERT_NO_FATAL_FAILURE(tippen());
            }
            Klick(QStringLiteral("Command4_%1").arg(layout).toLatin1().constData());
            if (!zuerstTippen) {
                ASSERT_NO_FATAL_FAILURE(tippen());
            }
            EXPECT_NE(G.Rahmenliste[2].Sichtbar, 0);
            gezeichnet = 0;
            SeiteZeichnen();
            EXPECT_EQ(gezeichnet, 1) << "Bildschirm";
            // A serial print of three records, each on a label of its own.
            G.Datensatzanzahl = 3;
            G.Datentabelle.Dimensionieren(30, 3);
            for (int r = 1; r <= 3; ++r)
                G.Datentabelle(2, r) = Wert(QStringLiteral("Empfänger %1").arg(r));
            DruckzielAufzeichnung ziel;
            Druckauftrag a;
            a.Adressoption = 4;
            gezeichnet = 0;
            Drucken(a, ziel);
            EXPECT_EQ(gezeichnet, 3) << "Druck";
            EXPECT_TRUE(u.nachrichten.meldungen.empty());
        }
    }
    ZeichnerZuruecksetzen();
}

// "Daten" brings the sender fields back after any other panel, and no switcher makes a hidden
// frame current, so a placeholder never lands in a frame the user cannot see.
TEST_F(Briefkopfdatenpanel, DatenZeigtDieAbsenderfelder) {
    ASSERT_NE(G.Briefkopfmodus, 0);
    EXPECT_TRUE(w->Frame1[1]->isVisible());
    EXPECT_TRUE(w->Knopf(w->Toolbar4, "2")->isChecked());
    const QString daten = G.Schriftliste.size() > 21 ? G.Schriftliste[21].Textstring : QString();
    for (const char* knopf : {"2", "3", "2", "4", "2"}) {
        SCOPED_TRACE(knopf);
        w->Knopf(w->Toolbar4, QString::fromLatin1(knopf))->trigger();
        QCoreApplication::processEvents();
        const int akt = int(G.AktRahmen);
        ASSERT_TRUE(akt >= 1 && akt < int(G.Rahmenliste.size()));
        EXPECT_NE(G.Rahmenliste[size_t(akt)].Sichtbar, 0) << akt;
        if (QString::fromLatin1(knopf) == "2") {
            EXPECT_TRUE(w->Frame1[1]->isVisible());
            EXPECT_FALSE(w->Frame1[4]->isVisible());
        }
    }
    // "Datum einfügen" writes into the current, visible frame, never into the hidden data frame.
    w->Menuepunkt(QStringLiteral("mnudatumeinfuegen"))->trigger();
    if (G.Schriftliste.size() > 21) {
        EXPECT_EQ(G.Schriftliste[21].Textstring, daten);
    }
}

TEST_F(Datenpanel_, DatensaetzeBlaettern) {
    ASSERT_GE(G.Datensatzanzahl, 5);
    const int n = int(G.Datensatzanzahl);
    Klick("Comdata4");
    EXPECT_EQ(G.AktuellerDatensatz, n);
    EXPECT_EQ(w->Text1[22]->text(), G.Datentabelle(2, n).Text());
    EXPECT_EQ(w->TextData->text(), QStringLiteral(" %1").arg(n));
    EXPECT_EQ(G.AktRahmen, 21); // the focus went to the first data field
    // Next on the last record with content grows the table by one empty record.
    long vorher = SeiteZeichnenZaehler();
    Klick("Comdata3");
    EXPECT_EQ(G.Datensatzanzahl, n + 1);
    EXPECT_EQ(G.AktuellerDatensatz, n + 1);
    EXPECT_EQ(w->Text1[22]->text(), "");
    EXPECT_GT(SeiteZeichnenZaehler(), vorher); // the card shows the record
    Klick("Comdata3");
    EXPECT_EQ(G.Datensatzanzahl, n + 1);
    Klick("ComData1");
    EXPECT_EQ(G.AktuellerDatensatz, 1);
    Klick("ComData2");
    EXPECT_EQ(G.AktuellerDatensatz, 1);
    // A typed record number, taken when the box is left.
    for (auto [text, satz] : {std::pair{"3", 3}, std::pair{"0", 1}, std::pair{"-2", 1}, std::pair{"99", 1}}) {
        w->TextData->setText(QString::fromLatin1(text));
        emit w->TextData->editingFinished();
        EXPECT_EQ(G.AktuellerDatensatz, satz) << text;
    }
    w->TextData->setText(QString::number(n + 1));
    emit w->TextData->editingFinished();
    EXPECT_EQ(G.AktuellerDatensatz, n + 1);
}

TEST_F(Datenpanel_, EinfuegenLoeschenSuchen) {
    const int n = int(G.Datensatzanzahl);
    const QString zweiter = G.Datentabelle(2, 2).Text();
    w->TextData->setText("2");
    emit w->TextData->editingFinished();
    Klick("Command3");
    EXPECT_EQ(G.Datensatzanzahl, n + 1);
    EXPECT_EQ(w->Text1[22]->text(), "");
    EXPECT_EQ(G.Datentabelle(2, 3).Text(), zweiter);
    // Delete asks first; "Nein" keeps everything.
    u.nachrichten.antwort = Nachrichten::Nein;
    Klick("Command2");
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text, QString::fromUtf8("Diesen Datensatz löschen?"));
    EXPECT_EQ(u.nachrichten.meldungen[0].knoepfe, Nachrichten::JaNein);
    EXPECT_EQ(G.Datensatzanzahl, n + 1);
    u.nachrichten.antwort = Nachrichten::Ja;
    Klick("Command2");
    EXPECT_EQ(G.Datensatzanzahl, n);
    EXPECT_EQ(w->Text1[22]->text(), zweiter);
    // The search finds the text within a field, from the record after the current one.
    const QString name = G.Datentabelle(2, 4).Text();
    ASSERT_FALSE(name.isEmpty());
    w->TextSuchen->setText(name.mid(1, 4).toUpper());
    Klick("Command1");
    EXPECT_EQ(G.AktuellerDatensatz, 4);
    EXPECT_EQ(w->Text1[22]->text(), name);
    w->TextSuchen->setText("gibt es nirgends");
    Klick("Command1");
    EXPECT_EQ(G.AktuellerDatensatz, 4);
    // Typing into a data field is stored in the record.
    w->Text1[23]->setText("Neue Straße 1");
    emit w->Text1[23]->textEdited("Neue Straße 1");
    EXPECT_EQ(G.Datentabelle(3, 4).Text(), "Neue Straße 1");
}

TEST_F(Datenpanel_, LayoutUndZuruecksetzen) {
    QPushButton* zurueck = Knopf("cmdzuruecksetzen");
    QPushButton* zurueck2 = Knopf("cmdzuruecksetzen2");
    EXPECT_FALSE(zurueck->isEnabled()); // nothing to go back to yet
    const double x = G.Rahmenliste[22].X;
    const int saetze = int(G.Datensatzanzahl);
    w->Knopf(w->Toolbar4, "3")->trigger();
    EXPECT_TRUE(w->Frame1[3]->isVisible());
    EXPECT_FALSE(w->Frame1[4]->isVisible());
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_TRUE(zurueck2->isEnabled());
    // Layout 3 gives every card frame the card's width.
    Klick("Command4_3");
    EXPECT_EQ(G.Rahmenliste[22].Breite, G.Etikett.Breite);
    G.Rahmenliste[22].X = x + 123;
    // Records typed after the snapshot are kept by the way back.
    Text1Setzen(24, "Neuer Ort");
    Klick("cmdzuruecksetzen");
    EXPECT_EQ(G.Rahmenliste[22].X, x);
    EXPECT_NE(G.Rahmenliste[22].Breite, G.Etikett.Breite);
    EXPECT_EQ(G.Datensatzanzahl, saetze);
    EXPECT_EQ(G.Datentabelle(4, int(G.AktuellerDatensatz)).Text(), "Neuer Ort");
    EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "neu.qxv");
    // Opening "Vorlage" takes a new snapshot: the way back leads there.
    G.Rahmenliste[22].X = x + 50;
    w->Knopf(w->Toolbar4, "4")->trigger();
    EXPECT_TRUE(w->Frame1[5]->isVisible());
    G.Rahmenliste[22].X = x + 200;
    Klick("cmdzuruecksetzen2");
    EXPECT_EQ(G.Rahmenliste[22].X, x + 50);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

TEST_F(Datenpanel_, FehlendesLayoutAendertNichts) {
    QFile::remove(u.Pfad("Layout2.lay"));
    const ClassRahmen vorher = G.Rahmenliste[22];
    Klick("Command4_2");
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("Layout2.lay"));
    EXPECT_EQ(G.Rahmenliste[22].X, vorher.X);
    EXPECT_EQ(G.Rahmenliste[22].Breite, vorher.Breite);
}

TEST_F(Datenpanel_, BeispielkartenLaden) {
    w->Knopf(w->Toolbar4, "4")->trigger();
    ASSERT_EQ(w->List1->count(), 19);
    const int saetze = int(G.Datensatzanzahl);
    const QString name = G.Datentabelle(2, 1).Text();
    w->List1->setCurrentRow(3); // "Grüne Zacken"
    EXPECT_EQ(G.Etikett.Design, 9);
    EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "neu.qxv"); // the document keeps its name
    EXPECT_EQ(G.Datensatzanzahl, saetze);                     // and the address table
    EXPECT_EQ(G.Datentabelle(2, 1).Text(), name);
    EXPECT_EQ(G.Text1[22], G.Datentabelle(2, int(G.AktuellerDatensatz)).Text());
    // Every entry loads its own card.
    for (int p = 0; p < 19; ++p) {
        w->List1->setCurrentRow(p);
        EXPECT_GT(G.AnzahlRahmen, 30) << p;
        EXPECT_TRUE(u.nachrichten.meldungen.empty()) << p;
    }
    // A design file that is missing changes nothing.
    QFile::remove(u.Pfad("daten/design1.qxv"));
    const ClassEtikett etikett = G.Etikett;
    w->List1->setCurrentRow(0);
    EXPECT_EQ(G.Etikett, etikett);
    Klick("cmdzuruecksetzen2");
    EXPECT_EQ(G.Etikett.Design, 0);
}

// A click of the mouse on a row of the design list, as the window system sends it.
void Anklicken(QListWidget* liste, int zeile) {
    const QPoint punkt = liste->visualItemRect(liste->item(zeile)).center();
    QWidget* flaeche = liste->viewport();
    QMouseEvent druck(QEvent::MouseButtonPress, QPointF(punkt), flaeche->mapToGlobal(QPointF(punkt)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(flaeche, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(punkt), flaeche->mapToGlobal(QPointF(punkt)),
                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(flaeche, &los);
    QCoreApplication::processEvents();
}

// Every click on a sample design loads it, the chosen one too; a new row loads once.
TEST_F(Datenpanel_, JederKlickLaedtDieVorlage) {
    w->Knopf(w->Toolbar4, "4")->trigger();
    QCoreApplication::processEvents();
    ASSERT_GE(w->List1->count(), 4);
    Anklicken(w->List1, 3);
    ASSERT_EQ(w->List1->currentRow(), 3);
    const double design = G.Etikett.Design;
    const ClassRahmen rahmen = G.Rahmenliste[22];
    // The user moves a frame, then clicks the design already chosen: it comes back as it was.
    for (int mal = 0; mal < 2; ++mal) {
        SCOPED_TRACE(mal);
        G.Rahmenliste[22].X = rahmen.X + 123;
        G.Etikett.Design = 0;
        Anklicken(w->List1, 3);
        EXPECT_EQ(G.Etikett.Design, design);
        EXPECT_EQ(G.Rahmenliste[22].X, rahmen.X);
    }
    // A new row is loaded once, not once for the row change and again for the press.
    QFile::remove(u.Pfad("daten/design3.qxv"));
    const long vorher = SeiteZeichnenZaehler();
    Anklicken(w->List1, 2);
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
}

TEST_F(Datenpanel_, PanelschalterWaehlenIhrenRahmen) {
    // Label-like visibility: show the fixed texts' panel through "Text". The factory template
    // hides an empty fixed text that shares its data field's place; here the user has shown it.
    G.Rahmenliste[1].Sichtbar = 1;
    w->Knopf(w->Toolbar4, "1")->setVisible(true);
    w->Knopf(w->Toolbar4, "1")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Frame1[1]->isVisible());
    EXPECT_EQ(G.AktRahmen, 1);
    w->Knopf(w->Toolbar4, "2")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Frame1[4]->isVisible());
    EXPECT_FALSE(w->Frame1[1]->isVisible());
    EXPECT_EQ(G.AktRahmen, 21);
    // "Design" opens the page dialog on its design tab once that dialog is there.
    Dialogoeffner::Setzen(Dialogart::Seite, {});
    {
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w, &aktiv);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(w->Knopf(w->Toolbar4, "5")->isEnabled());
    std::vector<int> reiter;
    Dialogoeffner::Setzen(Dialogart::Seite, [&](int tab) { reiter.push_back(tab); });
    // The window's next activation sees the dialog.
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &aktiv);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->Knopf(w->Toolbar4, "5")->isEnabled());
    w->Knopf(w->Toolbar4, "5")->trigger();
    EXPECT_EQ(reiter, std::vector<int>{2});
    EXPECT_TRUE(w->Frame1[4]->isVisible()); // the panel stays
}

// A screen reader's press or toggle (the action a pressed-looking button offers) on a switcher
// button acts as a click: the panel changes.
TEST_F(Datenpanel_, PanelschalterFuerDenBildschirmleser) {
    struct Fall {
        const char* knopf;
        int panel;
        QString aktion;
    };
    const Fall faelle[] = {{"3", 3, QAccessibleActionInterface::pressAction()},
                           {"2", 4, QAccessibleActionInterface::pressAction()},
                           {"4", 5, QAccessibleActionInterface::toggleAction()},
                           {"3", 3, QAccessibleActionInterface::toggleAction()},
                           {"2", 4, QAccessibleActionInterface::toggleAction()}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.knopf) + " " + f.aktion.toStdString());
        QAction* a = w->Knopf(w->Toolbar4, QString::fromLatin1(f.knopf));
        QAccessibleInterface* knopf = QAccessible::queryAccessibleInterface(w->Toolbar4->widgetForAction(a));
        ASSERT_TRUE(knopf && knopf->actionInterface());
        ASSERT_TRUE(knopf->actionInterface()->actionNames().contains(f.aktion));
        knopf->actionInterface()->doAction(f.aktion);
        QCoreApplication::processEvents();
        EXPECT_TRUE(a->isChecked());
        for (int p : {3, 4, 5})
            EXPECT_EQ(w->Frame1[size_t(p)]->isVisible(), p == f.panel) << p;
    }
}

// A value set through the screen reader's text interfaces is stored as typing stores it.
TEST_F(Datenpanel_, DatenfeldFuerDenBildschirmleser) {
    w->Knopf(w->Toolbar4, "2")->trigger();
    QCoreApplication::processEvents();
    const int satz = int(G.AktuellerDatensatz);
    auto strasse = [satz] { return G.Datentabelle(3, satz).Text().toStdString(); };
    QAccessibleInterface* feld = QAccessible::queryAccessibleInterface(w->Text1[23]);
    ASSERT_TRUE(feld);
    feld->setText(QAccessible::Value, QString::fromUtf8("Lindenallee 4"));
    EXPECT_EQ(strasse(), "Lindenallee 4");
    EXPECT_EQ(G.Text1[23].toStdString(), "Lindenallee 4");
    ASSERT_TRUE(feld->editableTextInterface());
    feld->editableTextInterface()->insertText(0, QStringLiteral("An der "));
    EXPECT_EQ(strasse(), "An der Lindenallee 4");
    feld->editableTextInterface()->deleteText(0, 7);
    EXPECT_EQ(strasse(), "Lindenallee 4");
    feld->editableTextInterface()->replaceText(12, 13, QStringLiteral("5"));
    EXPECT_EQ(strasse(), "Lindenallee 5");
    // A record shown from the table is not an input: showing the next one writes nothing back.
    const std::string naechste = G.Datentabelle(3, satz + 1).Text().toStdString();
    Klick("Comdata3");
    EXPECT_EQ(G.Datentabelle(3, satz + 1).Text().toStdString(), naechste);
    EXPECT_EQ(strasse(), "Lindenallee 5");
}

TEST_F(Datenpanel_, JedesBedienelementHatSeinenNamen) {
    for (const char* name : {"ComData1", "ComData2", "Comdata3", "Comdata4", "Command1", "Command2",
                             "Command3", "Command4_1", "Command4_5", "cmdzuruecksetzen", "cmdzuruecksetzen2"})
        EXPECT_FALSE(Knopf(QString::fromLatin1(name))->accessibleName().isEmpty()) << name;
    EXPECT_EQ(Knopf("ComData1")->accessibleName(), "Erster Datensatz");
    EXPECT_EQ(w->Text1[22]->accessibleName(), "Name");
    EXPECT_FALSE(w->TextSuchen->accessibleName().isEmpty());
    EXPECT_FALSE(w->List1->accessibleName().isEmpty());
}

} // namespace
