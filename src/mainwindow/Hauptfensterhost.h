#pragma once
// The main window's answers to what the dialogs ask of it (dialogs/Fensterhost.h): the frame
// commands of the canvas and the edition's settings.

#include "dialogs/Fensterhost.h"

class Hauptfensterhost : public Fensterhost {
public:
    void NeuenRahmenLoeschen() override;
    void RahmenEinfuegen(Elementart art) override;
    std::vector<Vorgabe> Seitendialogvorgaben() override;

    // Registers the one instance with Fensterhost, from the window's load; Fensterhost::Setzen(nullptr)
    // removes it when the window goes.
    static void Anmelden();
};
