#pragma once
// The About box "Info": the edition and the version. Made at each opening and gone at its close,
// so it always shows the current settings.

#include <QDialog>

class QLabel;
class QPushButton;

class frmInfo : public QDialog {
public:
    explicit frmInfo(QWidget* parent = nullptr);

    // Makes the box, shows it without waiting and disables the main window.
    static frmInfo* Oeffnen(QWidget* parent);

    QLabel* Label1 = nullptr; // Programmname, a blank and Programmversion
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

    // "Ok": the main window enabled, the box closed and unloaded, the page redrawn.
    void Command1_Click();
    void reject() override; // Esc and the window's close button act as "Ok"

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    bool m_geschlossen = false;
};
