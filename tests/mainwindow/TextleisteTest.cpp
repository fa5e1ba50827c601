#include "FensterTestHilfe.h"

#include "dialogs/Dialogoeffner.h"
#include "mainwindow/Rahmenbefehle.h"
#include "mainwindow/Textleiste.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"
#include "support/Kommagroessen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// A key as the window system sends it: pressed and released.
void Taste(QWidget* ziel, int taste, QString text = QString()) {
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ziel, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(ziel, &los);
}

struct Textleiste_ : ::testing::Test {
    Programmumgebung u;
    std::unique_ptr<Fensterumgebung> fu;
    frmMain* w = nullptr;
    std::vector<std::pair<Dialogart, int>> geoeffnet;

    void SetUp() override {
        EditionStarten("DE Vodezazedozi");
        fu = std::make_unique<Fensterumgebung>(u);
        w = fu->fenster;
        w->Zeigen();
        QCoreApplication::processEvents();
        G.AktRahmen = 4;
        G.AktSchrift = 4;
        w->RahmenMarkieren();
    }
    void TearDown() override {
        Dialogoeffner::Zuruecksetzen();
        fu.reset();
    }
    QAction* Knopf(const char* s) { return w->Knopf(w->Toolbar3, QString::fromUtf8(s)); }
    ClassSchrift& E() { return G.Schriftliste[4]; }
    // A size typed into the size box over what it shows, key by key, and taken with Enter.
    void GroesseTippen(const char* eingabe) {
        QLineEdit* feld = w->Combo3->lineEdit();
        feld->selectAll();
        Taste(feld, Qt::Key_Backspace);
        for (QChar c : QString::fromUtf8(eingabe))
            Taste(feld, 0, c);
        Taste(feld, Qt::Key_Return);
    }
    void Oeffner() {
        for (Dialogart art : {Dialogart::Schrift, Dialogart::Linie, Dialogart::Position})
            Dialogoeffner::Setzen(art, [this, art](int tab) { geoeffnet.emplace_back(art, tab); });
    }
};

TEST_F(Textleiste_, StileUndAusrichtung) {
    E().Bold = 0;
    const long vorher = SeiteZeichnenZaehler();
    Knopf("fett")->trigger();
    EXPECT_EQ(E().Bold, -1);
    EXPECT_TRUE(Knopf("fett")->isChecked());
    Knopf("fett")->trigger();
    EXPECT_EQ(E().Bold, 0);
    EXPECT_FALSE(Knopf("fett")->isChecked());
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 2); // every click redraws
    Knopf("italic")->trigger();
    Knopf("underline")->trigger();
    EXPECT_EQ(E().Italic, -1);
    EXPECT_EQ(E().Underline, -1);

    struct Fall {
        const char* knopf;
        int16_t ClassSchrift::*feld;
        int wert;
        std::array<const char*, 3> gruppe;
    };
    const std::array<const char*, 3> h = {"links", "center", "rechts"};
    const std::array<const char*, 3> v = {"textoben", "textcenter", "textunten"};
    const Fall faelle[] = {
        {"links", &ClassSchrift::AusrichtungH, 0, h},     {"center", &ClassSchrift::AusrichtungH, 1, h},
        {"rechts", &ClassSchrift::AusrichtungH, 2, h},    {"center", &ClassSchrift::AusrichtungH, 1, h},
        {"textunten", &ClassSchrift::AusrichtungV, 2, v}, {"textoben", &ClassSchrift::AusrichtungV, 0, v},
        {"textcenter", &ClassSchrift::AusrichtungV, 1, v}};
    for (const Fall& f : faelle) {
        Knopf(f.knopf)->trigger();
        EXPECT_EQ(E().*(f.feld), f.wert) << f.knopf;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Knopf(f.gruppe[size_t(i)])->isChecked(), i == f.wert) << f.knopf << " " << i;
    }
    // "gesperrt" anchors the current frame and back.
    G.Rahmenliste[4].Verankert = 0;
    Knopf("gesperrt")->trigger();
    EXPECT_EQ(G.Rahmenliste[4].Verankert, -1);
    EXPECT_TRUE(Knopf("gesperrt")->isChecked());
    Knopf("gesperrt")->trigger();
    EXPECT_EQ(G.Rahmenliste[4].Verankert, 0);
}

