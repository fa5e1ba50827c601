#pragma once
// The main window: the page canvas in a scroll viewport, menus and the status bar.

#include "model/Dienste.h"

#include <QMainWindow>

class QScrollArea;
class QLabel;

class frmMain : public QMainWindow, public Hauptansicht {
public:
    explicit frmMain(QWidget* parent = nullptr);

    // Hauptansicht
    void Zeigen() override;
    void Statuszeile(const QString& text) override;
    void Mauszeiger(int form) override;
    void Aktivieren(bool an) override;
    void Neuzeichnen() override;
    void Entladen() override;
    void ProzessBeenden() override;

    QWidget* PictureSeite = nullptr;
    QScrollArea* Viewport = nullptr;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Unload();

    QLabel* m_status = nullptr;
    bool m_aktivierungAngefordert = false;
    bool m_entladen = false;
};
