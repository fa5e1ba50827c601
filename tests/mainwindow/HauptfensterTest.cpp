#include "FensterTestHilfe.h"

#include "dialogs/Dialogoeffner.h"

#include "mainwindow/Seitenleinwand.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QStringList Registrierung(Programmumgebung& u) {
    QSettings s(u.Pfad("registry.ini"), QSettings::IniFormat);
    s.beginGroup("Settings");
    QStringList werte;
    for (const char* k : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
        if (s.contains(k)) werte << s.value(k).toString();
    return werte;
}

TEST(Hauptfenster, SchliessenSchreibtDasFensterrechteckAusserMinimiert) {
    struct Fall {
        const char* was;
        Qt::WindowState zustand;
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"normal", Qt::WindowNoState, true},
        {"maximiert", Qt::WindowMaximized, true},
        {"minimiert", Qt::WindowMinimized, false},
    };
    for (const Fall& f : faelle) {
        Programmumgebung u;
        EditionStarten("DU Vodududez");
        Fensterumgebung fu(u);
        fu.fenster->setGeometry(100, 50, 800, 600);
        fu.fenster->setWindowState(f.zustand);
        // The outer rectangle in twips, each a single-precision number as text.
        QRect r = fu.fenster->frameGeometry();
        QStringList erwartet;
        if (f.geschrieben)
            for (int v : {r.x(), r.y(), r.width(), r.height()})
                erwartet << QString::number(v * 15);
        fu.fenster->close();
        EXPECT_EQ(Registrierung(u).join(' ').toStdString(), erwartet.join(' ').toStdString()) << f.was;
        // The end procedure ran in every case.
        EXPECT_TRUE(QFile::exists(u.Pfad("qx.ini"))) << f.was;
        EXPECT_GE(fu.fenster->beendet, 1) << f.was;
    }
}

// Whichever way the end begins, the saves run once: a program folder that cannot be written makes
// every save run report its failure, so the number of reports counts the runs.
TEST(Hauptfenster, EndeSpeichertEinmal) {
    for (const char* weg : {"mnuFileExit", "mnuFileClose", "Fenster schließen"}) {
        Programmumgebung u;
        EditionStarten("DE Vodezazedozi");
        G.Programmordner = u.Pfad("gibtsnicht") + "\\";
        Fensterumgebung fu(u);
        Testfenster& w = *fu.fenster;
        w.Zeigen();
        QCoreApplication::processEvents();
        size_t vorher = u.nachrichten.meldungen.size();
        QWidget anderes;
        anderes.show();
        QString name = QString::fromUtf8(weg);
        if (name.startsWith("mnu"))
            w.Menuepunkt(name)->trigger();
        else
            w.close();
        EXPECT_EQ(u.nachrichten.meldungen.size(), vorher + 1) << weg;
        EXPECT_TRUE(u.nachrichten.meldungen.back().text.contains("qx.ini")) << weg;
        EXPECT_EQ(Registrierung(u).size(), 4) << weg;
        EXPECT_FALSE(anderes.isVisible()) << weg;
        EXPECT_FALSE(w.isVisible()) << weg;
        EXPECT_GE(w.beendet, 1) << weg;
        // A second request to end saves nothing more.
        w.Menuepunkt("mnuFileExit")->trigger();
        w.close();
        EXPECT_EQ(u.nachrichten.meldungen.size(), vorher + 1) << weg;
    }
}

TEST(Hauptfenster, JedeAktivierungZeichnetEinmal) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    long vorher = SeiteZeichnenZaehler();
    fu.fenster->Zeigen();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher); // queued, not inside the show
    EXPECT_EQ(G.Zeichensperre, 255);
    QCoreApplication::processEvents();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
    EXPECT_EQ(G.Zeichensperre, 0);
    // Returning to the window redraws; two activations before the handler runs make one.
    G.Zeichensperre = 255;
    QEvent aktiv(QEvent::WindowActivate);
    QCoreApplication::sendEvent(fu.fenster, &aktiv);
    QCoreApplication::sendEvent(fu.fenster, &aktiv);
    QCoreApplication::processEvents();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 2);
    EXPECT_EQ(G.Zeichensperre, 0);
}

