/*
 * Turns the selection marker, kept in twips on the screen canvas, back into the current frame's
 * position and size in model units. RahmenAnpassenRechnen works only on its arguments: it
 * converts, keeps the position on the page, and then snaps either to the grid magnet or to whole
 * steps of 10, placing the marker again wherever a value changed. RahmenAnpassen supplies it with
 * the current frame, the screen marker and the settings read from G, and then writes both results
 * back.
 */
#include "mainwindow/Rahmenanpassung.h"

#include "model/modinit.h"
#include "render/ModDTP.h"

#include <cmath>

namespace {

// floor((nearest(wert) div nearest(schritt)) x schritt), with at least one step.
double Einrasten(double wert, double schritt, int32_t teiler) {
    // Integer division truncates: with schritt 10 and teiler 10, a value whose AlsLong is 237
    // gives q 23 and the result 230.
    int32_t q = AlsLong(wert) / teiler;
    return std::floor(double(q) * schritt);
}

// Works like Einrasten, but a size under one step is raised to one step: AlsLong 7 with teiler 10
// gives q 0, raised to 1, so the result is 10.
double Mindestens(double wert, double schritt, int32_t teiler) {
    int32_t q = AlsLong(wert) / teiler;
    if (q < 1) q = 1;
    return std::floor(double(q) * schritt);
}

} // namespace

Anpassung RahmenAnpassenRechnen(const Markerrechteck& m, const ClassRahmen& r, const Anpassungsvorgaben& v) {
    Anpassung a;
    a.X = r.X;
    a.Y = r.Y;
    a.Breite = r.Breite;
    a.Hoehe = r.Hoehe;
    a.Marker = m;
    // At zoom 200 with factor 5.67, modell(1134) is 1134 / 2 / 5.67 = 100, and twips(100) gives
    // 1134 back.
    const double f = v.Zoom / 100;
    const double e = v.Einheitenfaktor;
    auto modell = [&](float twips) { return double(twips) / f / e; };
    auto twips = [&](double wert) { return float(f * wert * e); };

    double x = modell(m.Left);
    double y = modell(m.Top);
    // On a move the stored size is kept, because twips converted back from the marker can drift
    // from it.
    const double breite = v.Verschiebung ? r.Breite : modell(m.Width);
    const double hoehe = v.Verschiebung ? r.Hoehe : modell(m.Height);
    // A zoom or factor of 0 divides by zero here; the frame and the marker are then returned
    // unchanged.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(breite) || !std::isfinite(hoehe)) return a;

    if (x < 0) x = 0;
    // The old width is used and the right edge wins: with page 2100 and width 500, x 1800 becomes
    // 1600.
    if (x + r.Breite > v.SeiteBreite) x = v.SeiteBreite - r.Breite;
    if (y < 0) y = 0;
    if (y + r.Hoehe > v.SeiteHoehe) y = v.SeiteHoehe - r.Hoehe;
    a.X = x;
    a.Y = y;
    a.Breite = breite;
    a.Hoehe = hoehe;
    if (v.Verschiebung) {
        a.Marker.Width = twips(breite);
        a.Marker.Height = twips(hoehe);
    }

    if (v.Rastermagnet == -1) {
        // An axis whose step rounds to 0 is neither snapped nor sized.
        const int32_t sx = AlsLong(v.MagnetschrittX);
        const int32_t sy = AlsLong(v.MagnetschrittY);
        if (sx != 0) {
            a.X = Einrasten(a.X, v.MagnetschrittX, sx);
            a.Marker.Left = twips(a.X);
        }
        if (sy != 0) {
            a.Y = Einrasten(a.Y, v.MagnetschrittY, sy);
            a.Marker.Top = twips(a.Y);
        }
        // A proportional frame keeps the exact size the marker gives.
        if (r.Proportional == 0 && !v.Verschiebung) {
            if (sx != 0) {
                a.Breite = Mindestens(a.Breite, v.MagnetschrittX, sx);
                a.Marker.Width = twips(a.Breite);
            }
            if (sy != 0) {
                a.Hoehe = Mindestens(a.Hoehe, v.MagnetschrittY, sy);
                a.Marker.Height = twips(a.Hoehe);
            }
        }
    } else if (v.Ganzmm == -1) {
        // Whole millimetres are steps of 10 tenths, so a value of 237 becomes 230.
        a.X = Einrasten(a.X, 10, 10);
        a.Marker.Left = twips(a.X);
        a.Y = Einrasten(a.Y, 10, 10);
        a.Marker.Top = twips(a.Y);
        if (!v.Verschiebung) {
            a.Breite = Mindestens(a.Breite, 10, 10);
            a.Marker.Width = twips(a.Breite);
            a.Hoehe = Mindestens(a.Hoehe, 10, 10);
            a.Marker.Height = twips(a.Hoehe);
        }
    }
    return a;
}

// Verschiebung is left false; RahmenAnpassen sets it afterwards.
Anpassungsvorgaben AnpassungsvorgabenAusZustand() {
    Anpassungsvorgaben v;
    v.Zoom = G.Zoom;
    v.Einheitenfaktor = G.Einheitenfaktor;
    v.SeiteBreite = G.Seite.Breite;
    v.SeiteHoehe = G.Seite.Hoehe;
    v.Rastermagnet = G.Rastermagnet;
    v.MagnetschrittX = G.MagnetschrittX;
    v.MagnetschrittY = G.MagnetschrittY;
    v.Ganzmm = G.Ganzmm;
    return v;
}

void RahmenAnpassen(bool verschiebung) {
    // Slot gives a negative value when AktRahmen names no frame, and nothing is changed then.
    const int k = Slot(G.Rahmenliste, G.AktRahmen);
    if (k < 0) return;
    ClassRahmen& r = G.Rahmenliste[size_t(k)];
    Markerrechteck& marker = Bildschirmleinwand().Rahmen;
    Anpassungsvorgaben v = AnpassungsvorgabenAusZustand();
    v.Verschiebung = verschiebung;
    Anpassung a = RahmenAnpassenRechnen(marker, r, v);
    r.X = a.X;
    r.Y = a.Y;
    r.Breite = a.Breite;
    r.Hoehe = a.Hoehe;
    marker = a.Marker;
    // The canvas sets Zeichensperre while a mouse button is down, so no redraw happens during a
    // press.
    if (G.Zeichensperre == 0) SeiteZeichnen();
}
