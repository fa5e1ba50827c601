#include "FensterTestHilfe.h"

#include "dialogs/frmBild.h"
#include "dialogs/frmSeite.h"
#include "mainwindow/Dialogoeffner.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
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

} // namespace
