// Placeholders until the calendar files are written. Delete this file when implementing them.

#include "calendar/modZedazori.h"
#include "model/Dienste.h"
#include "model/modinit.h"

void ZedazoriIniLesen() {}
bool ZedazoriIniSpeichern(QString*) { return true; }
bool TermineSpeichern(QString*) { return true; }
bool TermineLaden() { return false; }

void SeitenzahlSetzen() {
    static const double seiten[] = {0, 2, 1, 1, 12, 12, 53, 4};
    int typ = int(RundenGerade(G.Zedazorityp));
    G.Seitenzahl = typ >= 1 && typ <= 7 ? seiten[typ] : 1;
    Dienste::Ansicht().SeitenzahlAnzeigen();
}
