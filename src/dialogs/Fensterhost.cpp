#include "dialogs/Fensterhost.h"

namespace {
Fensterhost*& Registriert() {
    static Fensterhost* host = nullptr;
    return host;
}
} // namespace

Fensterhost& Fensterhost::Aktuell() {
    static Fensterhost keiner;
    return Registriert() ? *Registriert() : keiner;
}

void Fensterhost::Setzen(Fensterhost* host) {
    Registriert() = host;
}
