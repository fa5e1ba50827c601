#pragma once
// The insert dialog "Einfügen eines neuen Objekts": which kind of frame the user wants to add. Its
// buttons start the same insertion as the insert commands of the Bearbeiten menu and leave the
// canvas waiting for the user to draw the new frame. It stays loaded; shown without blocking while
// the main window is disabled, hidden by its buttons.

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

class frmEinfuegen : public QDialog {
public:
    explicit frmEinfuegen(QWidget* parent = nullptr);

    // Disables the main window, shows the dialog without waiting and activates it.
    void Oeffnen();

    // Called after an insert button has created the new frame (the canvas takes its cross).
    std::function<void()> NachEinfuegen;

    // Handlers under their legacy names; Index 1 "Einfache Textzeile", 3 "Bilddatei", 4 "Form".
    void Form_Activate();
    void Form_Deactivate();
    void Button_Click(int Index);
    void Abbruch_Click();
    // Escape acts as "Abbruch".
    void reject() override;

    QLabel* Label1;
    QPushButton* Button[5] = {}; // members 1, 3 and 4
    QPushButton* Abbruch;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};
