#pragma once
// The image dialog "Bilder und Grafiken": the picture file of an image element, its corrections and
// its effects, each tab with a preview of the working copy Arbeitsbild through the image loader.
// Made anew for each opening and gone after it (the opener deletes it when it closes).
//
// It follows the property-dialog protocol: Laden fills the working copy and the controls, OK
// (Speichern) stores the working copy into the element, gives the frame the chosen picture's
// proportions, removes a frame whose picture file does not exist and carries the file of a
// data-bound picture into the address record and every data-bound image element.

#include "dialogs/Eigenschaftsprotokoll.h"

#include <QDialog>
#include <QSize>
#include <array>
#include <optional>

class LeadAnzeige;
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeView;

class frmBild : public QDialog, public Eigenschaftsseite {
    Q_OBJECT
public:
    explicit frmBild(QWidget* parent = nullptr);

    Eigenschaftsprotokoll& Protokoll() { return *m_protokoll; }

    // Eigenschaftsseite: activation and OK.
    void Laden() override;
    bool Pruefen() override;
    void Speichern() override;

    // The folder the file list shows, and choosing a file of it as a click in the list does.
    QString Ordner() const;
    void OrdnerSetzen(const QString& ordner);
    void File1_Click(const QString& name);

    // Handlers under their legacy names.
    void TabStripSchrift_Click();
    void Check1_Click();
    void Check2_Click();
    void Slider1_Change(int index);
    void Slider2_Change();
    void Slider3_Click();
    void Text1_Change();

    // The preview of tab i (1 to 3).
    LeadAnzeige* Vorschau(int tab) const { return Lead1[size_t(tab)]; }

    QTabWidget* TabStripSchrift;
    QTreeView* Dir1;
    QListView* File1;
    QLabel* LabelFormate;
    std::array<LeadAnzeige*, 4> Lead1{}; // 1 to 3
    std::array<QSlider*, 7> Slider1{};
    QCheckBox* Check1; // "Graustufen"
    QCheckBox* Check2; // "Invertiert"
    QSlider* Slider2;  // "Drehen"
    QLineEdit* Text1;
    QSlider* Slider3; // "Trapez"
    QPushButton* Command3;
    QPushButton* Command1;

private:
    void Vorschauen();
    void DateiMarkieren();
    void OrdnerZeigen();
    QWidget* Dateiseite();
    QWidget* Korrekturseite();
    QWidget* Effektseite();

    Eigenschaftsprotokoll* m_protokoll;
    QFileSystemModel* m_ordnermodell;
    QFileSystemModel* m_dateimodell;
    // The size of the picture the user chose in the file list, for the frame's proportions on OK.
    std::optional<QSize> m_gewaehlteGroesse;
    QString m_ordner; // the folder the tree is to show
    bool m_laedt = false;
};
