#pragma once
// What the edition changes in the windows at start-up, as data: for the main window, the page
// dialog frmSeite and the print dialog frmDrucken a list of settings addressed by the controls'
// object names (control arrays as Name_Index, e.g. "Frame1_4", "Toolbar4_2"). The main window
// applies its list while it loads; each sister dialog applies its own list when it is built, so
// that every dialog shows the edition's captions before it is first shown.

#include "dialogs/Vorgaben.h"

#include <QString>
#include <vector>

struct Editionsvorgaben {
    std::vector<Vorgabe> Hauptfenster;
    std::vector<Vorgabe> Seitendialog; // frmSeite
    std::vector<Vorgabe> Druckdialog;  // frmDrucken
};

// The settings of the edition whose flag is set in G, in the order the window's load makes them.
// The CD-sleeve edition and an unknown name get only what every edition gets.
Editionsvorgaben VorgabenDerEdition();

// The calendar and the letterhead edition show a page of the page setup `Seite`; the others a card
// or label of `Etikett`.
bool SeiteIstBlatt();
