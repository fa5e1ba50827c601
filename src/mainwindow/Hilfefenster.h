#pragma once
// The program's help window: the HTML help pages in a browser with their links and pictures, a
// window of its own beside the main window (it blocks nothing). Links to web pages and mail
// addresses go to the desktop's handlers.

#include <QRect>
#include <QWidget>

class QPushButton;
class QTextBrowser;

class Hilfefenster : public QWidget {
public:
    explicit Hilfefenster(QWidget* eltern = nullptr);

    // Shows `datei` (an HTML page) in the one help window of `eltern`, made on first use, and
    // brings the window to the front.
    static Hilfefenster* Zeigen(const QString& datei, QWidget* eltern);

    QTextBrowser* Hilfetext = nullptr;
    QPushButton* CommandInhalt = nullptr;
    QPushButton* CommandZurueck = nullptr;
    QPushButton* CommandVor = nullptr;

protected:
    // Escape closes the window, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Anzeigen(const QString& datei);
    QString m_startseite;
};

// Where the help window of `groesse` (with its frame) opens for a main window at `hauptfenster` on
// a screen whose free area is `bildschirm`: beside the main window, on the right where there is
// room, else on the left; where neither has room, centred over it; always inside the screen.
QPoint HilfefensterOrt(const QRect& hauptfenster, const QSize& groesse, const QRect& bildschirm);

// "&Inhalt" and the toolbar button "Hilfe": the help pages, or the message why there are none,
// titled with the main window's caption.
void mnuHelpContents_Click(QWidget* hauptfenster);
