#pragma once
// A calendar page drawn from the shared state for the design tool and the benchmarks: the
// calendar edition's frame pass (every visible text and line frame in paint order handed to the
// calendar generator), on a picture surface, without the rest of the page renderer.

#include "calendar/Feiertage.h"
#include "calendar/Zedazorigenerator.h"
#include "calendar/modZedazori.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"

#include <algorithm>
#include <vector>

// A fresh calendar edition for `jahr` with the factory's nationwide holidays (those of the shipped
// zedazori.ini) and its day colours.
inline void KalenderZustandAnlegen(int jahr) {
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Programmname = QStringLiteral("DU Vuzavedo");
    G.Zedazorimodus = -1;
    G.Zedazorijahr = jahr;
    G.Zedazoriseite = 1;
    KalendertageLeeren();
    for (int schalter : {1, 6, 9, 10, 11, 13, 16, 23, 24})
        G.Feiertagsschalter[size_t(schalter)] = 1;
    G.FarbeSamstag = 0;
    G.FarbeSonntag = FarbeBilden(204, 0, 0);
    G.FarbeFeiertag = FarbeBilden(204, 0, 0);
    G.FarbeTermin = FarbeBilden(0, 0, 160);
    FeiertageBerechnen();
}

// The frame pass of the calendar edition on `ziel` at zoom `zoomfaktor` (1 = 100 %).
inline void KalenderseiteZeichnen(Rasterflaeche& ziel, double zoomfaktor) {
    G.Zoomfaktor = zoomfaktor;
    G.Einheitenfaktor = 5.67;
    G.TwipsProPixelX = 15;
    G.TwipsProPixelY = 15;
    G.Druckmodus = 0;
    G.Exportmodus = 0;
    G.PictureSeite = &ziel;
    if (AlsLong(G.Zedazorityp) == 6) {
        const Wochenstart w = WochenseiteStart(AlsLong(G.Zedazorijahr), AlsLong(G.Zedazoriseite));
        G.Wochenstarttag = w.Tag;
        G.Wochenstartmonat = w.Monat;
    }
    ziel.BackColor(FarbeBilden(255, 255, 255));
    ziel.Cls();
    KalenderseiteVorbereiten();
    std::vector<int> rahmen;
    for (int i = 1; i <= int(G.AnzahlRahmen) && i < int(G.Rahmenliste.size()); ++i)
        if (G.Rahmenliste[size_t(i)].Sichtbar != 0) rahmen.push_back(i);
    std::stable_sort(rahmen.begin(), rahmen.end(),
                     [](int a, int b) { return G.Rahmenliste[size_t(a)].z < G.Rahmenliste[size_t(b)].z; });
    for (int i : rahmen) {
        const QString& typ = G.Rahmenliste[size_t(i)].Objekttyp;
        if (typ == QLatin1String("Schrift"))
            ZedazoriTextZeichnen(i);
        else if (typ == QLatin1String("Linie"))
            ZedazoriRahmenZeichnen(i);
    }
}

// A picture surface the size of the page at `zoomfaktor`.
inline QSize Seitenpixel(double zoomfaktor) {
    return QSize(int(G.Seite.Breite * 5.67 * zoomfaktor / 15 + 0.5), int(G.Seite.Hoehe * 5.67 * zoomfaktor / 15 + 0.5));
}