TEST(Hauptfenster, ZoomAnwendenUnterDerSperreZeichnetNicht) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    G.Etikett.Breite = 850;
    G.Etikett.Hoehe = 540;
    G.AktRahmen = 2;
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    G.Zoom = 200;
    G.Zeichensperre = 255;
    long vorher = SeiteZeichnenZaehler();
    w.ZoomAnwenden();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher);
    Leinwand& l = Bildschirmleinwand();
    EXPECT_DOUBLE_EQ(l.Breite, 850 * 5.67 * 2);
    EXPECT_DOUBLE_EQ(l.Hoehe, 540 * 5.67 * 2);
    EXPECT_EQ(l.Seitenbild().size(), QSize(643, 408));
    EXPECT_EQ(w.PictureSeite->size(), QSize(643, 408));
    // The marker follows the zoom: frame 2 lies at 150, 150.
    EXPECT_FLOAT_EQ(l.Rahmen.Left, float(2 * 150 * 5.67));
    EXPECT_FLOAT_EQ(l.Rahmen.Width, float(2 * 500 * 5.67));
    // Without the lock the page is drawn once.
    G.Zeichensperre = 0;
    w.ZoomAnwenden();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
    // The page setup counts in the calendar and letterhead editions; the zoom never drops below 10 %.
    G.Visitenkartenmodus = 0;
    G.Briefkopfmodus = -1;
    G.Zoom = 4;
    w.ZoomAnwenden();
    EXPECT_EQ(G.Zoom, 10);
    EXPECT_DOUBLE_EQ(l.Breite, G.Seite.Breite * 5.67 * 0.1);
}

TEST(Hauptfenster, RahmenMarkierenStelltDieTextleisteEin) {
    struct Fall {
        const char* typ;
        bool text, farbe;
        const char* bild;
        const char* beschriftung;
    };
    const Fall faelle[] = {
        {"Schrift", true, true, "Text", "Schriftart"},
        {"Linie", false, true, "Linie", "Form"},
        {"Bild", false, false, "Bilder", "Bild"},
        {"RTF", false, false, "Brief", "Brief"},
    };
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    for (const Fall& f : faelle) {
        G.Rahmenliste[3].Objekttyp = QString::fromLatin1(f.typ);
        G.Rahmenliste[3].Verankert = f.text ? 0 : -1;
        G.AktRahmen = 3;
        w.RahmenMarkieren();
        for (int i = 2; i <= 18; ++i) {
            QAction* a = w.findChild<QAction*>(QStringLiteral("Toolbar3_%1").arg(i));
            if (i == 11 || i == 15) continue;
            bool erwartet = i == 12 || i == 13 ? f.farbe : i <= 14 ? f.text : true;
            EXPECT_EQ(a->property("Enabled").toBool(), erwartet) << f.typ << " Knopf " << i;
            // The dialog buttons wait for their dialogs; the others follow the frame.
            bool dialog = ((i >= 12 && i <= 14) && !Dialogoeffner::Vorhanden(Dialogart::Schrift)) ||
                          (i == 17 && !Dialogoeffner::Vorhanden(Dialogart::Position));
            EXPECT_EQ(a->isEnabled(), erwartet && !dialog) << f.typ << " Knopf " << i;
        }
        EXPECT_EQ(w.Combo1->property("Enabled").toBool(), f.text) << f.typ;
        EXPECT_EQ(w.Combo3->property("Enabled").toBool(), f.text) << f.typ;
        QAction* eigenschaft = w.Knopf(w.Toolbar1, "Eigenschaft");
        EXPECT_EQ(eigenschaft->property("Bild").toString(), f.bild);
        EXPECT_EQ(eigenschaft->text(), f.beschriftung);
        EXPECT_EQ(w.Knopf(w.Toolbar3, "gesperrt")->isChecked(), !f.text) << f.typ;
    }
    // An unknown type disables the text controls and leaves the property button as it was.
    G.Rahmenliste[3].Objekttyp = "Sonstwas";
    w.RahmenMarkieren();
    EXPECT_FALSE(w.findChild<QAction*>("Toolbar3_12")->property("Enabled").toBool());
    EXPECT_EQ(w.Knopf(w.Toolbar1, "Eigenschaft")->text(), "Brief");
    // A current frame outside the list is never marked.
    Markerrechteck vorher = Bildschirmleinwand().Rahmen;
    G.AktRahmen = 99;
    w.RahmenMarkieren();
    EXPECT_EQ(Bildschirmleinwand().Rahmen.Left, vorher.Left);
    G.AktRahmen = 0;
    w.RahmenMarkieren();
    EXPECT_EQ(Bildschirmleinwand().Rahmen.Top, vorher.Top);
}

