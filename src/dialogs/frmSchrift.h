#pragma once
// The text element dialog "Einstellen der Schrift": font, size, style, underline, strike-through and
// visibility; colours and gradient; shadow; rotation, character spacing and alignment; the text of
// a frame that is not a template frame. It edits the working copy Arbeitsschrift of element
// AktSchrift and shows it live in the preview of the selected tab, drawn by SchriftZeichnen. OK
// stores it (a freely turned text is centred; every frame of the element takes its visibility),
// Abbruch throws it away. The protocol of opening and closing is Eigenschaftsprotokoll's.

#include "dialogs/Eigenschaftsprotokoll.h"

#include <QDialog>
#include <array>

class Farbsteuerung;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class Schattenseite;
class Vorschaubild;

class frmSchrift : public QDialog, public Eigenschaftsseite {
public:
    explicit frmSchrift(QWidget* parent = nullptr);

    // The opener: selects tab `tab` (0 to 3; any other keeps the selected one), then opens.
    void Oeffnen(int tab);
    Eigenschaftsprotokoll& Protokoll() { return m_protokoll; }

    // Eigenschaftsseite
    void Laden() override;
    bool Pruefen() override;
    void Speichern() override;

    // The preview into the picture of the selected tab.
    void Vorschau();
    // The preview picture of the selected tab.
    Vorschaubild* AktuellesVorschaubild() const;

    QTabWidget* TabStripSchrift;
    std::array<QWidget*, 5> Frame1{};                // pages 1 to 4
    std::array<Vorschaubild*, 5> PicMusterSchrift{}; // 1 to 4
    // Page 1
    QLabel* Label13;
    QPlainTextEdit* Schrifttext;
    QCheckBox* Check1;
    QCheckBox* Check3;
    QCheckBox* Check4;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    // Page 2
    Farbsteuerung* Farben;
    // Page 3
    Schattenseite* Schatten;
    // Page 4
    QLineEdit* MaskEdBoxAngle;
    QSlider* SliderAngle;
    QLineEdit* MaskEdBoxSpace;
    QSlider* SliderSpace;
    std::array<QRadioButton*, 7> OptAus{}; // 1 to 6
    QPushButton* CommandOk;
    QPushButton* CommandAbbruch;

private:
    void Form_Load();
    void Combo1_Click();
    void Combo2_Change();
    void Combo3_Change();
    void MaskEdBoxAngle_Change();
    void SliderAngle_Change();
    void MaskEdBoxSpace_Change();
    void SliderSpace_Change();
    void OptAus_Click(int i);
    QWidget* SeiteMitVorschau(int i, QLayout* inhalt);

    Eigenschaftsprotokoll m_protokoll;
    QString m_zusatzschrift; // an element's font that is not installed, listed for this opening
};
