/*
 * Hands every caller the same notifier, made on the first call.
 */
#include "dialogs/Auswahlmelder.h"

Auswahlmelder& Auswahlmelder::Instanz() {
    static Auswahlmelder melder;
    return melder;
}
