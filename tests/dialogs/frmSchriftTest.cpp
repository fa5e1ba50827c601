#include "dialogs/frmSchrift.h"

#include "Dialogtesthilfe.h"
#include "dialogs/Dialogfarben.h"
#include "dialogs/Farbraster.h"
#include "dialogs/Farbsteuerung.h"
#include "dialogs/Schattenseite.h"
#include "dialogs/Vorschaubild.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/modFonts.h"
#include "render/modSchrift.h"
#include "support/FakeFarbwahl.h"
#include "support/Fakes.h"
#include "support/Kommagroessen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A cell's centre in grid pixels: row r, column c.
QPoint Zelle(int r, int c) {
    return QPoint(int((c * 247 + 120) / 15), int((r * 245 + 120) / 15));
}

class Textdialog : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        SchriftenAufzaehlen();
        // A text frame placed by the user: frame 32 with element 31, beyond the 31 template frames.
        G.Schriftliste.resize(32);
        SchriftNeu(31);
        G.AnzahlSchrift = 31;
        RahmenNeu(32, QStringLiteral("Schrift"), 31);
        vorherLoeschen = Eigenschaftsprotokoll::NeuenRahmenLoeschen();
        Eigenschaftsprotokoll::NeuenRahmenLoeschen() = [this] { ++geloescht; };
        dialog = std::make_unique<frmSchrift>();
    }
    void TearDown() override { Eigenschaftsprotokoll::NeuenRahmenLoeschen() = vorherLoeschen; }

    ClassSchrift& Element(int i) { return G.Schriftliste[size_t(i)]; }
    void Oeffnen(int rahmen, int element, int tab = 0) {
        G.AktRahmen = rahmen;
        G.AktSchrift = element;
        dialog->Oeffnen(tab);
    }

    Programmumgebung u;
    FakeFarbwahl farbwahl;
    int geloescht = 0;
    std::function<void()> vorherLoeschen;
    std::unique_ptr<frmSchrift> dialog;
};

} // namespace

