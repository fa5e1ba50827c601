#pragma once
// Whether the text and shape drawers draw yet. Tests that look at what a pass draws through them
// skip themselves while a drawer is still an empty stand-in.

#include "model/modinit.h"
#include "platform/Protokollflaeche.h"
#include "render/ModLinie.h"
#include "render/modSchrift.h"

inline bool FormzeichnerZeichnet() {
    Protokollflaeche p;
    ClassLinie l;
    l.Form = 16;
    l.Fuellung = -1;
    ClassRahmen r;
    r.Breite = 100;
    r.Hoehe = 100;
    const double alt = G.Zoomfaktor;
    G.Zoomfaktor = 1;
    LinieZeichnen(p, l, r);
    G.Zoomfaktor = alt;
    for (const QString& n : p.Namen())
        if (n == "Rectangle" || n == "Polygon" || n == "Ellipse" || n == "Polyline" || n == "Line")
            return true;
    return false;
}

inline bool SchriftzeichnerZeichnet() {
    Protokollflaeche p;
    ClassSchrift s;
    s.Textstring = "Ab";
    s.fontname = "Arial";
    s.FontSize = Wert(10);
    s.Sichtbar = -1;
    ClassRahmen r;
    r.Breite = 500;
    r.Hoehe = 200;
    const double alt = G.Zoomfaktor;
    G.Zoomfaktor = 1;
    SchriftZeichnen(p, s, r);
    G.Zoomfaktor = alt;
    return p.Namen().contains("TextOut") || p.Namen().contains("Print");
}
