#include "mainwindow/Leinwandbedienung.h"

#include <cmath>

Hoverzone HoverzoneBestimmen(const Markerrechteck& m, float x, float y, bool verankert,
                             double bearbeitungsmodus) {
    const bool drueber =
        m.Left <= x && x <= float(m.Left + m.Width) && m.Top <= y && y <= float(m.Top + m.Height);
    if (!drueber || verankert || bearbeitungsmodus != 0) return {0, 1};
    const float dx = x - m.Left;
    const float dy = y - m.Top;
    const float w = float(m.Width - 80);
    const float h = float(m.Height - 80);
    if (dx < 80 && dy < 80) return {1, 8};
    if (dx > w && dy < 80) return {3, 6};
    if (dy < 80) return {2, 7};
    if (dy > h && dx > w) return {5, 8};
    if (dy > h && dx < 80) return {7, 6};
    if (dy > h) return {6, 7};
    if (dx < 20) return {8, 9};
    if (dx > w) return {4, 9};
    return {10, 15};
}

Gummiband BandAusMarker(const Markerrechteck& m) {
    return {m.Left, m.Top, double(m.Left) + m.Width, double(m.Top) + m.Height};
}

Gummiband BandZiehen(Gummiband b, int ziehmodus, double dx, double dy) {
    switch (ziehmodus) {
    case 1:
        b.x1 += dx;
        b.y1 += dy;
        break;
    case 2:
        b.y1 += dy;
        break;
    case 3:
        b.x2 += dx;
        b.y1 += dy;
        break;
    case 4:
        b.x2 += dx;
        break;
    case 5:
        b.x2 += dx;
        b.y2 += dy;
        break;
    case 6:
        b.y2 += dy;
        break;
    case 7:
        b.x1 += dx;
        b.y2 += dy;
        break;
    case 8:
        b.x1 += dx;
        break;
    case 10:
        b.x1 += dx;
        b.x2 += dx;
        b.y1 += dy;
        b.y2 += dy;
        break;
    default:
        break;
    }
    return b;
}

Markerrechteck BandAblegen(const Gummiband& b, bool proportional, double verhaeltnis) {
    Markerrechteck m;
    m.Left = float(b.x1);
    m.Top = float(b.y1);
    m.Width = b.x2 - b.x1 >= Mindestgroesse ? float(b.x2 - b.x1) : Mindestgroesse;
    m.Height = b.y2 - b.y1 >= Mindestgroesse ? float(b.y2 - b.y1) : Mindestgroesse;
    if (proportional && verhaeltnis > 0 && std::isfinite(verhaeltnis))
        m.Height = float(m.Width / verhaeltnis);
    return m;
}

double Seitenverhaeltnis(const Markerrechteck& m) {
    if (m.Height == 0) return 1;
    double v = double(m.Width) / double(m.Height);
    return std::isfinite(v) ? v : 1;
}

Markerrechteck NeuerRahmenMarker(float startX, float startY, double x, double y) {
    Markerrechteck m;
    m.Left = startX;
    m.Top = startY;
    double w = x - startX;
    double h = y - startY;
    m.Width = w >= Mindestgroesse ? float(w) : Mindestgroesse;
    m.Height = h >= Mindestgroesse ? float(h) : Mindestgroesse;
    return m;
}

long Statuswert(double twips, double zoom, double einheitenfaktor) {
    double v = std::floor(twips / (zoom / 100) / einheitenfaktor);
    return std::isfinite(v) ? long(v) : 0;
}
