#pragma once
// What the dialogs ask of the main window, declared below both so that no dialog includes a window
// file: the window registers its implementation when it loads, as it registers the dialog openers.
// Without a registered window (a dialog on its own, a dialog test) each request does nothing.

#include "dialogs/Vorgaben.h"

#include <vector>

// The element kinds a user inserts.
enum class Elementart { Schrift, Bild, Linie };

class Fensterhost {
public:
    virtual ~Fensterhost() = default;
    // Removes the current frame without a question: one placed a moment ago whose dialog was
    // cancelled, or whose picture file does not exist.
    virtual void NeuenRahmenLoeschen() {}
    // Starts inserting a new element of the kind: the user draws its frame on the canvas next.
    virtual void RahmenEinfuegen(Elementart /*art*/) {}
    // The edition's settings of the page dialog frmSeite.
    virtual std::vector<Vorgabe> Seitendialogvorgaben() { return {}; }

    // The registered window, or the one that does nothing.
    static Fensterhost& Aktuell();
    // Registers the window's implementation (observed, not owned); nullptr removes it.
    static void Setzen(Fensterhost* host);
};
