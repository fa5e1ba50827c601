#pragma once
// The line and shape dialog "Einstellen der Linie": stroke width, fill, colours and gradient, shadow
// and one of the 18 shape kinds of a line or shape element. It edits the working copy Arbeitslinie
// of element AktLinie, previewed by LinieZeichnen in the picture of the selected tab with a margin
// of 200 twips; OK stores it, Abbruch throws it away. The protocol of opening and closing is
// Eigenschaftsprotokoll's.

#include "dialogs/Eigenschaftsprotokoll.h"

#include <QDialog>
#include <array>

class Farbsteuerung;
class QCheckBox;
class QSlider;
class QTabWidget;
class Schattenseite;
class Vorschaubild;

class frmlinie : public QDialog, public Eigenschaftsseite {
public:
    explicit frmlinie(QWidget* parent = nullptr);

    // The opener: selects tab `tab` (0 to 2; any other keeps the selected one), then opens.
    void Oeffnen(int tab);
    Eigenschaftsprotokoll& Protokoll() { return m_protokoll; }

    void Laden() override;
    bool Pruefen() override;
    void Speichern() override;

    void Vorschau();
    Vorschaubild* AktuellesVorschaubild() const;
    // Linienform_Click.
    void Linienform_Click(int i);

    QTabWidget* TabStripLinie;
    std::array<QWidget*, 4> Frame1{};
    std::array<Vorschaubild*, 4> PicMusterLinie{}; // 1 to 3
    QSlider* SliderHeight;
    QCheckBox* CheckFuellen; // CheckFüllen
    Farbsteuerung* Farben;
    Schattenseite* Schatten;
    std::array<Vorschaubild*, 19> Linienform{}; // 1 to 18
    class QPushButton* Command3;                // "Ok"
    class QPushButton* Command1;                // "Abbruch"

private:
    QWidget* SeiteMitVorschau(int i, QLayout* inhalt);
    void SymboleZeichnen();

    Eigenschaftsprotokoll m_protokoll;
};
