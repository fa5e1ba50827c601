// The main window's print command: File > Print and the "Drucken" button open the print dialog
// that the load handler made once, without waiting; the canvas keeps its picture during a run.

#include "FensterTestHilfe.h"

#include "dialogs/frmDrucken.h"
#include "dialogs/frmMsg.h"
#include "platform/DruckzielAufzeichnung.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"
#include "render/ModDrucken.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class Druckbefehl : public ::testing::Test {
protected:
    void SetUp() override {
        EditionStarten("QX Etikett");
        Druckziel::InstanzSetzen(&ziel);
    }
    void TearDown() override {
        SeitenzeichnerSetzen(nullptr);
        Druckziel::InstanzSetzen(nullptr);
    }
    // The window shown and its first activation done.
    frmMain& Fenster() {
        fu.fenster->Zeigen();
        QCoreApplication::processEvents();
        return *fu.fenster;
    }

    Programmumgebung u;
    Fensterumgebung fu{u};
    DruckzielAufzeichnung ziel;
};

TEST_F(Druckbefehl, MenueUndKnopfOeffnenDenDialogOhneZuWarten) {
    frmMain& w = Fenster();
    frmDrucken* d = w.Druckdialog();
    ASSERT_NE(d, nullptr);
    // Laid out for the edition once, when the window loaded.
    EXPECT_FALSE(d->TextStart->isHidden());
    EXPECT_EQ(d->Option1->text(), "Aktuelles Etikett drucken");
    EXPECT_FALSE(d->isVisible());

    QAction* menue = w.Menuepunkt("mnuFilePrint");
    QAction* knopf = w.Knopf(w.Toolbar1, "Drucken");
    ASSERT_TRUE(menue->isEnabled());
    ASSERT_TRUE(knopf->isEnabled());
    for (QAction* befehl : {menue, knopf}) {
        befehl->trigger(); // returns at once: the dialog does not block
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
        EXPECT_FALSE(w.isEnabled());
        EXPECT_TRUE(d->isEnabled()); // the shut window leaves its dialogs usable
        EXPECT_TRUE(d->CommandAbbruch->isEnabled());
        d->CommandAbbruch->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(w.isEnabled());
    }
    // Closing the dialog's window acts as "Abbruch"; it is the same dialog every time.
    menue->trigger();
    d->TextStart->setText("5");
    d->close();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(G.Startetikett, 5);
    menue->trigger();
    EXPECT_EQ(w.Druckdialog(), d);
    EXPECT_EQ(d->TextStart->text(), "5");
    d->CommandAbbruch->click();
}

// The question box a two-sided calendar raises during a run belongs to the shut main window and
// still takes its answer.
TEST_F(Druckbefehl, FrageboxBleibtBedienbarWaehrendDasFensterGesperrtIst) {
    frmMain& w = Fenster();
    frmMsg frage(&w);
    w.Aktivieren(false);
    EXPECT_FALSE(w.isEnabled());
    EXPECT_FALSE(w.Text1[21]->isEnabled());
    EXPECT_TRUE(frage.isEnabled());
    EXPECT_TRUE(frage.CommandOk->isEnabled());
    w.Aktivieren(true);
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.Text1[21]->isEnabled());
}

TEST_F(Druckbefehl, DruckenAusDemHauptfenster) {
    frmMain& w = Fenster();
    u.nachrichten.meldungen.clear(); // the missing start document's notice
    G.Etikett.Anzahl_x = 3;
    G.Etikett.Anzahl_y = 8;
    G.Datensatzanzahl = 3;
    G.Datentabelle.Dimensionieren(30, 3);
    for (int r = 1; r <= 3; ++r)
        G.Datentabelle(1, r) = Wert(QStringLiteral("Adresse %1").arg(r));
    // While the run draws, neither an activation of the main window nor a zoom renders the canvas:
    // it shows the picture it had.
    long bildschirmpaesse = 0;
    SeitenzeichnerSetzen([&] {
        SeiteZeichnen();
        const long vorher = SeiteZeichnenZaehler();
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &aktiv);
        QCoreApplication::processEvents();
        w.ZoomAnwenden();
        bildschirmpaesse += SeiteZeichnenZaehler() - vorher;
    });
    w.Menuepunkt("mnuFilePrint")->trigger();
    frmDrucken* d = w.Druckdialog();
    d->findChild<QRadioButton*>("Option4")->setChecked(true);
    d->CommandDrucken->click();
    EXPECT_EQ(bildschirmpaesse, 0);
    EXPECT_EQ(ziel.Dokumente(), 1);
    EXPECT_EQ(ziel.SeitenIn(1), 1);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(DrucklaufAktiv());
    EXPECT_TRUE(u.nachrichten.meldungen.empty()) << u.nachrichten.meldungen[0].text.toStdString();
    // After the run the canvas renders again.
    const long vorher = SeiteZeichnenZaehler();
    w.ZoomAnwenden();
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
}

// The renderer's handles follow the marker on the canvas.
TEST_F(Druckbefehl, AuswahlrahmenIstDerMarkerDerLeinwand) {
    Fenster();
    Bildschirmleinwand().Rahmen = {150.5f, 300, 2835, 850.25f};
    EXPECT_EQ(Dienste::Ansicht().Auswahlrahmen(), QRectF(150.5, 300, 2835, 850.25));
}

} // namespace
