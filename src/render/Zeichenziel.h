#pragma once
// Which surface a drawing pass draws on. The surfaces live with their owners (the main window
// owns the canvas G.PictureSeite and the export picture G.Lead2, the print run the printer surface
// G.Drucker, a dialog its preview boxes) and are only observed through G; a dialog passes its
// preview box to the drawer directly.

class Zeichenflaeche;

// The target rule of a pass: the printer while Druckmodus is set, else the export picture while
// Exportmodus is set, else the canvas. nullptr when that surface is not registered.
Zeichenflaeche* Zeichenziel();
