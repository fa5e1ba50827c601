/*
 * Drives the line dialog frmlinie through its public widgets and checks what lands in the shared
 * state G. While the dialog is open, G.Arbeitslinie holds its working copy. Protokoll().Ok()
 * writes that copy into the current line element, and cancel leaves the element as it was. Each
 * fixture test starts from reset start values with one line frame just inserted and a fresh
 * dialog, and calls Oeffnen before touching any widget. Colour grids are hit at Zelle points,
 * colour-picker answers are queued on FakeFarbwahl, and the preview is compared with
 * LinieZeichnen's own drawing.
 */
#include "dialogs/frmlinie.h"

#include "Dialogtesthilfe.h"
#include "dialogs/Dialogfarben.h"
#include "dialogs/Farbraster.h"
#include "dialogs/Farbsteuerung.h"
#include "dialogs/Liniendialogregeln.h"
#include "dialogs/Schattenseite.h"
#include "dialogs/Vorschaubild.h"
#include "mainwindow/Hauptfensterhost.h"
#include "mainwindow/Rahmenbefehle.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/ModLinie.h"
#include "support/FakeFarbwahl.h"
#include "support/Fakes.h"

#include <QAccessible>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Maps a row and column of a colour grid to a pixel point, x from c and y from r, with integer
// division truncating: Zelle(0, 1) is (367/15, 120/15) = (24, 8), and Zelle(2, 3) is (861/15,
// 610/15) = (57, 40).
QPoint Zelle(int r, int c) {
    return QPoint(int((c * 247 + 120) / 15), int((r * 245 + 120) / 15));
}

// The fixture sets fresh start values, inserts one line frame and makes it visible.
// Bearbeitungsmodus 0 makes a cancel treat the frame as an existing one. The dialog is built only
// after this state is in place.
class Liniendialog : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        // A shape placed on the canvas a moment ago.
        neu = RahmenEinfuegen(Elementart::Linie);
        G.Rahmenliste[size_t(neu)].Sichtbar = -1;
        G.Bearbeitungsmodus = 0;
        dialog = std::make_unique<frmlinie>();
    }
    // Looked up through G.AktLinie on each call, so it names whatever element is current at that
    // moment, as a reference into G.Linienliste.
    ClassLinie& Element() { return G.Linienliste[size_t(G.AktLinie)]; }

    // Declared before dialog, so reverse destruction order destroys the dialog first while the
    // environment and the fake colour picker still exist.
    Programmumgebung u;
    // Tests push the colour the picker is to return onto antworten before clicking a Mehr button.
    FakeFarbwahl farbwahl;
    int neu = 0;
    std::unique_ptr<frmlinie> dialog;
};

} // namespace

// LiniendialogNormalisieren turns fill 1 into -1 and ColorCircle 5 into 2. An angle of 400 becomes
// 0, while -45 wraps to 315. Staerke, Form and ShadowDeep pass through unchanged.
TEST(Liniendialogregeln, NormalisierungBeimOeffnen) {
    ClassLinie e;
    e.Staerke = 1;
    e.Form = 0;
    e.Fuellung = 1;
    e.ColorCircle = 5;
    e.ShadowAngle = 400;
    e.ShadowDeep = -3;
    ClassLinie a = LiniendialogNormalisieren(e);
    EXPECT_EQ(a.Staerke, 1);
    EXPECT_EQ(a.Form, 0);
    EXPECT_EQ(a.Fuellung, -1);
    EXPECT_EQ(a.ColorCircle, 2);
    EXPECT_EQ(a.ShadowAngle, 0);
    EXPECT_EQ(a.ShadowDeep, -3); // a length, kept as read
    e.ShadowAngle = -45;
    e.Staerke = 80;
    e.Form = 19;
    a = LiniendialogNormalisieren(e);
    EXPECT_EQ(a.ShadowAngle, 315);
    EXPECT_EQ(a.Staerke, 80);
    // Shapes 1 to 18 map to their own picture; 0, 19 and -1 lie outside that range and map to
    // picture 0.
    for (auto [form, bild] : {std::pair{0, 0}, {1, 1}, {18, 18}, {19, 0}, {-1, 0}})
        EXPECT_EQ(Formbild(form), bild) << form;
}

// Forms 0 and 19 match none of the 18 buttons, so no button is highlighted, and OK keeps both the
// form and Staerke 1 as they were.
TEST_F(Liniendialog, NeuesElementMitStaerkeEinsUndFormAusserhalb) {
    ASSERT_EQ(Element().Staerke, 1);
    for (int16_t form : {int16_t(0), int16_t(19)}) {
        Element().Form = form;
        dialog->Oeffnen(2);
        EXPECT_EQ(G.Arbeitslinie.Staerke, 1);
        for (int i = 1; i <= 18; ++i)
            EXPECT_EQ(dialog->Linienform[size_t(i)]->property("BackColor").toInt(), 0xFFFFFF) << i;
        dialog->Protokoll().Ok();
        EXPECT_EQ(Element().Staerke, 1);
        EXPECT_EQ(Element().Form, form);
    }
    // Only moving the slider changes Staerke: the slider shows 50, and 50 is stored.
    dialog->Oeffnen(0);
    dialog->SliderHeight->setValue(50);
    dialog->Protokoll().Ok();
    EXPECT_EQ(Element().Staerke, 50);
}

