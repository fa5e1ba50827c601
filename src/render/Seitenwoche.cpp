#include "render/Seitenwoche.h"

#include "calendar/Kalenderrechnung.h"
#include "model/Zahlen.h"
#include "model/modinit.h"

namespace {
// Far beyond any page a calendar has, and small enough for the date arithmetic.
constexpr double HoechsteSeite = 10000;
} // namespace

Wochenbeginn WochenbeginnDerSeite(double jahr, double seite) {
    const int j = Kalenderjahr(jahr);
    double s = RundenGerade(seite);
    if (!(s >= 1)) s = 1;
    if (s > HoechsteSeite) s = HoechsteSeite;
    if (j == 0 || s == 1) return {1, 0};
    const Wochenstart w = Wochenseitenstart(j, int(s));
    return {w.Monat, w.Tag};
}

void WochenstartSetzen() {
    const Wochenbeginn w = WochenbeginnDerSeite(G.Zedazorijahr, G.Zedazoriseite);
    G.Wochenstartmonat = w.Monat;
    G.Wochenstarttag = w.Tag;
}
