#pragma once
// The calendar design dialog "Zedazoridesign": the seven text and seven frame design elements of
// the calendar design, each with a preview and a button "ändern" that opens the element's own
// property dialog; that dialog brings this one back when it closes. It stays loaded: closing only
// hides it. Shown without blocking while the main window is disabled.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QTabWidget;

class frmZedazoridesign : public QDialog {
public:
    explicit frmZedazoridesign(QWidget* parent = nullptr);

    // Disables the main window, shows the dialog and refreshes it (Form_Activate).
    void Oeffnen();

    // Handlers under their legacy names.
    void Form_Activate();
    void Command1_Click(int index); // text element index + 1
    void Command2_Click(int index); // line element index
    void CommandOk_Click();

    // The captions of the rows.
    static QString Schriftzeile(int k); // 0 to 6
    static QString Rahmenzeile(int k);  // 1 to 7

    QTabWidget* TabStrip1;
    std::array<QLabel*, 7> Picture1{};      // previews of text elements 1 to 7
    std::array<QLabel*, 7> Picture2{};      // previews of line elements 1 to 7
    std::array<QPushButton*, 7> Command1{}; // 0 to 6
    std::array<QPushButton*, 8> Command2{}; // 1 to 7
    QPushButton* CommandOk;

    // Escape acts as "Ende", like the window's close button.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Bearbeiten(const QString& objekttyp, int nummer);
    void VorschauenZeichnen();
};
