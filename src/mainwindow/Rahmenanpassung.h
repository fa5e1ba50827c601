#pragma once
// Taking the selection marker back into the current frame after a drag or the drawing of a new
// frame: twips to tenths of a millimetre, the position kept on the page, then snapped to the grid
// magnet or rounded to whole millimetres.

#include "model/ClassRahmen.h"
#include "render/Leinwand.h"

struct Anpassungsvorgaben {
    double Zoom = 100;             // percent
    double Einheitenfaktor = 5.67; // twips per 0.1 mm
    double SeiteBreite = 0;        // the page setup Seite, in every edition (0.1 mm)
    double SeiteHoehe = 0;
    float Rastermagnet = 0;    // only -1 counts as on
    double MagnetschrittX = 0; // 0.1 mm
    double MagnetschrittY = 0;
    float Ganzmm = 0;          // only -1 counts as on
    bool Verschiebung = false; // a move: the frame keeps its size, whatever the marker's says
};

struct Anpassung {
    double X = 0, Y = 0, Breite = 0, Hoehe = 0; // the frame, 0.1 mm
    Markerrechteck Marker;                      // re-placed where snapped or rounded
};

// The frame `rahmen` as the marker `m` leaves it. The position is kept on the page with the frame's
// width and height before the call; the size is not limited by the page. A snapped or rounded size
// is never less than one step (10 for whole millimetres); a step that rounds to 0 does not snap.
// A marker without finite values leaves the frame as it was.
Anpassung RahmenAnpassenRechnen(const Markerrechteck& m, const ClassRahmen& rahmen,
                                const Anpassungsvorgaben& v);

// The settings of the shared state.
Anpassungsvorgaben AnpassungsvorgabenAusZustand();

// RahmenAnpassen: the screen canvas's marker into the current frame; the marker is re-placed and
// the page redrawn unless the redraw lock Zeichensperre is set. After a move (`verschiebung`) the
// frame keeps its size: the marker's size in twips need not give it back exactly.
void RahmenAnpassen(bool verschiebung = false);
