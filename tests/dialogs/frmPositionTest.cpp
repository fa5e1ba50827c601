#include "dialogs/frmPosition.h"

#include "Dialogtesthilfe.h"
#include "dialogs/Auswahlmelder.h"
#include "model/modinit.h"
#include "support/Fakes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct AktivAnsicht : FakeAnsicht {
    std::vector<bool> aktiv;
    void Aktivieren(bool an) override { aktiv.push_back(an); }
};

class Positionsdialog : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        Dienste::AnsichtSetzen(&ansicht);
        G.Seite.Breite = 2100;
        G.Seite.Hoehe = 2970;
        G.AktRahmen = 3;
        ClassRahmen& r = G.Rahmenliste[3];
        r.X = 50.7;
        r.Y = 120.2;
        r.Breite = 500;
        r.Hoehe = 200;
        r.Verankert = 0;
        r.Proportional = -1;
    }
    QLineEdit* Box(int i) { return dialog.Text[size_t(i)]; }
    void Tippen(int i, const QString& text) {
        Box(i)->setFocus();
        Box(i)->selectAll();
        Box(i)->insert(text);
    }
    // Leaving box i (its lost-focus event).
    void Verlassen(int i) {
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Box(i), &weg);
    }

    Programmumgebung u;
    AktivAnsicht ansicht;
    frmPosition dialog;
};

} // namespace

TEST_F(Positionsdialog, ZeigtDenRahmenAbgerundetUndLaesstDasHauptfensterFrei) {
    dialog.Oeffnen();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
    EXPECT_TRUE(ansicht.aktiv.empty());
    EXPECT_EQ(Box(1)->text(), QStringLiteral("50"));
    EXPECT_EQ(Box(2)->text(), QStringLiteral("120"));
    EXPECT_EQ(Box(3)->text(), QStringLiteral("500"));
    EXPECT_TRUE(dialog.Check1->isChecked());
    EXPECT_FALSE(dialog.Check2->isChecked());
    dialog.Check2->setChecked(true);
    Dialogtest::Klicken(dialog.Command1);
    EXPECT_FALSE(dialog.isVisible());
    const ClassRahmen& r = G.Rahmenliste[3];
    EXPECT_EQ(r.X, 50);
    EXPECT_EQ(r.Y, 120);
    EXPECT_EQ(r.Verankert, -1);
    EXPECT_EQ(r.Proportional, -1);
    EXPECT_GE(ansicht.markiert, 1);
    EXPECT_TRUE(ansicht.aktiv.empty());
}

TEST_F(Positionsdialog, TippenVerlassenUndOk) {
    dialog.Oeffnen();
    Box(1)->clear();
    EXPECT_EQ(Box(1)->text(), QStringLiteral("0"));
    Box(1)->setText(QStringLiteral("abc"));
    EXPECT_EQ(Box(1)->text(), QStringLiteral("0"));
    Box(1)->setText(QStringLiteral("2000"));
    Verlassen(1);
    EXPECT_EQ(Box(1)->text(), QStringLiteral("1600"));
    Box(3)->setText(QStringLiteral("1"));
    Verlassen(3);
    EXPECT_EQ(Box(3)->text(), QStringLiteral("3"));
    Box(3)->setText(QStringLiteral("1"));
    Box(1)->setText(QStringLiteral("-50"));
    dialog.Protokoll().Ok();
    EXPECT_EQ(G.Rahmenliste[3].X, 0);
    EXPECT_EQ(G.Rahmenliste[3].Breite, 10);

    dialog.Oeffnen();
    Box(3)->setText(QStringLiteral("3000"));
    dialog.Protokoll().Ok();
    EXPECT_EQ(G.Rahmenliste[3].X, 0);
    EXPECT_EQ(G.Rahmenliste[3].Breite, 2100);
}

TEST_F(Positionsdialog, AbbruchLaesstDenRahmen) {
    const ClassRahmen vorher = G.Rahmenliste[3];
    dialog.Oeffnen();
    Box(1)->setText(QStringLiteral("700"));
    dialog.Check2->setChecked(true);
    Dialogtest::Klicken(dialog.Command2);
    EXPECT_EQ(G.Rahmenliste[3], vorher);
    dialog.Oeffnen();
    EXPECT_EQ(Box(1)->text(), QStringLiteral("50"));
    EXPECT_FALSE(dialog.Check2->isChecked());
}

TEST_F(Positionsdialog, FolgtDemAktuellenRahmen) {
    G.Rahmenliste[4].X = 900;
    dialog.Oeffnen();
    Box(2)->setText(QStringLiteral("333"));
    // Another frame picked on the canvas (the main window's activation has cleared the lock).
    G.Zeichensperre = 0;
    G.AktRahmen = 4;
    Auswahlmelder::Instanz().Melden();
    EXPECT_EQ(Box(1)->text(), QStringLiteral("900"));
    EXPECT_EQ(G.Zeichensperre, 0); // the main window works on without the lock
    Box(2)->setText(QStringLiteral("333"));
    dialog.Protokoll().Ok();
    EXPECT_EQ(G.Rahmenliste[4].Y, 333);
    EXPECT_EQ(G.Rahmenliste[3].Y, 120.2);
    // A closed dialog does not follow.
    G.AktRahmen = 3;
    Auswahlmelder::Instanz().Melden();
    EXPECT_EQ(Box(1)->text(), QStringLiteral("900"));
}

// Each opening puts the keyboard in "X-Position", also after the dialog was closed with a click on
// "Ok" (which took the keyboard), so that typed values land in their own boxes.
TEST_F(Positionsdialog, JedesOeffnenBeginntImErstenFeld) {
    dialog.Oeffnen();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), Box(1));
    QTest::mouseClick(dialog.Command1, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());

    // Opened again: the box that has the keys while the dialog is active, with its value selected
    // so that the typed one replaces it.
    dialog.Oeffnen();
    EXPECT_EQ(dialog.focusWidget(), Box(1));
    EXPECT_EQ(Box(1)->selectedText(), QStringLiteral("50"));
    dialog.Protokoll().Abbrechen();
}
