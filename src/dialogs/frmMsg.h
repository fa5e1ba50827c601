#pragma once
// The program's own question box window.

#include "model/Dienste.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmMsg : public QDialog, public Fragebox {
public:
    explicit frmMsg(QWidget* parent = nullptr);
    // Shows the box modally; 0 when it was closed without a button.
    int Fragen(const QString& titel, const QString& text, const QString& art, QString& eingabe) override;

    QLabel* Label1;
    QLabel* LabelFrage;
    QLineEdit* Text1;
    QPushButton* CommandJa;
    QPushButton* CommandNein;
    QPushButton* CommandOk;

protected:
    void showEvent(QShowEvent* event) override;
};

// The platform's message box on QMessageBox.
class Meldungsfenster : public Nachrichten {
public:
    explicit Meldungsfenster(QWidget* parent = nullptr) : m_parent(parent) {}
    int MsgBox(const QString& text, int knoepfe, const QString& titel) override;

private:
    QWidget* m_parent;
};
