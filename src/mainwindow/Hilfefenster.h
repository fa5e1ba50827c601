#pragma once
// The program's help window: the HTML help pages in a browser with their links and pictures, a
// window of its own beside the main window (it blocks nothing). Links to web pages and mail
// addresses go to the desktop's handlers.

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

private:
    void Anzeigen(const QString& datei);
    QString m_startseite;
};

// "&Inhalt" and the toolbar button "Hilfe": the help pages, or the message why there are none,
// titled with the main window's caption.
void mnuHelpContents_Click(QWidget* hauptfenster);