TEST_F(Textdialog, ZeigtDasElementUndSpeichertMitOk) {
    ClassSchrift& e = Element(31);
    e.Textstring = QStringLiteral("Erika\r\nMustermann");
    e.fontname = QStringLiteral("DejaVu Sans");
    e.FontSize = Wert(QStringLiteral("14"));
    e.Bold = -1;
    e.Italic = -1;
    Oeffnen(32, 31);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Einstellen der Schrift"));
    EXPECT_EQ(G.Arbeitsschrift.Textstring, QStringLiteral("Muster"));
    EXPECT_FALSE(dialog->Schrifttext->isHidden());
    EXPECT_EQ(dialog->Schrifttext->toPlainText(), QStringLiteral("Erika\nMustermann"));
    EXPECT_EQ(dialog->Combo1->currentText(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(dialog->Combo3->currentText(), QStringLiteral("14"));
    EXPECT_EQ(dialog->Combo2->currentText(), QStringLiteral("Kursiv Fett"));

    dialog->Schrifttext->setPlainText(QStringLiteral("Max\nMuster"));
    dialog->Combo3->setCurrentIndex(dialog->Combo3->findText(QStringLiteral("72")));
    dialog->Combo2->setCurrentIndex(1); // "Fett"
    dialog->Check3->setChecked(true);
    // The element changes only with OK.
    EXPECT_EQ(e.Underline, 0);
    Dialogtest::Klicken(dialog->CommandOk);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(e.Textstring, QStringLiteral("Max\r\nMuster"));
    EXPECT_EQ(e.FontSize.AlsZahl().Wert, 72);
    EXPECT_EQ(e.Bold, -1);
    EXPECT_EQ(e.Italic, 0);
    EXPECT_EQ(e.Underline, -1);
    EXPECT_EQ(e.fontname, QStringLiteral("DejaVu Sans"));
}

TEST_F(Textdialog, GetippteWerteUndReglerFolgenEinander) {
    Oeffnen(32, 31, 3);
    EXPECT_EQ(dialog->TabStripSchrift->currentIndex(), 3);
    // A number the box cannot hold stays as typed and changes nothing (OK refuses it).
    dialog->MaskEdBoxAngle->setText(QStringLiteral("400"));
    EXPECT_EQ(dialog->MaskEdBoxAngle->text(), QStringLiteral("400"));
    EXPECT_EQ(G.Arbeitsschrift.Angle, 0);
    dialog->MaskEdBoxAngle->setText(QStringLiteral("45"));
    EXPECT_EQ(dialog->SliderAngle->value(), 45);
    dialog->SliderAngle->setValue(90); // keyboard or mouse
    EXPECT_EQ(dialog->MaskEdBoxAngle->text(), QStringLiteral("90"));
    EXPECT_EQ(G.Arbeitsschrift.Angle, 90);

    dialog->MaskEdBoxSpace->setText(QStringLiteral("15"));
    EXPECT_EQ(dialog->SliderSpace->value(), 15);
    dialog->MaskEdBoxSpace->setText(QStringLiteral("20"));
    EXPECT_EQ(dialog->MaskEdBoxSpace->text(), QStringLiteral("20"));
    EXPECT_EQ(dialog->SliderSpace->value(), 15);
    dialog->MaskEdBoxSpace->setText(QStringLiteral("-5"));
    EXPECT_EQ(G.Arbeitsschrift.CharSpace, -5);
    dialog->MaskEdBoxSpace->setText(QStringLiteral("-9"));
    EXPECT_EQ(dialog->MaskEdBoxSpace->text(), QStringLiteral("-9"));
    EXPECT_EQ(G.Arbeitsschrift.CharSpace, -5);
    dialog->SliderSpace->setValue(3);
    EXPECT_EQ(dialog->MaskEdBoxSpace->text(), QStringLiteral("3"));
    EXPECT_EQ(G.Arbeitsschrift.CharSpace, 3);

    Schattenseite* s = dialog->Schatten;
    // A full turn points where 0 does.
    s->TextSchattRich->setText(QStringLiteral("360"));
    EXPECT_EQ(s->TextSchattRich->text(), QStringLiteral("360"));
    EXPECT_EQ(G.Arbeitsschrift.ShadowAngle, 0);
    EXPECT_EQ(Hintergrundfarbe(s->PicSchattRich[3]), int32_t(G.FarbeMarkiert));
    s->TextSchattRich->setText(QStringLiteral("100"));
    EXPECT_EQ(Hintergrundfarbe(s->PicSchattRich[1]), int32_t(G.FarbeMarkiert));
    EXPECT_EQ(Hintergrundfarbe(s->PicSchattRich[3]), int32_t(G.FarbeNormal));
    Dialogtest::Klicken(s->PicSchattRich[6]);
    EXPECT_EQ(s->TextSchattRich->text(), QStringLiteral("225"));
    EXPECT_EQ(G.Arbeitsschrift.ShadowAngle, 225);

    // Below 4 points the size box refuses the size on OK, and the dialog stays with it.
    const double groesse = G.Arbeitsschrift.FontSize.AlsZahl().Wert;
    dialog->Combo3->setEditText(QStringLiteral("2"));
    EXPECT_EQ(G.Arbeitsschrift.FontSize.AlsZahl().Wert, groesse);
    Dialogtest::Klicken(dialog->CommandOk);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text,
              QString::fromUtf8("„2“ ist zu klein. Bei „Schriftgröße in Punkten“ sind Zahlen von 4 bis 3400 "
                                "möglich."));
    EXPECT_EQ(dialog->Combo3->currentText(), QStringLiteral("2"));
    dialog->Combo3->setEditText(QStringLiteral("4"));
    dialog->Combo2->setEditText(QStringLiteral("Kursiv Fett"));
    dialog->OptAus[1]->setChecked(true);
    Dialogtest::Klicken(dialog->CommandOk);
    // Turned by 90 degrees the alignment stays.
    EXPECT_EQ(Element(31).Angle, 90);
    EXPECT_EQ(Element(31).AusrichtungH, 0);
    EXPECT_EQ(Element(31).FontSize.AlsZahl().Wert, 4);
    EXPECT_EQ(Element(31).Bold, -1);
    EXPECT_EQ(Element(31).Italic, -1);

    // Reopened, the style box shows "Kursiv Fett" again; at 45 degrees OK centres the text.
    Oeffnen(32, 31, 3);
    EXPECT_EQ(dialog->Combo2->currentIndex(), 3);
    dialog->MaskEdBoxAngle->setText(QStringLiteral("45"));
    dialog->OptAus[1]->setChecked(true);
    dialog->OptAus[6]->setChecked(true);
    dialog->Protokoll().Ok();
    EXPECT_EQ(Element(31).AusrichtungH, 1);
    EXPECT_EQ(Element(31).AusrichtungV, 1);
}

// A size typed key by key is the size taken, left with Enter or with Tab: the box completes
// nothing ("7" is not "70" because the list holds 70).
TEST_F(Textdialog, GetippteGroesseWirdNichtErgaenzt) {
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Tab}) {
        for (const char* text : {"7", "1", "6"}) {
            SCOPED_TRACE(std::string(text) + (taste == Qt::Key_Tab ? " Tab" : " Enter"));
            Element(31).FontSize = Wert(QStringLiteral("14"));
            Oeffnen(32, 31);
            QLineEdit* feld = dialog->Combo3->lineEdit();
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, QString::fromLatin1(text));
            EXPECT_EQ(feld->text(), QString::fromLatin1(text));
            QTest::keyClick(feld, taste);
            EXPECT_EQ(dialog->Combo3->currentText(), QString::fromLatin1(text));
            // A size below 4 points is refused, with the dialog left open as typed.
            const double zahl = QString::fromLatin1(text).toDouble();
            const double erwartet = zahl >= 4 ? zahl : 14;
            EXPECT_EQ(G.Arbeitsschrift.FontSize.AlsZahl().Wert, erwartet);
            if (dialog->isVisible()) dialog->Protokoll().Ok();
            EXPECT_EQ(dialog->isVisible(), zahl < 4);
            if (dialog->isVisible()) dialog->Protokoll().Abbrechen();
            EXPECT_EQ(Element(31).FontSize.AlsZahl().Wert, erwartet);
        }
    }
}

