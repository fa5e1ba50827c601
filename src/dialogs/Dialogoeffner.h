#pragma once
// Where the commands of the window reach the dialogs: each dialog's own area registers its opener
// once the window is loaded, and the toolbars, menus, the context menu and the canvas open a dialog
// by its kind. A kind without an opener is not built: its commands stay disabled.

#include <QString>
#include <functional>

enum class Dialogart {
    Schrift,        // text element dialog frmSchrift; argument: the tab (0 to 3)
    Linie,          // line and shape dialog frmlinie
    Bild,           // image dialog frmBild
    Seite,          // page and sheet dialog frmSeite; argument: the tab
    Position,       // frame position dialog frmPosition (modeless)
    Einfuegen,      // insert dialog frmEinfuegen
    Info,           // About box frmInfo
    Kalenderdesign, // calendar design dialog frmZedazoridesign
    Feiertage,      // holiday, names and colours options frmFeiertage
};

namespace Dialogoeffner {
// Registers (or with an empty function removes) the opener of a kind.
void Setzen(Dialogart art, std::function<void(int argument)> oeffner);
bool Vorhanden(Dialogart art);
// Opens the dialog; false when no opener is registered.
bool Oeffnen(Dialogart art, int argument = 0);
// Removes every opener (the window is unloaded; tests start clean).
void Zuruecksetzen();
} // namespace Dialogoeffner

// The property dialog of the current frame: the frame is made visible, then the dialog of its
// element type opens on its first tab (an RTF block has none). Opened from the toolbar button
// "Eigenschaft", the context menu, the canvas after an insertion and the calendar design dialog.
void EigenschaftenZeigen();
// The kind of property dialog EigenschaftenZeigen opens for an element type; false for an RTF
// block or an unknown type.
bool Eigenschaftsdialog(const QString& objekttyp, Dialogart& art);