TEST_F(Textleiste_, Groessen) {
    ZahlenformatSetzen(Zahlenformat::Komma()); // sizes keep their "." under a German locale too
    struct Fall {
        const char* eingabe;
        const char* gespeichert;
    };
    // A size the element cannot hold (below 4 points, no number) changes nothing while typed.
    E().FontSize = Wert(QStringLiteral("9"));
    const Fall faelle[] = {{"2", "9"},       {"3.5", "9"},  {"", "9"},     {"ab", "9"},
                           {"11.5", "11.5"}, {" 20", "20"}, {"4,5", "4.5"}};
    for (const Fall& f : faelle) {
        w->Combo3->setEditText(QString::fromUtf8(f.eingabe));
        w->Textformat->Combo3_Change(QString::fromUtf8(f.eingabe));
        EXPECT_EQ(E().FontSize.Text(), f.gespeichert) << f.eingabe;
    }
    // A size picked from the list is taken as it is.
    w->Combo3->setCurrentIndex(0);
    emit w->Combo3->activated(0);
    EXPECT_EQ(E().FontSize.Text(), "8");
    ZahlenformatSetzen(Zahlenformat::Punkt());

    // Showing an element writes nothing into it: a stored size below 4 and an unlisted font stay.
    E().FontSize = Wert(2.0);
    E().fontname = "Keine Schrift";
    w->TextleisteAktualisieren();
    EXPECT_EQ(w->Combo3->currentText(), "2");
    EXPECT_EQ(E().FontSize.Zahl(), 2);
    EXPECT_EQ(E().fontname, "Keine Schrift");
    E().FontSize = Wert(10.5);
    w->TextleisteAktualisieren();
    EXPECT_EQ(w->Combo3->currentText(), "10,5");
    // A font picked by the user is written.
    if (w->Combo1->count() > 0) {
        w->Combo1->setCurrentIndex(0);
        emit w->Combo1->activated(0);
        EXPECT_EQ(E().fontname, w->Combo1->itemText(0));
    }
}

// Typed into the box and ended with Enter, as a user does: Enter stores what typing stored, a size
// of the list is picked, and the list stays as it was.
TEST_F(Textleiste_, GroesseMitEnter) {
    struct Fall {
        const char* eingabe;
        double gespeichert;
    };
    // A size the element cannot hold is refused with a message; the element keeps its size.
    const Fall faelle[] = {{"0", 20}, {"-5", 20}, {"abc", 20}, {"", 20}, {"3.5", 20}, {"11", 11}, {"10", 10}};
    const int eintraege = w->Combo3->count();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        E().FontSize = Wert(20.0);
        u.nachrichten.meldungen.clear();
        GroesseTippen(f.eingabe);
        EXPECT_DOUBLE_EQ(E().FontSize.Zahl(), f.gespeichert);
        EXPECT_EQ(u.nachrichten.meldungen.size(), f.gespeichert == 20 ? 1u : 0u);
        EXPECT_EQ(w->Combo3->count(), eintraege);
    }
}

// A German decimal comma is taken as typed, key by key, under either number format, and a size
// with a fraction is shown with the user's decimal sign.
TEST_F(Textleiste_, GroesseMitDeutschemKomma) {
    for (const Kommagroesse& f : Kommagroessen()) {
        SCOPED_TRACE(std::string(f.eingabe) + " " + QString(f.format.Dezimal).toStdString());
        ZahlenformatSetzen(f.format);
        E().FontSize = Wert(20.0);
        GroesseTippen(f.eingabe);
        EXPECT_DOUBLE_EQ(E().FontSize.Zahl(), f.gespeichert);
        // The element is shown again when its frame is marked anew.
        w->TextleisteAktualisieren();
        EXPECT_EQ(w->Combo3->currentText(), QString::fromUtf8(f.angezeigt));
    }
    ZahlenformatSetzen(Zahlenformat::Komma());
    E().FontSize = Wert(7.5);
    w->TextleisteAktualisieren();
    EXPECT_EQ(w->Combo3->currentText(), "7,5");
    ZahlenformatSetzen(Zahlenformat::Punkt());
}

// A size typed as the user types it, key by key, is the size taken with Enter: the box completes
// nothing ("7" is not "70" because the list holds 70).
TEST_F(Textleiste_, GetippteGroesseWirdNichtErgaenzt) {
    // A box completes only while it has the keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit* feld = w->Combo3->lineEdit();
    feld->setFocus();
    for (int ziffer = 1; ziffer <= 9; ++ziffer) {
        const QString text = QString::number(ziffer);
        SCOPED_TRACE(text.toStdString());
        E().FontSize = Wert(20.0);
        feld->selectAll();
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
        EXPECT_EQ(feld->text(), text);
        u.nachrichten.meldungen.clear();
        QTest::keyClick(feld, Qt::Key_Return);
        // Below 4 points the size is refused: the element keeps its size, the box the text typed.
        EXPECT_DOUBLE_EQ(E().FontSize.Zahl(), ziffer >= 4 ? ziffer : 20);
        EXPECT_EQ(u.nachrichten.meldungen.size(), ziffer >= 4 ? 0u : 1u);
        EXPECT_EQ(feld->text(), text);
    }
}