TEST(Hauptfenster, TextleisteZeigtDasTextelement) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.Zeigen();
    ClassSchrift& e = G.Schriftliste[4];
    e.Bold = -1;
    e.AusrichtungH = 1;
    e.AusrichtungV = 7; // any other value: bottom
    e.FontSize = Wert(11.0);
    e.fontname = "gibt es nicht";
    G.AktSchrift = 4;
    G.AktRahmen = 4;
    w.RahmenMarkieren();
    EXPECT_TRUE(w.Knopf(w.Toolbar3, "fett")->isChecked());
    EXPECT_FALSE(w.Knopf(w.Toolbar3, "italic")->isChecked());
    EXPECT_FALSE(w.Knopf(w.Toolbar3, "links")->isChecked());
    EXPECT_TRUE(w.Knopf(w.Toolbar3, "center")->isChecked());
    EXPECT_TRUE(w.Knopf(w.Toolbar3, "textunten")->isChecked());
    EXPECT_FALSE(w.Knopf(w.Toolbar3, "textoben")->isChecked());
    EXPECT_EQ(w.Combo3->currentText(), "11");
    // A font the box does not list is shown as it is and stays in the element.
    EXPECT_EQ(w.Combo1->currentIndex(), -1);
    EXPECT_EQ(w.Combo1->placeholderText(), "gibt es nicht");
    EXPECT_EQ(e.fontname, "gibt es nicht");
    e.FontSize = Wert(12.0);
    w.TextleisteAktualisieren();
    EXPECT_EQ(w.Combo3->currentIndex(), 2);
}

TEST(Hauptfenster, RahmenAuswaehlenMitFokusNurFuerDenGeklicktenRahmen) {
    Programmumgebung u;
    EditionStarten("QX Etikett"); // panel 1 with Text1(1) to Text1(10) is shown
    Fensterumgebung fu(u);
    Testfenster& w = *fu.fenster;
    w.Zeigen();
    QCoreApplication::processEvents();
    G.Zoom = 100;
    // Frame 5 holds text 5; frame 32, lying over it, holds text 6.
    RahmenNeu(32, "Schrift", 6);
    G.Rahmenliste[32].X = G.Rahmenliste[5].X;
    G.Rahmenliste[32].Y = G.Rahmenliste[5].Y;
    G.AktRahmen = 4;
    float x = float((G.Rahmenliste[5].X + 10) * 5.67), y = float((G.Rahmenliste[5].Y + 10) * 5.67);
    long vorher = SeiteZeichnenZaehler();
    w.RahmenAuswaehlen(x, y);
    EXPECT_EQ(G.AktRahmen, 5);
    EXPECT_EQ(G.AktSchrift, 5);
    EXPECT_EQ(w.focusWidget(), w.Text1[5]);
    // Only the selection changed: the marks move on the page picture, the page is not drawn.
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher);
    EXPECT_FLOAT_EQ(Bildschirmleinwand().Rahmen.Left, float(G.Rahmenliste[5].X * 5.67));
    // The next click picks frame 32: its text 6 has another frame, so the focus stays.
    w.PictureSeite->setFocus();
    w.RahmenAuswaehlen(x, y);
    EXPECT_EQ(G.AktRahmen, 32);
    EXPECT_EQ(G.AktSchrift, 6);
    EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.PictureSeite));
    // Text 30 never takes the focus; a click on empty canvas changes nothing and does not redraw.
    G.AktRahmen = 29;
    w.RahmenAuswaehlen(float((G.Rahmenliste[30].X + 10) * 5.67), float((G.Rahmenliste[30].Y + 190) * 5.67));
    EXPECT_EQ(G.AktRahmen, 30);
    EXPECT_EQ(w.focusWidget(), static_cast<QWidget*>(w.PictureSeite));
    long danach = SeiteZeichnenZaehler();
    w.RahmenAuswaehlen(1, 1);
    EXPECT_EQ(G.AktRahmen, 30);
    EXPECT_EQ(SeiteZeichnenZaehler(), danach);
}

TEST(Hauptfenster, DatenfelderSindMitDemKernVerbunden) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.Zeigen();
    // The user types into Text1(22): the change handler stores it in text 22 and the record.
    QLineEdit* feld = w.Text1[22];
    feld->setFocus();
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "M");
    QCoreApplication::sendEvent(feld, &taste);
    EXPECT_EQ(G.Text1[22], "M");
    EXPECT_EQ(G.Schriftliste[22].Textstring, "M");
    EXPECT_EQ(G.Datentabelle(2, 1).Text(), "M");
    // The core's own changes reach the boxes.
    Text1Setzen(7, "Fax 123");
    EXPECT_EQ(w.Text1[7]->text(), "Fax 123");
    G.Datentabelle(21, 1) = Wert(QStringLiteral("C:\\Bilder\\Urlaub\\strand.jpg"));
    G.AktuellerDatensatz = 1;
    DatensatzAnzeigen();
    EXPECT_EQ(w.TextBild->text(), "C:\\Bilder...laub\\strand.jpg");
    EXPECT_EQ(w.TextData->text(), " 1");
}

