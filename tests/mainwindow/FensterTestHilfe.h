#pragma once
// A main window for the tests: registered as the main view, its end does not leave any event
// loop, and its rectangle goes to a settings file in the test's folder.

#include "mainwindow/frmMain.h"
#include "support/Fakes.h"

#include <QCoreApplication>
#include <QStandardPaths>

struct Testfenster : frmMain {
    int beendet = 0;
    void ProzessBeenden() override { ++beendet; }
};

// Start state of an edition as start-up leaves it before the window loads.
inline void EditionStarten(const QString& name) {
    StartwerteSetzen();
    G.Programmname = name;
    EditionWaehlen();
}

// Owns the window; unregisters it before it goes.
class Fensterumgebung {
public:
    explicit Fensterumgebung(Programmumgebung& u) : m_u(u) {
        // Nothing a test does may reach the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        fenster = new Testfenster;
        fenster->RegistrierungSetzen(u.Pfad("registry.ini"));
        Dienste::AnsichtSetzen(fenster);
    }
    ~Fensterumgebung() {
        Dienste::AnsichtSetzen(&m_u.ansicht);
        delete fenster;
        QCoreApplication::processEvents();
    }
    Testfenster* fenster;

private:
    Programmumgebung& m_u;
};
