#include "calendar/modZedazori.h"

#include "files/Dokumentdatei.h"
#include "model/Dienste.h"
#include "model/modinit.h"

#include <cmath>

void SeitenzahlSetzen() {
    static const double seiten[] = {0, 2, 1, 1, 12, 12, 0, 4};
    const double typ = G.Zedazorityp;
    if (typ == 6) {
        // As many week pages as the year touches, so 31 December always has its page.
        const int jahr = Kalenderjahr(G.Zedazorijahr);
        G.Seitenzahl = jahr != 0 ? Wochenseiten(jahr) : 53;
    } else if (typ >= 1 && typ <= 7 && typ == std::floor(typ)) {
        G.Seitenzahl = seiten[int(typ)];
    }
    Dienste::Ansicht().SeitenzahlAnzeigen();
}

namespace {
// The document reader sets the page count after loading a design; every program that links the
// calendar links this file, since the window and the print run call SeitenzahlSetzen.
[[maybe_unused]] const bool seitenzahlAngemeldet = (SeitenzahlDienstSetzen(&SeitenzahlSetzen), true);
} // namespace