// A German decimal comma typed into the size box is the size taken, under either number format;
// the dialog shows a size with a fraction with the German comma.
TEST_F(Textdialog, GroesseMitDeutschemKomma) {
    for (const Kommagroesse& f : Kommagroessen()) {
        SCOPED_TRACE(f.eingabe);
        ZahlenformatSetzen(f.format);
        Element(31).FontSize = Wert(QStringLiteral("14"));
        Oeffnen(32, 31);
        QLineEdit* feld = dialog->Combo3->lineEdit();
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromLatin1(f.eingabe));
        QTest::keyClick(feld, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(G.Arbeitsschrift.FontSize.Zahl(), f.gespeichert);
        if (dialog->isVisible()) dialog->Protokoll().Ok();
        EXPECT_DOUBLE_EQ(Element(31).FontSize.Zahl(), f.gespeichert);
        Oeffnen(32, 31);
        EXPECT_EQ(dialog->Combo3->currentText(), QString::fromLatin1(f.angezeigt));
        dialog->Protokoll().Abbrechen();
    }
    ZahlenformatSetzen(Zahlenformat::Komma());
    Element(31).FontSize = Wert(7.5);
    Oeffnen(32, 31);
    EXPECT_EQ(dialog->Combo3->currentText(), "7,5");
    dialog->Protokoll().Abbrechen();
    ZahlenformatSetzen(Zahlenformat::Punkt());
}

TEST_F(Textdialog, VorlagenrahmenOhneTextfeld) {
    Element(5).Textstring = QStringLiteral("Firma");
    Oeffnen(5, 5);
    EXPECT_TRUE(dialog->Schrifttext->isHidden());
    EXPECT_TRUE(dialog->Label13->isHidden());
    dialog->Protokoll().Ok();
    EXPECT_EQ(Element(5).Textstring, QStringLiteral("Firma"));
}

