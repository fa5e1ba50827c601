#pragma once
// A calendar page drawn by the page renderer onto a picture surface, for the design tool and the
// benchmarks: a fresh calendar edition with the factory's nationwide holidays, without the screen
// aids (grid, auxiliary areas, selection handles).

#include "calendar/Feiertage.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"

// A fresh calendar edition for `jahr` with the holidays the shipped zedazori.ini switches on
// (the nationwide ones) and its day colours, computed.
inline void KalenderZustandAnlegen(int jahr) {
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Programmname = QStringLiteral("DU Vuzavedo");
    EditionWaehlen();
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
    G.Rasteranzeige = 0;
    G.Hilfsbereiche = 0;
    G.Rahmenanzeige = 0;
    G.Bearbeitungsmodus = 2; // no selection handles
}

// The page size in pixels of a picture surface at `zoom` percent.
inline QSize Seitenpixel(double zoom) {
    const double k = G.Einheitenfaktor * zoom / 100 / 15;
    return QSize(int(G.Seite.Breite * k + 0.5), int(G.Seite.Hoehe * k + 0.5));
}

// One screen pass of the page renderer at `zoom` percent onto `ziel`.
inline void KalenderseiteZeichnen(Rasterflaeche& ziel, double zoom) {
    G.Zoom = zoom;
    G.Druckmodus = 0;
    G.Exportmodus = 0;
    G.PictureSeite = &ziel;
    SeiteZeichnen();
    G.PictureSeite = nullptr;
}
