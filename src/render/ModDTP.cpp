#include "render/ModDTP.h"

#include "model/Dienste.h"

namespace {
long zaehler = 0;
}

// Until the page renderer draws frames, a pass only tells the window to show its canvas.
void SeiteZeichnen() {
    ++zaehler;
    Dienste::Ansicht().Neuzeichnen();
}

long SeiteZeichnenZaehler() { return zaehler; }