// The colour, shadow and angle buttons open the real text dialog and leave the page behind it as it
// was, as "Schriftart" does: its preview drawing never reaches the window's page.
TEST_F(Textleiste_, DialogknoepfeLassenDieSeiteStehen) {
    ASSERT_TRUE(Dialogoeffner::Vorhanden(Dialogart::Schrift));
    // A card with two texts: the current one and another that the page must keep showing.
    G.Etikett.Breite = 850;
    G.Etikett.Hoehe = 540;
    G.Zoom = 100;
    for (int i : {4, 5}) {
        G.Rahmenliste[size_t(i)].Sichtbar = -1;
        G.Schriftliste[size_t(i)].Sichtbar = -1;
        G.Schriftliste[size_t(i)].Textstring = QStringLiteral("Muster %1").arg(i);
    }
    G.Zeichensperre = 0;
    w->ZoomAnwenden();
    for (const char* s : {"farbe", "schatten", "winkel"}) {
        SCOPED_TRACE(s);
        G.Zeichensperre = 0;
        QCoreApplication::processEvents();
        SeiteZeichnen();
        const QImage vorher = Bildschirmleinwand().Seitenbild();
        ASSERT_FALSE(vorher.isNull());
        Knopf(s)->trigger();
        QCoreApplication::processEvents();
        auto* d = w->findChild<QDialog*>("frmSchrift");
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(Bildschirmleinwand().Seitenbild() == vorher);
        // Any other page pass while the dialog is open (a scroll, another window) keeps the page
        // too, and leaves the dialog's preview mode on.
        const float modus = G.Vorschaumodus;
        SeiteZeichnen();
        EXPECT_TRUE(Bildschirmleinwand().Seitenbild() == vorher);
        EXPECT_EQ(G.Vorschaumodus, modus);
        d->findChild<QPushButton*>("CommandAbbruch")->click();
        QCoreApplication::processEvents();
    }
}

TEST_F(Textleiste_, Platzhalter) {
    // A template text goes through its box: element 22 and field 2 of the record.
    G.AktSchrift = 22;
    G.AktRahmen = 22;
    w->RahmenMarkieren();
    Text1Setzen(22, "Name");
    w->Menuepunkt("mnudatumeinfuegen")->trigger();
    EXPECT_EQ(w->Text1[22]->text(), "Name#Datum");
    EXPECT_EQ(G.Schriftliste[22].Textstring, "Name#Datum");
    EXPECT_EQ(G.Datentabelle(2, int(G.AktuellerDatensatz)).Text(), "Name#Datum");
    // An inserted text element 35 gets it directly and the page is drawn.
    G.Schriftliste.resize(36);
    SchriftNeu(35);
    G.Schriftliste[35].Textstring = "Stand: ";
    G.AktSchrift = 35;
    const long vorher = SeiteZeichnenZaehler();
    w->Menuepunkt("mnuzeit")->trigger();
    EXPECT_EQ(G.Schriftliste[35].Textstring, "Stand: #Zeit");
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
    w->Textformat->PlatzhalterEinfuegen("#Seriennummer");
    EXPECT_EQ(G.Schriftliste[35].Textstring, "Stand: #Zeit#Seriennummer");
    // Only text frames offer them.
    G.Rahmenliste[3].Objekttyp = "Linie";
    G.AktRahmen = 3;
    w->RahmenMarkieren();
    EXPECT_FALSE(w->Menuepunkt("mnudatumeinfuegen")->isEnabled());
    G.AktRahmen = 4;
    w->RahmenMarkieren();
    EXPECT_TRUE(w->Menuepunkt("mnudatumeinfuegen")->isEnabled());
}

TEST_F(Textleiste_, DialogknoepfeOeffnenIhrenReiter) {
    // Without the dialogs the buttons stay grey.
    Dialogoeffner::Zuruecksetzen();
    w->RahmenMarkieren();
    EXPECT_FALSE(Knopf("farbe")->isEnabled());
    EXPECT_FALSE(Knopf("positionieren")->isEnabled());
    Oeffner();
    w->RahmenMarkieren();
    for (const char* s : {"farbe", "schatten", "winkel", "positionieren"})
        EXPECT_TRUE(Knopf(s)->isEnabled()) << s;
    Knopf("farbe")->trigger();
    Knopf("schatten")->trigger();
    Knopf("winkel")->trigger();
    Knopf("positionieren")->trigger();
    G.Rahmenliste[3].Objekttyp = "Linie";
    G.AktRahmen = 3;
    w->RahmenMarkieren();
    EXPECT_FALSE(Knopf("winkel")->isEnabled());
    EXPECT_TRUE(Knopf("farbe")->isEnabled());
    Knopf("farbe")->trigger();
    Knopf("schatten")->trigger();
    const std::vector<std::pair<Dialogart, int>> erwartet = {
        {Dialogart::Schrift, 1},  {Dialogart::Schrift, 2}, {Dialogart::Schrift, 3},
        {Dialogart::Position, 0}, {Dialogart::Linie, 0},   {Dialogart::Linie, 1}};
    EXPECT_EQ(geoeffnet, erwartet);
    // A picture frame has no colour page.
    G.Rahmenliste[3].Objekttyp = "Bild";
    w->RahmenMarkieren();
    EXPECT_FALSE(Knopf("farbe")->isEnabled());
    EXPECT_TRUE(Knopf("positionieren")->isEnabled());
}