// A shape's shadow depth is a length in tenths of a millimetre: a depth beyond the slider's range
// comes back unchanged when the user leaves it alone, also after picking a shadow colour.
TEST_F(Liniendialog, SchattentiefeAusserhalbDesReglersBleibt) {
    // ShadowDeep is set on the element before each Oeffnen, so every round starts from the tested
    // depth rather than from what the last OK stored.
    for (int16_t tiefe : {int16_t(150), int16_t(-3), int16_t(100), int16_t(7)}) {
        SCOPED_TRACE(tiefe);
        Element().ShadowDeep = tiefe;
        dialog->Oeffnen(1);
        dialog->Protokoll().Ok();
        EXPECT_EQ(Element().ShadowDeep, tiefe);
        dialog->Oeffnen(1);
        // Zelle(0, 1) = (24, 8) in shadow grid 2 is a colour pick, which must leave the depth
        // alone.
        Dialogtest::Loslassen(dialog->Schatten->ImageFarbe[2], Zelle(0, 1));
        dialog->Protokoll().Ok();
        EXPECT_EQ(Element().ShadowDeep, tiefe == 0 ? 10 : tiefe);
    }
    // Moving the slider stores what it shows.
    Element().ShadowDeep = 150;
    dialog->Oeffnen(1);
    dialog->Schatten->SliderSchatten->setValue(60);
    dialog->Protokoll().Ok();
    EXPECT_EQ(Element().ShadowDeep, 60);
}

// The dialog's accessible items with `rolle`, found by walking its tree as a screen reader does.
static void Sammeln(QAccessibleInterface* i, QAccessible::Role rolle,
                    std::vector<QAccessibleInterface*>& gefunden) {
    // Walks depth-first, parent before children, so the found items keep the tree's order; the
    // null check ends branches that have no interface.
    if (!i) return;
    if (i->role() == rolle) gefunden.push_back(i);
    for (int k = 0; k < i->childCount(); ++k)
        Sammeln(i->child(k), rolle, gefunden);
}

// The 18 shapes reach a screen reader as options with their names; pressing one chooses it as a
// click does, and the chosen one reports itself checked.
TEST_F(Liniendialog, FormenSindFuerDenBildschirmleserOptionen) {
    dialog->Oeffnen(2);
    std::vector<QAccessibleInterface*> optionen;
    Sammeln(QAccessible::queryAccessibleInterface(dialog.get()), QAccessible::RadioButton, optionen);
    std::vector<QAccessibleInterface*> formen;
    // The objectName prefix drops the dialog's other radio buttons and leaves the shape buttons in
    // tree order, which the loop below expects to be Linienform 1 to 18.
    for (QAccessibleInterface* o : optionen)
        if (o->object() && o->object()->objectName().startsWith("Linienform_")) formen.push_back(o);
    ASSERT_EQ(formen.size(), 18u);
    for (int i = 1; i <= 18; ++i) {
        QAccessibleInterface* f = formen[size_t(i - 1)];
        EXPECT_EQ(f->object(), dialog->Linienform[size_t(i)]);
        EXPECT_EQ(f->text(QAccessible::Name), Formname(i)) << i;
        EXPECT_TRUE(f->state().focusable) << i;
        EXPECT_TRUE(f->state().checkable) << i;
        ASSERT_NE(f->actionInterface(), nullptr) << i;
    }
    // formen is 0-based, so index 4 is shape 5. The press must set the working form and move both
    // the checked state and the highlight colour to that one button.
    formen[4]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(G.Arbeitslinie.Form, 5);
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(formen[size_t(i - 1)]->state().checked, i == 5) << i;
    EXPECT_EQ(dialog->Linienform[5]->property("BackColor").toInt(), int32_t(G.FarbeMarkiert));
}

