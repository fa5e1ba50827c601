#pragma once
// The print dialog "Drucken": printer, copies, one card or whole sheets, serial number and start
// label, the address records of a serial print, the calendar's page range and print size, the
// printer calibration and the cut frame and marks. It stays loaded; shown without blocking while
// the main window is disabled, hidden by its buttons or its window's close.
//
// The main window makes it once after the edition is chosen (constructor, then EditionEinrichten)
// and opens it from its print command with Oeffnen().

#include "render/ModDrucken.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmDrucken : public QDialog {
public:
    explicit frmDrucken(QWidget* parent = nullptr);

    // The edition's layout of the controls; once, after the edition flag is set.
    void EditionEinrichten();
    // Disables the main window, shows the dialog without waiting and activates it.
    void Oeffnen();

    // The controls as the print run reads them.
    Druckauftrag Auftrag() const;

    // Asks for the PDF file when the PDF entry is the printer ("" cancels the print; a name
    // without ".pdf" gets it); the save dialog of the file dialog service unless a test sets another.
    std::function<QString(const QString& vorschlag)> PdfDateiFragen;
    // Asks before the print replaces old files (the PDF, and the half-year calendar's "-2" file
    // beside it), naming each; true when there are none or the user agrees.
    bool ErsetzenErlaubt(const QString& datei);

    // Handlers under their legacy names.
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Combo1_Click();
    void CommandEinstellen_Click();
    void Check1_Click();
    void Check2_Click();
    void TextAbgleichx_Change();
    void TextAbgleichy_Change();
    void TextStart_Change();
    void CommandDrucken_Click();
    void CommandAbbruch_Click();
    // Escape acts as "Abbruch".
    void reject() override;

    QGroupBox* Frame1;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* Label8;
    QLineEdit* TextSeriennummer;
    QLabel* Label5;
    QLineEdit* TextStart;
    QLabel* LabelSeitenwahl;
    QLineEdit* TextDruckStart;
    QLabel* Labelbis;
    QLineEdit* TextDruckEnde;
    QLabel* Label9;
    QLineEdit* TextProzent;
    QGroupBox* Frame2;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLabel* Label4;
    QLineEdit* Text2;
    QLabel* Label3;
    QLineEdit* Text3;
    QRadioButton* Option3;
    QLabel* Label2;
    QLineEdit* Text4;
    QRadioButton* Option4;
    QGroupBox* Frame3;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QGroupBox* FrameAbgleich;
    QLabel* Label6;
    QLineEdit* TextAbgleichx;
    QLabel* Label7;
    QLineEdit* TextAbgleichy;
    QPushButton* CommandEinstellen;
    QComboBox* Combo1;
    QPushButton* CommandDrucken;
    QPushButton* CommandAbbruch;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // False, with a message, when the choices cannot print: a start label past the sheet's last, a
    // category that no record has.
    bool Druckbar();

    QGridLayout* m_raster1 = nullptr; // the rows of Frame1
    // The next activation comes back from the dialog's own refusal: the boxes keep what was typed.
    bool m_eingabenBehalten = false;
};
