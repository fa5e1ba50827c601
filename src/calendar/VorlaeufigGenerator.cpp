// Placeholder until the calendar generator is written: calendar frames draw nothing yet.
// Delete this file when implementing the generator.

#include "calendar/modZedazori.h"

void ZedazoriTextZeichnen(double) {}
void ZedazoriRahmenZeichnen(double) {}
