#include "render/Designs.h"

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"

namespace {

// Figures are built from twips and converted once per corner, as the GDI calls took them.
class Figurenliste {
public:
    Figurenliste(double tppX, double tppY) : m_tppX(tppX), m_tppY(tppY) {}

    void Rechteck(double l, double o, double r, double u) { Kasten(Designfigur::Art::Rechteck, l, o, r, u); }
    void Ellipse(double l, double o, double r, double u) { Kasten(Designfigur::Art::Ellipse, l, o, r, u); }
    void Polygon(std::initializer_list<std::pair<double, double>> ecken) {
        Designfigur f{Designfigur::Art::Polygon, {}};
        for (const auto& [x, y] : ecken)
            f.Punkte.push_back(Punkt(x, y));
        m_figuren.push_back(std::move(f));
    }
    std::vector<Designfigur> Ergebnis() { return std::move(m_figuren); }

private:
    QPoint Punkt(double x, double y) const { return QPoint(AlsLong(x / m_tppX), AlsLong(y / m_tppY)); }
    void Kasten(Designfigur::Art art, double l, double o, double r, double u) {
        m_figuren.push_back(Designfigur{art, {Punkt(l, o), Punkt(r, u)}});
    }

    double m_tppX;
    double m_tppY;
    std::vector<Designfigur> m_figuren;
};

} // namespace

std::vector<Designfigur> DesignFiguren(int design, double B, double H, double D, double tppX, double tppY) {
    Figurenliste f(tppX, tppY);
    switch (design) {
    case 1:
        f.Rechteck(0, 0, B / 7, H);
        f.Rechteck(B / 7 + D, 0, B, H);
        break;
    case 2:
        f.Rechteck(0, 0, B / 7, H);
        f.Rechteck(6 * B / 7, 0, B, H);
        f.Rechteck(0, D, B, H - D);
        break;
    case 3:
        f.Rechteck(0, 0, B, H - D);
        break;
    case 4:
        f.Rechteck(D, D, B - D, H - D);
        break;
    case 5:
        f.Polygon({{0, 0}, {B, 0}, {B, H - D}, {B - D, H}, {0, H}});
        break;
    case 6:
        f.Polygon({{0, 0}, {B, 0}, {B, H}, {0, H}, {D, H / 2}});
        break;
    case 7:
        f.Rechteck(D, 0, B - D, H);
        break;
    case 8:
        f.Ellipse(D, D, B - D, H - D);
        break;
    case 9:
        f.Polygon({{D, 0},
                   {B, 0},
                   {B, H},
                   {D, H},
                   {2 * D, 7 * H / 8},
                   {D, 3 * H / 4},
                   {2 * D, 5 * H / 8},
                   {D, H / 2},
                   {2 * D, 3 * H / 8},
                   {D, H / 4},
                   {2 * D, H / 8}});
        break;
    case 10:
        f.Rechteck(0, 0, B - D, H);
        f.Rechteck(0, 0, B, H - D);
        break;
    case 11:
        f.Polygon({{D, 0}, {B, 0}, {B - D, H}, {0, H}});
        break;
    case 12:
        // The 1 is twips, taken off before the conversion to pixels.
        f.Polygon({{0, D - 1}, {B / 3, H}, {0, H}});
        f.Polygon({{2 * B / 3, 0}, {B, 0}, {B, H - D - 1}});
        break;
    case 13: {
        const double s = H / 6; // the band width, a sixth of the height, also across
        f.Polygon({{0, 0}, {B - s - D - 2, 0}, {B - s - D - 2, H - s - D - 2}, {0, H - s - D - 2}});
        f.Polygon({{B - s, 0}, {B, 0}, {B, H}, {B - s, H}});
        f.Polygon({{0, H - s}, {B, H - s}, {B, H}, {0, H}});
        f.Rechteck(0, 0, B, s);
        f.Rechteck(0, 0, s, H);
        break;
    }
    default:
        break;
    }
    return f.Ergebnis();
}

void DesignZeichnen(Zeichenflaeche& Ziel, double Breite, double Hoehe, double Designbreite,
                    const ClassEtikett& Etikett) {
    Ziel.ForeColor(Etikett.Farbe3);
    Ziel.FillStyle(0);
    Ziel.FillColor(Ziel.ForeColor());
    Ziel.DrawStyle(0);
    const double B = Breite * G.Einheitenfaktor * G.Zoomfaktor;
    const double H = Hoehe * G.Einheitenfaktor * G.Zoomfaktor;
    const double D = Designbreite * G.Einheitenfaktor * G.Zoomfaktor;
    for (const Designfigur& f : DesignFiguren(Etikett.Design, B, H, D, G.TwipsProPixelX, G.TwipsProPixelY)) {
        switch (f.Typ) {
        case Designfigur::Art::Rechteck:
            Ziel.Rectangle(f.Punkte[0].x(), f.Punkte[0].y(), f.Punkte[1].x(), f.Punkte[1].y());
            break;
        case Designfigur::Art::Ellipse:
            Ziel.Ellipse(f.Punkte[0].x(), f.Punkte[0].y(), f.Punkte[1].x(), f.Punkte[1].y());
            break;
        case Designfigur::Art::Polygon:
            Ziel.Polygon(f.Punkte);
            break;
        }
    }
}
