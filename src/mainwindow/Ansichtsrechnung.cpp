#include "mainwindow/Ansichtsrechnung.h"

#include "model/Zahlen.h"

#include <cmath>
#include <optional>

namespace {

// Int(view / (page x einheiten) x 100) - 1; empty when the page side gives no measure.
std::optional<double> Passend(double view, double seite, double einheiten) {
    double nenner = seite * einheiten;
    if (!(nenner > 0)) return std::nullopt;
    double z = std::floor(view / nenner * 100) - 1;
    if (!std::isfinite(z)) return std::nullopt;
    return z;
}

} // namespace

double ZoomEinpassen(double viewBreite, double viewHoehe, double seitenBreite, double seitenHoehe,
                     bool nurBreite, double einheiten, double bisher) {
    std::optional<double> a = Passend(viewBreite, seitenBreite, einheiten);
    std::optional<double> b = nurBreite ? std::nullopt : Passend(viewHoehe, seitenHoehe, einheiten);
    double zoom = bisher;
    if (nurBreite) {
        if (a) zoom = *a;
    } else if (a && b) {
        zoom = *b;
        if (*a < *b) zoom = *a;
    } else if (a) {
        zoom = *a;
    } else if (b) {
        zoom = *b;
    }
    return zoom < KleinsterZoom ? KleinsterZoom : zoom;
}

QRectF Startrechteck(double bildschirmBreite, double bildschirmHoehe, double tppX, double tppY) {
    double links = double(int64_t(RundenGerade(bildschirmBreite)) / 2) - 400 * tppX;
    double oben = double(int64_t(RundenGerade(bildschirmHoehe)) / 2) - 300 * tppY;
    return QRectF(links, oben, 799 * tppX, 599 * tppY);
}

std::vector<Linealstrich> Linealstriche(double laenge, double zoom, double versatz) {
    std::vector<Linealstrich> striche;
    double s = (zoom / 100) * 5.67;
    int32_t schritt = AlsLong(s);
    // Below about 9 % a tenth of a millimetre rounds to no twips: such a ruler has no ticks.
    if (schritt <= 0 || !(laenge > 0) || !(versatz >= 0)) return striche;
    int32_t n = AlsLong(laenge + versatz) / schritt;
    int kurz = zoom <= 100 ? 20 : 10;
    // The first tick at or after the ruler's start, on the step of its kind.
    auto erster = [&](int schrittweite) {
        int32_t i = int32_t(versatz / s);
        return i - i % schrittweite;
    };
    for (int32_t i = erster(kurz); i <= n; i += kurz)
        if (s * i >= versatz) striche.push_back({s * i - versatz, 50});
    for (int32_t i = erster(100); i <= n; i += 100)
        if (s * i >= versatz) striche.push_back({s * i - versatz, 100});
    return striche;
}

double Zoomstufe(double zoom, bool hoch) {
    if (hoch) {
        for (double stufe : {100.0, 150.0, 200.0, 400.0})
            if (zoom < stufe) return stufe;
        return zoom;
    }
    for (double stufe : {200.0, 150.0, 100.0, 50.0})
        if (zoom > stufe) return stufe;
    return zoom;
}

double Seitenfeldzahl(const QString& text) {
    return FuehrendeZahl(QStringView(text).right(2));
}
