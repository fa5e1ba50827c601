#pragma once
// The calendar options "Optionen": which of the 25 holidays the holiday computation writes, the
// four day colours (Saturday, Sunday, appointment, holiday) and the month and weekday names.
// Made afresh at every opening and gone after "Ok"; shown without blocking while the main window is
// disabled. The switches and colours are taken on "Ok" (closing the window acts as "Ok"); names
// are written through at once.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmFeiertage : public QDialog {
public:
    explicit frmFeiertage(QWidget* parent = nullptr);

    // Disables the main window, fills the controls from the calendar tables (Form_Load) and shows
    // the dialog without waiting.
    void Oeffnen();

    // The caption of switch i + 1 (i from 0 to 24).
    static QString Feiertagsname(int i);

    // Handlers under their legacy names.
    void Form_Load();
    void CommandOk_Click();
    void ComboMonat_Click();
    void ComboWochentag_Click();
    void TextMonat_Change();
    void TextWochentag_Change();
    void Farbe_Click(int feld); // 0 Samstag, 1 Sonntag, 2 Termin, 3 Feiertag

    std::array<QCheckBox*, 25> Check1{};
    QLabel* PictureSamstag;
    QLabel* PictureSonntag;
    QLabel* Picturetermin;
    QLabel* PictureFeiertag;
    QComboBox* ComboMonat;
    QLineEdit* TextMonat;
    QComboBox* ComboWochentag;
    QLineEdit* TextWochentag;
    QPushButton* CommandOk;

    // The pending colours of the four boxes, in the order of Farbe_Click.
    std::array<int32_t, 4> Farben{};

    // Escape acts as "Ok", like the window's close button.
    void reject() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::array<QLabel*, 4> Farbfelder() const;
    bool m_geschlossen = false;
};
