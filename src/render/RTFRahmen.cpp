#include "render/RTFRahmen.h"

// Follows in the next commits.
void RTFRahmenZeichnen(const ClassRahmen&) {}
