#pragma once
// The view commands of the main window: the zoom menu items, the two fit commands and the zoom
// button Commandzoom; the page counter UpDownSeite / TextSeite of the calendar pages; the rulers
// following the canvas as it scrolls.

#include <QObject>

class frmMain;

class Ansichtsbefehle : public QObject {
public:
    // Connects the commands to the window's controls; lives as long as the window.
    explicit Ansichtsbefehle(frmMain& fenster);

    // mnuViewProzent50_Click ... mnuViewProzent400_Click
    void ZoomSetzen(double prozent);
    // mnuViewganze_Seite_Click (false), mnuViewSeitenbreite_Click (true)
    void Einpassen(bool nurBreite);
    // Commandzoom_MouseUp: one step up the ladder with the left button, down with another.
    void Commandzoom_MouseUp(Qt::MouseButton knopf);
    void UpDownSeite_Change();
    void TextSeite_Change(const QString& text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Every zoom command ends alike: the canvas takes the zoom under the lock, then one redraw,
    // also when the zoom did not change.
    void ZoomAbschliessen();
    frmMain& w;
};
