#include "dialogs/Eigenschaftsdialoge.h"

#include "../mainwindow/FensterTestHilfe.h"
#include "dialogs/Dialogoeffner.h"
#include "dialogs/frmPosition.h"
#include "dialogs/frmSchrift.h"
#include "dialogs/frmlinie.h"
#include "mainwindow/Rahmenbefehle.h"
#include "model/modinit.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class Eigenschaftsfenster : public ::testing::Test {
protected:
    void SetUp() override {
        EditionStarten(QStringLiteral("DU Vodududez"));
        fu = std::make_unique<Fensterumgebung>(u);
        w = fu->fenster;
        w->Zeigen();
        QCoreApplication::processEvents();
    }
    void TearDown() override { fu.reset(); }
    template <class D> D* Dialog(const char* name) { return w->findChild<D*>(QLatin1String(name)); }

    Programmumgebung u;
    std::unique_ptr<Fensterumgebung> fu;
    Testfenster* w = nullptr;
};

} // namespace

TEST_F(Eigenschaftsfenster, DieFensterbefehleOeffnenDieDialoge) {
    for (Dialogart art : {Dialogart::Schrift, Dialogart::Linie, Dialogart::Position})
        EXPECT_TRUE(Dialogoeffner::Vorhanden(art));

    // Properties of a text frame: the text dialog, the main window disabled until OK.
    G.AktRahmen = 2;
    G.AktSchrift = 2;
    EigenschaftenZeigen();
    auto* schrift = Dialog<frmSchrift>("frmSchrift");
    ASSERT_NE(schrift, nullptr);
    EXPECT_TRUE(schrift->isVisible());
    EXPECT_FALSE(w->isEnabled());
    schrift->Protokoll().Ok();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(G.Fokussperre);
    EXPECT_EQ(G.Zeichensperre, 0);

    // "Positionieren" of the Objekte menu: modeless, the window stays usable.
    w->Menuepunkt(QStringLiteral("mnuRahmenPositionieren"))->trigger();
    auto* position = Dialog<frmPosition>("frmPosition");
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(position->isVisible());
    EXPECT_TRUE(w->isEnabled());
    // Another frame becomes current on the canvas: the boxes follow it.
    ClassRahmen& r = G.Rahmenliste[7];
    r.X = 1234;
    r.Y = 2600;
    r.Breite = 300;
    r.Hoehe = 200;
    r.Sichtbar = -1;
    w->RahmenAuswaehlen(float(1300 * G.Zoom / 100 * 5.67), float(2700 * G.Zoom / 100 * 5.67));
    ASSERT_EQ(G.AktRahmen, 7);
    EXPECT_EQ(position->Text[1]->text(), QStringLiteral("1234"));
    EXPECT_EQ(position->Text[2]->text(), QStringLiteral("2600"));
    position->Protokoll().Abbrechen();
}

TEST_F(Eigenschaftsfenster, AbbruchNachDemPlatzierenEntferntDieNeueForm) {
    const double rahmen = G.AnzahlRahmen;
    RahmenEinfuegen(Elementart::Linie);
    // As the canvas leaves it once the new frame is drawn.
    G.Rahmenliste[size_t(G.AktRahmen)].Sichtbar = -1;
    G.Bearbeitungsmodus = 2;
    EigenschaftenZeigen();
    auto* linie = Dialog<frmlinie>("frmlinie");
    ASSERT_NE(linie, nullptr);
    ASSERT_TRUE(linie->isVisible());
    linie->Command1->click();
    EXPECT_EQ(G.AnzahlRahmen, rahmen);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(u.fragebox.fragen.empty()); // no question
}

TEST_F(Eigenschaftsfenster, ZurueckZumKalenderdesign) {
    int kalenderdesign = 0;
    Dialogoeffner::Setzen(Dialogart::Kalenderdesign, [&](int) { ++kalenderdesign; });
    G.AktRahmen = 1;
    G.AktSchrift = 1;
    G.AusZedazoridesign = true;
    Dialogoeffner::Oeffnen(Dialogart::Schrift, 2);
    auto* schrift = Dialog<frmSchrift>("frmSchrift");
    ASSERT_NE(schrift, nullptr);
    schrift->CommandAbbruch->click();
    EXPECT_EQ(kalenderdesign, 1);
    EXPECT_FALSE(G.AusZedazoridesign);
    // The main window stays disabled under the calendar design dialog.
    EXPECT_FALSE(w->isEnabled());
    Dialogoeffner::Setzen(Dialogart::Kalenderdesign, {});
}

TEST_F(Eigenschaftsfenster, JedesBedienelementTraegtSeinenNamen) {
    G.AktRahmen = 2;
    G.AktSchrift = 2;
    EigenschaftenZeigen();
    Dialog<frmSchrift>("frmSchrift")->Protokoll().Abbrechen();
    Dialogoeffner::Oeffnen(Dialogart::Linie);
    Dialog<frmlinie>("frmlinie")->Protokoll().Abbrechen();
    Dialogoeffner::Oeffnen(Dialogart::Position);
    Dialog<frmPosition>("frmPosition")->Protokoll().Abbrechen();
    for (const char* name : {"frmSchrift", "frmlinie", "frmPosition"}) {
        int geprueft = 0;
        QWidget* d = Dialog<QWidget>(name);
        ASSERT_NE(d, nullptr) << name;
        for (QWidget* c : d->findChildren<QWidget*>()) {
            const bool bedienbar = c->focusPolicy() != Qt::NoFocus || c->inherits("Farbraster");
            // Tab bars, scroll bars and the combo boxes' inner parts are named through their owner.
            if (!bedienbar || c->inherits("QTabBar") || c->inherits("QAbstractItemView") ||
                c->inherits("QScrollBar") || c->parentWidget()->inherits("QComboBox") ||
                c->inherits("QTabWidget") || c->metaObject() == &QWidget::staticMetaObject)
                continue;
            ++geprueft;
            EXPECT_FALSE(c->accessibleName().isEmpty())
                << name << " " << c->metaObject()->className() << " " << c->objectName().toStdString();
        }
        EXPECT_GE(geprueft, 8) << name;
    }
}