TEST(Hauptfenster, FokusImDatenfeldWaehltSeinenRahmen) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    QFocusEvent fokus(QEvent::FocusIn, Qt::MouseFocusReason);
    G.AktRahmen = 3;
    QCoreApplication::sendEvent(w.Text1[24], &fokus);
    EXPECT_EQ(G.AktRahmen, 24);
    EXPECT_EQ(G.AktSchrift, 24);
    EXPECT_EQ(G.Zeichensperre, 0);
    // After a property dialog the first arrival is ignored, the next one counts again.
    G.Fokussperre = true;
    QCoreApplication::sendEvent(w.Text1[25], &fokus);
    EXPECT_EQ(G.AktRahmen, 24);
    EXPECT_FALSE(G.Fokussperre);
    QCoreApplication::sendEvent(w.Text1[25], &fokus);
    EXPECT_EQ(G.AktRahmen, 25);
    // Not while a new frame is being placed.
    G.Bearbeitungsmodus = 1;
    QCoreApplication::sendEvent(w.Text1[26], &fokus);
    EXPECT_EQ(G.AktRahmen, 25);
}

TEST(Hauptfenster, NieKleinerAls799Mal599) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    fu.fenster->Zeigen();
    fu.fenster->resize(600, 400);
    EXPECT_EQ(fu.fenster->size(), QSize(799, 599));
}

TEST(Hauptfenster, StatuszeileUndMauszeiger) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.Statuszeile("Aktuelle Datei: /home/a\\neu.qxb");
    EXPECT_EQ(w.findChild<QLabel*>("StatusBar_1")->text(), "Aktuelle Datei: /home/a/neu.qxb");
    // The pointer position fields change on every mouse step: fixed in size and opaque, they
    // repaint only themselves and never lay the bar out again.
    for (const char* name : {"StatusBar_2", "StatusBar_3"}) {
        const QLabel* feld = w.findChild<QLabel*>(name);
        EXPECT_EQ(feld->minimumSize(), feld->maximumSize()) << name;
        EXPECT_TRUE(feld->autoFillBackground()) << name;
    }
    const std::pair<int, Qt::CursorShape> zeiger[] = {
        {1, Qt::ArrowCursor},     {2, Qt::CrossCursor},   {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},
        {8, Qt::SizeFDiagCursor}, {9, Qt::SizeHorCursor}, {11, Qt::WaitCursor},     {15, Qt::SizeAllCursor}};
    for (auto [form, form2] : zeiger) {
        w.Mauszeiger(form);
        EXPECT_EQ(w.cursor().shape(), form2) << form;
    }
    w.Mauszeiger(0);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    w.Aktivieren(false);
    EXPECT_FALSE(w.isEnabled());
    w.Aktivieren(true);
    EXPECT_TRUE(w.isEnabled());
}

// Every command that a later piece of work would bring is still there with its caption and
// disabled; all the others work. What is left of later work is named here, so that a command
// forgotten in that state is found.
TEST(Hauptfenster, BefehleSpaetererArbeitSindDaAberGesperrt) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    QStringList spaeter;
    for (QObject* o : w.findChildren<QObject*>()) {
        if (!o->property("spaeter").toBool()) continue;
        spaeter << o->objectName();
        if (auto* a = qobject_cast<QAction*>(o)) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        } else if (auto* k = qobject_cast<QWidget*>(o)) {
            EXPECT_FALSE(k->isEnabled()) << k->objectName().toStdString();
        }
    }
    spaeter.sort();
    // The print preview button and the letter menu item.
    EXPECT_EQ(spaeter, (QStringList{"Toolbar1_4", "mnuBrief"}));
    EXPECT_EQ(w.Knopf(w.Toolbar1, "Vorschau")->objectName(), "Toolbar1_4");
    // The file, help, view and canvas commands work.
    for (const char* n : {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuInfo", "mnuViewProzent100",
                          "mnuRahmenvorne", "mnuTexteinfuegen", "popganzvorn"})
        EXPECT_TRUE(w.Menuepunkt(n)->isEnabled()) << n;
    EXPECT_TRUE(w.Menuepunkt("mnuFileExit")->isEnabled());
    EXPECT_EQ(w.Menuepunkt("mnuFileExit")->text(), "&Beenden");
    for (QToolBar* t : {w.Toolbar1, w.Toolbar4, w.Toolbar5})
        for (QAction* a : t->actions())
            if (!a->data().isNull()) {
                // The panel switchers work; their design buttons wait for the dialogs.
                const QString k = a->data().toString();
                const bool geht =
                    t == w.Toolbar1 ? k != "Vorschau" &&
                                          (k != "Einfügen" || Dialogoeffner::Vorhanden(Dialogart::Einfuegen))
                                    : k != "5";
                EXPECT_EQ(a->isEnabled(), geht) << a->objectName().toStdString();
                EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
            }
    EXPECT_EQ(w.Knopf(w.Toolbar1, "Öffnen")->toolTip(), "Gespeicherte Daten werden geladen");
    EXPECT_EQ(w.Knopf(w.Toolbar3, "löschen")->toolTip(), "Löschen");
    EXPECT_TRUE(w.Text1[1]->isEnabled());
    EXPECT_TRUE(w.Text1[30]->isEnabled());
}

} // namespace
