#pragma once
// The page dialog "Seite einrichten": the page setup Seite (paper format, size, margins), the grid
// spacing and export scale on tab 1; the card or label sheet Etikett (size, counts, gaps, sheet
// margins, round labels, the label presets) with the sheet preview on tab 2; the card background
// and decorative design with their preview on tab 3. It edits the working copies Arbeitsseite and
// Arbeitsetikett and follows the property-dialog protocol. It stays loaded for the program run
// and keeps its selected tab, its preset choice and its design pictures between openings.
//
// The edition's captions and hidden controls, which the window hands over (dialogs/Fensterhost.h),
// are applied when it is made.

#include "dialogs/Eigenschaftsprotokoll.h"
#include "model/Tabelle.h"
#include "model/Wert.h"

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <array>

class Farbraster;
class Flaechenanzeige;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QTabWidget;

class frmSeite : public QDialog, public Eigenschaftsseite {
    Q_OBJECT
public:
    explicit frmSeite(QWidget* parent = nullptr);

    Eigenschaftsprotokoll& Protokoll() { return *m_protokoll; }
    // Opens on a tab: 0 "Seitengröße", 1 "Kartengröße", 2 "Kartendesign" (a tab the edition
    // removed opens the first).
    void Oeffnen(int tab);

    // Eigenschaftsseite: activation and OK (a paper a printer cannot take, margins outside it, a
    // grid without spacing and an export picture too large to hold keep the dialog open).
    void Laden() override;
    bool Pruefen() override;
    // Tells the user the reasons and shows the first box to correct; false.
    bool Ablehnen(const QStringList& hinweise, QLineEdit* erster);
    void Speichern() override;

    // Handlers under their legacy names.
    void ComboPapierformat_Click();
    void TextBreite_Change();
    void TextHoehe_Change();
    void TextRand_Change(QLineEdit* box);
    void Blattkasten_Change(int index); // the sheet boxes in preset order (Seitenwerte.h)
    void CheckKreis_Click();
    void ComboKartenformat_Click();
    void optverlauf_Click(int index);
    void HScroll1_Change();
    void Command4_Click();
    void ImageFarbe_MouseUp(int index, int32_t farbe);
    void ComMehr1_Click();
    void ComMehr2_Click();
    void Picture5_Click();
    void PicDesign_Click(int index);
    void Slider1_Change();
    void Slider1_Click();

    // How many times the card background preview has been drawn (what the design slider's click
    // and change differ in).
    int Hintergrundzeichnungen() const { return m_hintergrundzeichnungen; }

    QTabWidget* TabStripSeite;
    std::array<QWidget*, 4> Frame4{}; // the pages of tabs 1 to 3
    // Tab 1
    QComboBox* ComboPapierformat;
    QLineEdit* TextBreite;
    QLineEdit* TextHoehe;
    QLabel* Label13; // "Bildgröße beim Export"
    QLineEdit* TextExport;
    QLabel* Label16;     // "x-fach"
    QGroupBox* Frame1_1; // "Seitenränder"
    QLineEdit* TextOben;
    QLineEdit* TextUnten;
    QLineEdit* TextLinks;
    QLineEdit* TextRechts;
    QLineEdit* Textrasterx;
    QLineEdit* Textrastery;
    // Tab 2
    QComboBox* ComboKartenformat;
    std::array<QLineEdit*, 8> Blattkaesten{}; // Seitelinks, SeiteOben, KartenBreite, ... (preset order)
    QCheckBox* CheckKreis;
    Flaechenanzeige* Picture1;
    // Tab 3
    std::array<QRadioButton*, 6> optverlauf{};
    QPushButton* Command4;
    QScrollBar* HScroll1;
    QLabel* Label5;
    QLabel* Picture2;
    std::array<Farbraster*, 2> ImageFarbe{};
    QLabel* Shape1;
    QLabel* Shape2;
    QPushButton* ComMehr1;
    QPushButton* ComMehr2;
    std::array<Flaechenanzeige*, 14> PicDesign{};
    QSlider* Slider1;
    Flaechenanzeige* Picture5;
    Flaechenanzeige* PicMuster2;
    // Buttons
    QPushButton* Command3;
    QPushButton* Command1;

private:
    QWidget* Seitengroesse();
    QWidget* Kartengroesse();
    QWidget* Kartendesign();
    void Blattvorschau();
    void Hintergrundvorschau();
    void Designbilder();
    void Mustervorschau();
    void Papiergroesse(bool nurFreigeben);

    Eigenschaftsprotokoll* m_protokoll;
    int m_hintergrundzeichnungen = 0;
    // The text of each box when the dialog opened.
    QHash<const QLineEdit*, QString> m_geoeffnet;
    // The presets and the preset chosen as the dialog opened: the sheet boxes write the user's
    // edits into the preset at once, and Abbruch puts them back.
    Tabelle<Wert> m_vorgabenVorher;
    int m_vorgabeVorher = -1;
};