TEST_F(Liniendialog, FormFuellungUndFarben) {
    dialog->Oeffnen(2);
    // The highlight moves with the click: shape 16 goes back to white once shape 17 is clicked.
    Dialogtest::Klicken(dialog->Linienform[16]);
    EXPECT_EQ(G.Arbeitslinie.Form, 16);
    EXPECT_EQ(dialog->Linienform[16]->property("BackColor").toInt(), int32_t(G.FarbeMarkiert));
    Dialogtest::Klicken(dialog->Linienform[17]);
    EXPECT_EQ(dialog->Linienform[16]->property("BackColor").toInt(), 0xFFFFFF);
    // The icon is drawn on the highlighted background.
    const QImage symbol = dialog->Linienform[17]->Bild();
    bool schwarz = false;
    // Scans every pixel for pure black; the || stops reading pixels once one is found.
    for (int y = 0; y < symbol.height(); ++y)
        for (int x = 0; x < symbol.width(); ++x)
            schwarz = schwarz || symbol.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_TRUE(schwarz);

    dialog->TabStripLinie->setCurrentIndex(0);
    Farbsteuerung* f = dialog->Farben;
    dialog->CheckFuellen->setChecked(true);
    EXPECT_EQ(G.Arbeitslinie.Fuellung, -1);
    // The grid leaves the gradient alone; its "Mehr..." switches it on.
    Dialogtest::Loslassen(f->ImageFarbe[1], Zelle(2, 3));
    EXPECT_EQ(G.Arbeitslinie.Color2, FarbeBilden(255, 128, 0));
    EXPECT_TRUE(f->OptVerlauf[1]->isChecked());
    EXPECT_EQ(G.Arbeitslinie.ColorCircle, 0);
    // Queued before the click because ComMehr2 asks the fake picker. The answer becomes Color2 and
    // sets ColorCircle to 1.
    farbwahl.antworten.push_back(FarbeBilden(0, 0, 255));
    Dialogtest::Klicken(f->ComMehr2);
    EXPECT_EQ(G.Arbeitslinie.Color2, FarbeBilden(0, 0, 255));
    EXPECT_EQ(G.Arbeitslinie.ColorCircle, 1);

    Schattenseite* s = dialog->Schatten;
    Dialogtest::Loslassen(s->ImageFarbe[2], Zelle(0, 1));
    EXPECT_EQ(G.Arbeitslinie.ShadowDeep, 10);
    EXPECT_EQ(G.Arbeitslinie.ShadowColor1, FarbeBilden(64, 64, 64));
    // The precondition makes the switch to ShadowType 2 by CommandMehr2 observable; that type's
    // button then carries the highlight.
    ASSERT_NE(G.Arbeitslinie.ShadowType, 2);
    farbwahl.antworten.push_back(FarbeBilden(7, 7, 7));
    Dialogtest::Klicken(s->CommandMehr2);
    EXPECT_EQ(G.Arbeitslinie.ShadowType, 2);
    EXPECT_EQ(Hintergrundfarbe(s->PicSchattTyp[2]), int32_t(G.FarbeMarkiert));

    dialog->Protokoll().Ok();
    // OK copies the whole working copy into the element, not just the touched fields.
    EXPECT_EQ(Element(), G.Arbeitslinie);
    EXPECT_EQ(Element().Form, 17);
}

TEST_F(Liniendialog, AbbruchNachDemEinfuegenEntferntDenRahmen) {
    // The main window removes the frame.
    Hauptfensterhost::Anmelden();
    const double rahmen = G.AnzahlRahmen, linien = G.AnzahlLinie;
    // On an existing shape cancel changes nothing.
    const ClassLinie vorher = Element();
    // With Bearbeitungsmodus 0, cancelling (Command1) after moving the slider leaves both the
    // element and the frame count unchanged.
    dialog->Oeffnen(0);
    dialog->SliderHeight->setValue(30);
    Dialogtest::Klicken(dialog->Command1);
    EXPECT_EQ(Element(), vorher);
    EXPECT_EQ(G.AnzahlRahmen, rahmen);

    // Mode 2 marks a frame inserted for this dialog. Cancel then removes one frame and one line,
    // resets the mode to 0 and hides the dialog.
    G.Bearbeitungsmodus = 2;
    dialog->Oeffnen(0);
    Dialogtest::Klicken(dialog->Command1);
    EXPECT_EQ(G.AnzahlRahmen, rahmen - 1);
    EXPECT_EQ(G.AnzahlLinie, linien - 1);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_FALSE(dialog->isVisible());
    // Sets the window host back to none before the test ends.
    Fensterhost::Setzen(nullptr);
}

TEST_F(Liniendialog, VorschauZeigtWasDerZeichnerZeichnet) {
    ClassLinie& e = Element();
    e.Form = 17;
    e.Staerke = 6;
    e.Fuellung = -1;
    e.Color1 = FarbeBilden(255, 0, 0);
    e.Color2 = FarbeBilden(255, 255, 0);
    e.ColorCircle = 2;
    e.ShadowDeep = 40;
    e.ShadowType = 2;
    G.Zoomfaktor = 1.5; // left by a page pass
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tab);
        dialog->Oeffnen(tab);
        Vorschaubild* bild = dialog->PicMusterLinie[size_t(tab + 1)];
        Rasterflaeche selbst(bild->Bild().size());
        // The reference drawing runs at zoom 1 with Vorschaumodus -1 and then restores the zoom.
        // Every tab therefore opens with the leftover 1.5, and the dialog's preview must not
        // depend on it.
        const double zoom = G.Zoomfaktor;
        G.Vorschaumodus = -1;
        G.Zoomfaktor = 1;
        LinieZeichnen(selbst, G.Arbeitslinie, G.Arbeitsrahmen);
        G.Zoomfaktor = zoom;
        EXPECT_EQ(bild->Bild(), selbst.Bild());
        // The margin stays white, the shape is there.
        EXPECT_EQ(selbst.Bild().pixelColor(2, 2), QColor(Qt::white));
        EXPECT_NE(selbst.Bild().pixelColor(selbst.Bild().width() / 2, selbst.Bild().height() / 2),
                  QColor(Qt::white));
        // Cancels after each tab so the element keeps the values set above for the next round.
        dialog->Protokoll().Abbrechen();
    }
}