TEST_F(Textleiste_, JederKnopfHatSeinenNamen) {
    for (QAction* a : w->Toolbar3->actions()) {
        QWidget* k = w->Toolbar3->widgetForAction(a);
        if (a->isSeparator() || !k || a->data().toString() == "schrift") continue;
        EXPECT_EQ(k->accessibleName(), a->toolTip()) << a->objectName().toStdString();
    }
    EXPECT_EQ(w->Combo1->accessibleName(), "Schriftart");
    EXPECT_EQ(w->Combo3->accessibleName(), QString::fromUtf8("Schriftgröße"));
}

} // namespace

namespace {

// "löschen" is the canvas's deletion: a template text is emptied, an inserted frame goes after
// the question.
TEST_F(Textleiste_, LoeschenLeertDieVorlageUndFragtVorDemEntfernen) {
    ASSERT_TRUE(Knopf("löschen")->isEnabled());
    E().Textstring = QStringLiteral("Muster GmbH");
    Knopf("löschen")->trigger();
    EXPECT_EQ(E().Textstring, QString());
    EXPECT_TRUE(u.fragebox.fragen.empty());

    const int neu = RahmenEinfuegen(Elementart::Schrift);
    ASSERT_GT(neu, 0);
    G.Bearbeitungsmodus = 0;
    const double anzahl = G.AnzahlRahmen;
    u.fragebox.antworten = {2};
    Knopf("löschen")->trigger();
    EXPECT_EQ(G.AnzahlRahmen, anzahl);
    u.fragebox.antworten = {1};
    Knopf("löschen")->trigger();
    EXPECT_EQ(G.AnzahlRahmen, anzahl - 1);
    EXPECT_EQ(u.fragebox.fragen.size(), 2u);
}

// The toolbar shows the frame the page marks: a size typed for the sender's name and Tab, which
// takes the keyboard to the first data field (the firm), marks the firm on the page as well as
// showing its format in the toolbar.
TEST(Textleiste, TabInsDatenfeldMarkiertDessenRahmen) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    frmMain* w = fu.fenster;
    w->Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The firm above the name, apart on the page.
    G.Rahmenliste[1].X = 200;
    G.Rahmenliste[1].Y = 200;
    G.Rahmenliste[2].X = 200;
    G.Rahmenliste[2].Y = 900;
    G.Schriftliste[1].FontSize = Wert(20.0);
    G.Schriftliste[2].FontSize = Wert(10.0);
    G.AktRahmen = 2;
    G.AktSchrift = 2;
    w->RahmenMarkieren();
    SeiteZeichnen();
    auto markiert = [](int rahmen) {
        const ClassRahmen& r = G.Rahmenliste[size_t(rahmen)];
        const double t = 15 / (G.Zoom / 100);
        const QPoint ecke(int(r.X * G.Einheitenfaktor / t) + 1, int(r.Y * G.Einheitenfaktor / t) + 1);
        return Bildschirmleinwand().Seitenbild().pixelColor(ecke) == QColor(92, 92, 92);
    };
    ASSERT_TRUE(markiert(2));
    ASSERT_FALSE(markiert(1));

    QLineEdit* feld = w->Combo3->lineEdit();
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, "12");
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(G.Schriftliste[2].FontSize.Zahl(), 12);
    QTest::keyClick(feld, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->Text1[1]);
    EXPECT_EQ(G.AktRahmen, 1);
    EXPECT_EQ(G.AktSchrift, 1);
    EXPECT_EQ(w->Combo3->currentText(), "20");
    EXPECT_TRUE(markiert(1));
    EXPECT_FALSE(markiert(2));
    // What the toolbar edits now is the firm's format.
    const int16_t firma = G.Schriftliste[1].Italic, name = G.Schriftliste[2].Italic;
    w->Knopf(w->Toolbar3, QStringLiteral("italic"))->trigger();
    EXPECT_NE(G.Schriftliste[1].Italic, firma);
    EXPECT_EQ(G.Schriftliste[2].Italic, name);
}

} // namespace
