// Placeholder until the decorative designs are drawn: a card shows no design yet.
// Delete this file when the design drawer is written.

#include "render/Kartenhintergrund.h"

#if !__has_include("render/Designs.h")
void DesignZeichnen(Zeichenflaeche&, double, double, double, const ClassEtikett&) {}
#endif
