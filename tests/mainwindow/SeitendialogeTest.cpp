#include "FensterTestHilfe.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/frmBild.h"
#include "dialogs/frmDrucken.h"
#include "dialogs/frmSchrift.h"
#include "dialogs/frmSeite.h"
#include "mainwindow/Seitenleinwand.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

frmBild* OffenerBilddialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<frmBild*>(w); d && d->isVisible()) return d;
    return nullptr;
}

TEST(Seitendialoge, DasFensterMeldetBildUndSeitendialogAn) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    Dialogoeffner::Zuruecksetzen();
    Fensterumgebung fu(u);
    fu.fenster->Zeigen();
    ASSERT_TRUE(Dialogoeffner::Vorhanden(Dialogart::Seite));
    ASSERT_TRUE(Dialogoeffner::Vorhanden(Dialogart::Bild));

    // The page dialog on its card size tab; the window waits while it is open.
    ASSERT_TRUE(Dialogoeffner::Oeffnen(Dialogart::Seite, 1));
    auto* seite = fu.fenster->findChild<frmSeite*>();
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(seite->isVisible());
    EXPECT_EQ(seite->TabStripSeite->currentIndex(), 1);
    EXPECT_FALSE(fu.fenster->isEnabled());
    seite->Command3->click();
    EXPECT_FALSE(seite->isVisible());
    EXPECT_TRUE(fu.fenster->isEnabled());

    // The image dialog for an image frame, gone again after it closed.
    Erhoehen(G.AnzahlBild);
    G.Bildliste.resize(size_t(G.AnzahlBild) + 1);
    BildNeu(G.AnzahlBild);
    RahmenNeu(G.AnzahlRahmen + 1, QStringLiteral("Bild"), G.AnzahlBild);
    G.AktRahmen = G.AnzahlRahmen;
    G.AktBild = G.AnzahlBild;
    EigenschaftenZeigen();
    frmBild* offen = OffenerBilddialog();
    ASSERT_NE(offen, nullptr);
    QPointer<QWidget> bild(offen);
    offen->Command1->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bild.isNull());
    EXPECT_TRUE(fu.fenster->isEnabled());
    Dialogoeffner::Zuruecksetzen();
}

// After a dialog that shut the window closes, the keyboard is back where it was (the canvas), not
// in the first box of the window that takes the focus (the read-only picture file box).
TEST(Seitendialoge, NachDemDialogIstDieTastaturWiederAufDerLeinwand) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    Dialogoeffner::Zuruecksetzen();
    Fensterumgebung fu(u);
    Testfenster* w = fu.fenster;
    w->Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_EQ(QApplication::focusWidget(), w->PictureSeite);
    G.AktRahmen = 4;
    G.AktSchrift = 4;
    struct Fall {
        const char* name;
        std::function<QDialog*()> oeffnen;
        std::function<void(QDialog*)> schliessen;
    };
    const Fall faelle[] = {
        {"Seite, Abbruch",
         [&]() -> QDialog* {
             Dialogoeffner::Oeffnen(Dialogart::Seite, 0);
             return w->findChild<frmSeite*>();
         },
         [](QDialog* d) { static_cast<frmSeite*>(d)->Command1->click(); }},
        {"Seite, Ok",
         [&]() -> QDialog* {
             Dialogoeffner::Oeffnen(Dialogart::Seite, 1);
             return w->findChild<frmSeite*>();
         },
         [](QDialog* d) { static_cast<frmSeite*>(d)->Command3->click(); }},
        {"Schrift, Escape",
         [&]() -> QDialog* {
             EigenschaftenZeigen();
             return w->findChild<frmSchrift*>(QStringLiteral("frmSchrift"), Qt::FindDirectChildrenOnly);
         },
         [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"Drucken, Abbruch",
         [&]() -> QDialog* {
             w->Druckdialog()->Oeffnen();
             return w->Druckdialog();
         },
         [](QDialog* d) { static_cast<frmDrucken*>(d)->CommandAbbruch->click(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QDialog* d = f.oeffnen();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        f.schliessen(d);
        EXPECT_FALSE(d->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(QApplication::focusWidget(), w->PictureSeite);
    }
    Dialogoeffner::Zuruecksetzen();
}

// The toolbar's font and size boxes do not get the keyboard back after a dialog, where the next
// arrow key would change the marked text's font or size: the canvas gets it.
TEST(Seitendialoge, NachDemDialogNimmtKeinSchriftfeldDieTastatur) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    Dialogoeffner::Zuruecksetzen();
    Fensterumgebung fu(u);
    Testfenster* w = fu.fenster;
    w->Zeigen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    G.AktRahmen = 4;
    G.AktSchrift = 4;
    w->RahmenMarkieren();
    ASSERT_GE(w->Combo1->count(), 2);
    for (QWidget* feld : {static_cast<QWidget*>(w->Combo1), static_cast<QWidget*>(w->Combo3)}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        const ClassSchrift vorher = G.Schriftliste[4];
        feld->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(feld->hasFocus());
        // "Farbe einstellen" of the text toolbar opens the text dialog on its colour tab.
        w->Knopf(w->Toolbar3, QStringLiteral("farbe"))->trigger();
        auto* d = w->findChild<frmSchrift*>(QStringLiteral("frmSchrift"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->CommandOk->click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(QApplication::focusWidget(), w->PictureSeite);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(G.Schriftliste[4].fontname, vorher.fontname);
        EXPECT_EQ(G.Schriftliste[4].FontSize, vorher.FontSize);
    }
    Dialogoeffner::Zuruecksetzen();
}

} // namespace
