// Stand-in until the image loader is written: no picture can be loaded yet, so image frames and
// picture backgrounds are skipped as a missing file is. Replace this file with the loader.

#include "render/modBild.h"

QString BildZeichnen(Zeichenflaeche&, const ClassBild&, const Bildplatz&) {
    return {};
}
