#include "mainwindow/Hauptfensterhost.h"

#include "mainwindow/Editionen.h"
#include "mainwindow/Rahmenbefehle.h"

void Hauptfensterhost::NeuenRahmenLoeschen() {
    RahmenLoeschen(true);
}

void Hauptfensterhost::RahmenEinfuegen(Elementart art) {
    ::RahmenEinfuegen(art);
}

std::vector<Vorgabe> Hauptfensterhost::Seitendialogvorgaben() {
    return VorgabenDerEdition().Seitendialog;
}

void Hauptfensterhost::Anmelden() {
    static Hauptfensterhost host;
    Fensterhost::Setzen(&host);
}
