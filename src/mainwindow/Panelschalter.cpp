#include "mainwindow/Panelschalter.h"

#include "dialogs/Dialogoeffner.h"
#include "mainwindow/Datenpanel.h"
#include "mainwindow/Freischalten.h"
#include "mainwindow/Schalterzugang.h"
#include "mainwindow/frmMain.h"
#include "model/modinit.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

// The page dialog's third tab, "Kartendesign" (counted from 0).
constexpr int Designreiter = 2;

} // namespace

Panelschalter::Panelschalter(frmMain& fenster, Datenpanel& daten)
    : QObject(&fenster), w(fenster), m_daten(daten) {
    for (QToolBar* leiste : {w.Toolbar4, w.Toolbar5}) {
        for (int p = 1; p <= 5; ++p) {
            QAction* a = w.Knopf(leiste, QString::number(p));
            if (!a) continue;
            if (QWidget* knopf = leiste->widgetForAction(a)) {
                Zugaenglich(knopf, a->text());
                SchalterZugaenglichMachen(qobject_cast<QToolButton*>(knopf));
            }
            Freischalten(a);
            const bool karten = leiste == w.Toolbar4;
            // Toolbar4_ButtonClick / Toolbar5_ButtonClick by position: "triggered" is the user's.
            connect(a, &QAction::triggered, this, [this, karten, p] {
                if (karten)
                    Toolbar4_ButtonClick(p);
                else
                    Toolbar5_ButtonClick(p);
            });
        }
    }
    Freigaben();
}

void Panelschalter::Freigaben() {
    w.Knopf(w.Toolbar4, QStringLiteral("5"))->setEnabled(Dialogoeffner::Vorhanden(Dialogart::Seite));
    w.Knopf(w.Toolbar5, QStringLiteral("5"))
        ->setEnabled(
            Dialogoeffner::Vorhanden(G.Zedazorimodus != 0 ? Dialogart::Kalenderdesign : Dialogart::Seite));
}

void Panelschalter::Zeigen(int panel) {
    for (int i = 1; i <= 5; ++i)
        w.Frame1[size_t(i)]->setVisible(false);
    w.Frame1[size_t(panel)]->setVisible(true);
}

void Panelschalter::Vorn(int panel) {
    w.Frame1[size_t(panel)]->raise();
}

void Panelschalter::Fokus(QWidget* feld, int rahmen) {
    // The focus moves only where it can go; its arrival selects the field's frame, which must be
    // one the user sees on the page.
    if (rahmen > 0) {
        const int n = std::min(int(G.AnzahlRahmen), int(G.Rahmenliste.size()) - 1);
        if (rahmen > n || G.Rahmenliste[size_t(rahmen)].Sichtbar == 0) return;
    }
    if (feld && feld->isVisible() && feld->isEnabled()) feld->setFocus(Qt::OtherFocusReason);
}

void Panelschalter::Toolbar4_ButtonClick(int position) {
    // The letterhead edition has no card data: its "Daten" are the sender fields it starts with.
    const int daten = G.Briefkopfmodus != 0 ? 1 : 21;
    switch (position) {
    case 1:
        Zeigen(1);
        Fokus(w.Text1[1], 1);
        break;
    case 2:
        Zeigen(daten == 1 ? 1 : 4);
        Fokus(w.Text1[size_t(daten)], daten);
        break;
    case 3:
        Zeigen(3);
        m_daten.SchnappschussNehmen();
        break;
    case 4:
        Zeigen(5);
        m_daten.SchnappschussNehmen();
        break;
    case 5:
        Dialogoeffner::Oeffnen(Dialogart::Seite, Designreiter);
        break;
    default:
        break;
    }
}

void Panelschalter::Toolbar5_ButtonClick(int position) {
    switch (position) {
    case 1:
        Vorn(8);
        break;
    case 2:
        Vorn(6);
        Fokus(w.TextTermin);
        break;
    case 3:
        Vorn(7);
        Fokus(w.TextFeiertag);
        break;
    case 4:
        Vorn(9);
        Fokus(w.TextBildbeschreibung);
        break;
    case 5:
        if (G.Zedazorimodus != 0) {
            Dialogoeffner::Oeffnen(Dialogart::Kalenderdesign);
        } else {
            Vorn(4);
            Dialogoeffner::Oeffnen(Dialogart::Seite, Designreiter);
        }
        break;
    default:
        break;
    }
}
