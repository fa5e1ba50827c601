#include "render/Zeichenziel.h"

#include "model/modinit.h"

Zeichenflaeche* Zeichenziel() {
    if (G.Druckmodus != 0) return G.Drucker;
    if (G.Exportmodus != 0) return G.Lead2;
    return G.PictureSeite;
}