// Tab in "Textanzeige" moves on to the next control as in every other field; no tab is typed.
TEST_F(Textdialog, TabImTextfeldGehtZumNaechstenFeld) {
    Element(31).Textstring = QStringLiteral("Muster");
    Oeffnen(32, 31);
    dialog->activateWindow();
    dialog->Schrifttext->setFocus();
    QCoreApplication::processEvents();
    Dialogtest::Taste(dialog->Schrifttext, Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(dialog->Schrifttext->toPlainText(), QStringLiteral("Muster"));
    if (QApplication::focusWidget()) {
        EXPECT_NE(QApplication::focusWidget(), dialog->Schrifttext);
    }
    dialog->Protokoll().Ok();
    EXPECT_EQ(Element(31).Textstring, QStringLiteral("Muster"));
}

TEST_F(Textdialog, OkMachtJedenRahmenDesElementsSichtbarOderUnsichtbar) {
    RahmenNeu(33, QStringLiteral("Schrift"), 31);
    G.Rahmenliste[33].Objektnummer = Wert(QStringLiteral("31")); // as a document load leaves it
    RahmenNeu(34, QStringLiteral("Schrift"), 30);
    Oeffnen(32, 31);
    dialog->Check1->setChecked(false);
    dialog->Protokoll().Ok();
    EXPECT_EQ(Element(31).Sichtbar, 0);
    EXPECT_EQ(G.Rahmenliste[32].Sichtbar, 0);
    EXPECT_EQ(G.Rahmenliste[33].Sichtbar, 0);
    EXPECT_EQ(G.Rahmenliste[34].Sichtbar, -1);
    Oeffnen(33, 31);
    dialog->Check1->setChecked(true);
    dialog->Protokoll().Ok();
    EXPECT_EQ(G.Rahmenliste[32].Sichtbar, -1);
    EXPECT_EQ(G.Rahmenliste[33].Sichtbar, -1);
}

TEST_F(Textdialog, AbbruchAendertNichtsUndVerwirftNurDenNeuenRahmen) {
    const ClassSchrift vorher = Element(31);
    G.Bearbeitungsmodus = 0;
    Oeffnen(32, 31);
    dialog->MaskEdBoxAngle->setText(QStringLiteral("30"));
    dialog->Schrifttext->setPlainText(QStringLiteral("anders"));
    Dialogtest::Klicken(dialog->CommandAbbruch);
    EXPECT_EQ(Element(31), vorher);
    EXPECT_EQ(geloescht, 0);

    G.Bearbeitungsmodus = 2;
    Oeffnen(32, 31);
    Dialogtest::Klicken(dialog->CommandAbbruch);
    EXPECT_EQ(geloescht, 1);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
}

TEST_F(Textdialog, NichtInstallierteSchriftBleibt) {
    Element(31).fontname = QStringLiteral("Gibt Es Nicht");
    Oeffnen(32, 31);
    EXPECT_EQ(dialog->Combo1->currentText(), QStringLiteral("Gibt Es Nicht"));
    dialog->Protokoll().Ok();
    EXPECT_EQ(Element(31).fontname, QStringLiteral("Gibt Es Nicht"));
    // The extra entry belongs to that opening only.
    Element(31).fontname = QStringLiteral("DejaVu Sans");
    Oeffnen(32, 31);
    EXPECT_EQ(dialog->Combo1->findText(QStringLiteral("Gibt Es Nicht")), -1);
    dialog->Protokoll().Abbrechen();

    // Without any font in the list the element keeps its font too.
    SchriftenlisteLeeren();
    frmSchrift leer;
    Element(31).fontname = QStringLiteral("Liberation Serif");
    G.AktRahmen = 32;
    leer.Oeffnen(0);
    leer.Protokoll().Ok();
    EXPECT_EQ(Element(31).fontname, QStringLiteral("Liberation Serif"));
}

TEST_F(Textdialog, FarbrasterUndMehrKnoepfe) {
    Oeffnen(32, 31, 1);
    Farbsteuerung* f = dialog->Farben;
    ASSERT_TRUE(f->OptVerlauf[1]->isChecked());
    Dialogtest::Loslassen(f->ImageFarbe[0], Zelle(1, 3)); // entry 10, red
    EXPECT_EQ(G.Arbeitsschrift.Color1, FarbeBilden(255, 0, 0));
    EXPECT_EQ(Hintergrundfarbe(f->Shape1), FarbeBilden(255, 0, 0));
    // A gradient colour turns the gradient on.
    Dialogtest::Loslassen(f->ImageFarbe[1], Zelle(2, 3));
    EXPECT_EQ(G.Arbeitsschrift.Color2, FarbeBilden(255, 128, 0));
    EXPECT_TRUE(f->OptVerlauf[2]->isChecked());
    EXPECT_EQ(G.Arbeitsschrift.ColorCircle, 1);

    // "Mehr...": a cancel leaves the colour; a choice sets it; neither reloads the working copy.
    dialog->MaskEdBoxAngle->setText(QStringLiteral("30"));
    Dialogtest::Klicken(f->ComMehr1);
    EXPECT_EQ(G.Arbeitsschrift.Color1, FarbeBilden(255, 0, 0));
    farbwahl.antworten.push_back(FarbeBilden(1, 2, 3));
    Dialogtest::Klicken(f->ComMehr2);
    ASSERT_EQ(farbwahl.aufrufe.size(), 2u);
    EXPECT_EQ(farbwahl.aufrufe[1].vorher, FarbeBilden(255, 128, 0));
    EXPECT_EQ(farbwahl.aufrufe[1].titel, QStringLiteral("Farbe wählen"));
    EXPECT_EQ(G.Arbeitsschrift.Color2, FarbeBilden(1, 2, 3));
    EXPECT_EQ(Hintergrundfarbe(f->Shape2), FarbeBilden(1, 2, 3));
    EXPECT_EQ(G.Arbeitsschrift.Angle, 30);

    // Shadow colours: depth 0 becomes 10, a depth of 30 stays; the second colour blends.
    Schattenseite* s = dialog->Schatten;
    ASSERT_EQ(G.Arbeitsschrift.ShadowDeep, 0);
    Dialogtest::Loslassen(s->ImageFarbe[2], Zelle(0, 2));
    EXPECT_EQ(G.Arbeitsschrift.ShadowDeep, 10);
    EXPECT_EQ(s->SliderSchatten->value(), 10);
    EXPECT_EQ(G.Arbeitsschrift.ShadowColor1, FarbeBilden(128, 128, 128));
    s->SliderSchatten->setValue(30);
    Dialogtest::Loslassen(s->ImageFarbe[3], Zelle(7, 5));
    EXPECT_EQ(G.Arbeitsschrift.ShadowDeep, 30);
    EXPECT_EQ(G.Arbeitsschrift.ShadowType, 2);
    EXPECT_EQ(G.Arbeitsschrift.ShadowColor2, FarbeBilden(255, 192, 255));
    EXPECT_EQ(Hintergrundfarbe(s->PicSchattTyp[2]), int32_t(G.FarbeMarkiert));
    // The text dialog's shadow "Mehr..." sets only the colour.
    Dialogtest::Klicken(s->PicSchattTyp[1]);
    farbwahl.antworten.push_back(FarbeBilden(9, 9, 9));
    Dialogtest::Klicken(s->CommandMehr2);
    EXPECT_EQ(G.Arbeitsschrift.ShadowColor2, FarbeBilden(9, 9, 9));
    EXPECT_EQ(G.Arbeitsschrift.ShadowType, 1);
}

TEST_F(Textdialog, VorschauZeigtWasDerZeichnerZeichnet) {
    ClassSchrift& e = Element(31);
    e.fontname = QStringLiteral("DejaVu Sans");
    e.FontSize = Wert(28);
    e.Color1 = FarbeBilden(255, 0, 0);
    e.Color2 = FarbeBilden(0, 0, 255);
    e.ColorCircle = 1;
    e.ShadowDeep = 20;
    e.ShadowType = 2;
    e.ShadowAngle = 30;
    e.Angle = 15;
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        Oeffnen(32, 31, tab);
        Vorschaubild* bild = dialog->PicMusterSchrift[size_t(tab + 1)];
        ClassSchrift kopie = G.Arbeitsschrift;
        Rasterflaeche selbst(bild->Bild().size());
        G.Vorschaumodus = -1;
        SchriftZeichnen(selbst, kopie, G.Arbeitsrahmen);
        EXPECT_EQ(bild->Bild(), selbst.Bild());
        // Something red was drawn.
        bool rot = false;
        for (int y = 0; y < selbst.Bild().height() && !rot; ++y)
            for (int x = 0; x < selbst.Bild().width() && !rot; ++x)
                rot =
                    selbst.Bild().pixelColor(x, y).red() > 200 && selbst.Bild().pixelColor(x, y).green() < 60;
        EXPECT_TRUE(rot);
        dialog->Protokoll().Abbrechen();
    }
}
