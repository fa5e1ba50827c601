#pragma once
// The panel switchers: Toolbar4 of the card and label editions shows one of the panels 1, 4, 3, 5
// (the last two after a snapshot of the document) or opens the page dialog on its design tab;
// Toolbar5 of the calendar edition brings one of the calendar panels to the front or opens the
// calendar design dialog. Neither redraws the page.

#include <QObject>

class Datenpanel;
class frmMain;

class Panelschalter : public QObject {
public:
    Panelschalter(frmMain& fenster, Datenpanel& daten);

    void Toolbar4_ButtonClick(int position);
    void Toolbar5_ButtonClick(int position);
    // The design buttons are grey while their dialog is not there.
    void Freigaben();

private:
    void Zeigen(int panel);
    void Vorn(int panel);
    // Moves the focus into a field; `rahmen`, the frame the field selects, must be visible.
    void Fokus(class QWidget* feld, int rahmen = 0);
    frmMain& w;
    Datenpanel& m_daten;
};
