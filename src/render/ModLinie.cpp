/*
 * Draws the line shapes, forms 1 to 18 (middle bars, diagonals, edge bars, triangles, box,
 * diamond, ellipse), in a frame on a Zeichenflaeche, and the form picker's icons. Pure functions
 * turn a line and its frame into pixel figures (FormGeometrie), a pen width, shadow offsets and
 * gradient strips. LinieZeichnen reads the shared state G, picks the brush, then draws each shadow
 * pass and either the clipped gradient strips or one plain pass, all through FormZeichnen.
 * Stiftwaechter puts the neutral pen back and takes any clip off when LinieZeichnen returns.
 */
#include "render/ModLinie.h"

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"
#include "render/ModDTP.h"
#include "render/modSchrift.h"

#include <algorithm>
#include <cmath>

namespace {

// The drawers take pi as 3.1415.
constexpr double Pi = 3.1415;

// Stroke widths use the fixed 10 x 0.567 twips per tenth of a millimetre, not Einheitenfaktor.
constexpr double Strichfaktor = 10 * 0.567;

// Every pixel coordinate and strip edge goes through this one conversion, so edges computed from
// the same value land on the same pixel.
int Ganz(double wert) {
    return int(AlsLong(wert));
}

// A bar whose two long edges round onto one line keeps one pixel: thin lines must not vanish at
// some zoom levels. `weiter` says on which side the second edge lies.
int Mindestens(int erste, int zweite, int weiter) {
    // Example: a top bar from y0 = 100 whose far edge computes to 100.3 gets Ganz 100, equal to
    // the first edge, so it becomes 101 and the bar is one pixel high.
    return erste == zweite ? erste + weiter : zweite;
}

} // namespace

// Returns the figures in pixels for one pass; an unknown form gives none. VersatzX/Y are twips
// added after the frame is scaled by Massstab, so a shadow offset does not grow with the zoom.
std::vector<Formfigur> FormGeometrie(const ClassLinie& Linie, const ClassRahmen& Rahmen, double VersatzX,
                                     double VersatzY, double Massstab, double Zoomfaktor,
                                     double TwipsProPixelX, double TwipsProPixelY) {
    auto u = [&](double v) { return (v * Massstab + VersatzX) / TwipsProPixelX; };
    auto w = [&](double v) { return (v * Massstab + VersatzY) / TwipsProPixelY; };
    const double L = Rahmen.X, R = Rahmen.X + Rahmen.Breite, CX = Rahmen.X + Rahmen.Breite / 2;
    const double T = Rahmen.Y, B = Rahmen.Y + Rahmen.Hoehe, CY = Rahmen.Y + Rahmen.Hoehe / 2;
    const int x0 = Ganz(u(L)), x1 = Ganz(u(R)), xm = Ganz(u(CX));
    const int y0 = Ganz(w(T)), y1 = Ganz(w(B)), ym = Ganz(w(CY));
    // Half the stroke in pixels, scaled by the zoom alone and not by Massstab. Example: Staerke 3,
    // zoom 1, 15 twips per pixel gives 3 * 10 / 2 * 0.567 / 15 = 0.567 px; an edge bar is twice
    // that wide.
    double hx = Linie.Staerke * 10 / 2.0 * 0.567 * Zoomfaktor / TwipsProPixelX;
    double hy = Linie.Staerke * 10 / 2.0 * 0.567 * Zoomfaktor / TwipsProPixelY;
    // No stroke width (or a negative one) draws the thinnest line.
    if (hx <= 0) hx = 0.5;
    if (hy <= 0) hy = 0.5;

    auto rechteck = [](int l, int t, int r, int b) {
        return Formfigur{Formfigur::Art::Rectangle, {QPoint(l, t), QPoint(r, b)}};
    };
    // The middle bars straddle the frame's centre line, half the stroke on each side.
    auto mitteWaagrecht = [&] {
        const int oben = Ganz(w(CY) - hy);
        return rechteck(x0, oben, x1, Mindestens(oben, Ganz(w(CY) + hy), 1));
    };
    auto mitteSenkrecht = [&] {
        const int links = Ganz(u(CX) - hx);
        return rechteck(links, y0, Mindestens(links, Ganz(u(CX) + hx), 1), y1);
    };
    auto obenBalken = [&] { return rechteck(x0, y0, x1, Mindestens(y0, Ganz(w(T) + 2 * hy), 1)); };
    // The bottom and right bars start at the far frame edge and grow inwards, hence -1 when they
    // would collapse.
    auto untenBalken = [&] { return rechteck(x0, y1, x1, Mindestens(y1, Ganz(w(B) - 2 * hy), -1)); };
    auto linksBalken = [&] { return rechteck(x0, y0, Mindestens(x0, Ganz(u(L) + 2 * hx), 1), y1); };
    auto rechtsBalken = [&] { return rechteck(x1, y0, Mindestens(x1, Ganz(u(R) - 2 * hx), -1), y1); };
    // Unfilled shapes become a polyline closed by repeating the first corner; filled ones a
    // polygon.
    auto ecken = [&](std::vector<QPoint> punkte) {
        if (Linie.Fuellung) return Formfigur{Formfigur::Art::Polygon, punkte};
        punkte.push_back(punkte.front());
        return Formfigur{Formfigur::Art::Polyline, punkte};
    };

    switch (Linie.Form) {
    case 1:
        return {mitteWaagrecht()};
    case 2:
        return {mitteSenkrecht()};
    case 3:
        // The diagonals are two-point polygons; their thickness comes from the pen width
        // Stiftbreite sets, not from hx or hy.
        return {{Formfigur::Art::Polygon, {QPoint(x0, y0), QPoint(x1, y1)}}};
    case 4:
        return {{Formfigur::Art::Polygon, {QPoint(x0, y1), QPoint(x1, y0)}}};
    case 5:
        return {obenBalken(), linksBalken()};
    case 6:
        return {untenBalken(), linksBalken()};
    case 7:
        return {untenBalken(), rechtsBalken()};
    case 8:
        return {obenBalken(), rechtsBalken()};
    case 9:
        return {obenBalken(), untenBalken()};
    case 10:
        return {rechtsBalken(), linksBalken()};
    case 11:
        return {mitteWaagrecht(), mitteSenkrecht()};
    case 12:
        return {ecken({QPoint(x0, y1), QPoint(x1, y1), QPoint(xm, y0)})};
    case 13:
        return {ecken({QPoint(x0, y0), QPoint(x1, ym), QPoint(x0, y1)})};
    case 14:
        return {ecken({QPoint(x0, y0), QPoint(x1, y0), QPoint(xm, y1)})};
    case 15:
        return {ecken({QPoint(x1, y0), QPoint(x1, y1), QPoint(x0, ym)})};
    case 16:
        return {ecken({QPoint(x0, y0), QPoint(x1, y0), QPoint(x1, y1), QPoint(x0, y1)})};
    case 17:
        return {ecken({QPoint(xm, y0), QPoint(x1, ym), QPoint(xm, y1), QPoint(x0, ym)})};
    case 18:
        return {{Formfigur::Art::Ellipse, {QPoint(x0, y0), QPoint(x1, y1)}}};
    default:
        return {};
    }
}

// Only this function turns figures into surface calls; pen and brush must already be set by the
// caller.
void FormZeichnen(Zeichenflaeche& Ziel, const ClassLinie& Linie, const ClassRahmen& Rahmen, double VersatzX,
                  double VersatzY, double Massstab) {
    for (const Formfigur& figur : FormGeometrie(Linie, Rahmen, VersatzX, VersatzY, Massstab, G.Zoomfaktor,
                                                G.TwipsProPixelX, G.TwipsProPixelY)) {
        const auto& p = figur.Punkte;
        switch (figur.Typ) {
        case Formfigur::Art::Rectangle:
            Ziel.Rectangle(p[0].x(), p[0].y(), p[1].x(), p[1].y());
            break;
        case Formfigur::Art::Ellipse:
            Ziel.Ellipse(p[0].x(), p[0].y(), p[1].x(), p[1].y());
            break;
        case Formfigur::Art::Polygon:
            Ziel.Polygon(p);
            break;
        case Formfigur::Art::Polyline:
            Ziel.Polyline(p);
            break;
        }
    }
}

int Stiftbreite(int16_t Form, int16_t Staerke, double Zoomfaktor, double TwipsProPixelX) {
    // Bars carry their thickness in their geometry, so a pen of 1 keeps their outline from
    // widening them.
    if (Form != 3 && Form != 4 && Form <= 11) return 1; // lines and edges are drawn as bars
    // Example: Staerke 10 at zoom 1 and 15 twips per pixel gives floor(56.7 / 15) = 3 pixels.
    const double breite = std::floor(Staerke * Strichfaktor * Zoomfaktor / TwipsProPixelX);
    // Also catches a zero, negative or NaN result.
    if (!(breite >= 1)) return 1;
    return int(std::min(breite, 32767.0));
}

std::vector<Formpass> LinienschattenPaesse(const ClassLinie& Linie, int N) {
    std::vector<Formpass> paesse;
    // A depth of zero or below gives no shadow passes.
    const double d = Linie.ShadowDeep * 10.0; // twips; the shadow does not follow the zoom
    if (d <= 0) return paesse;
    // Example: ShadowAngle 0 and Angle 0 give theta 90, so the shadow lies about d to the right
    // and close to 0 down. Only one subtraction is made, so theta is not reduced further.
    double theta = double(Linie.ShadowAngle) + 90 + Linie.Angle;
    if (theta > 360) theta -= 360;
    const double r = theta * Pi / 180;
    const double dx = std::sin(r) * d;
    const double dy = std::cos(r) * d;
    // Type 1 is one hard shadow at the full offset.
    if (Linie.ShadowType == 1) {
        paesse.push_back({dx, dy, Linie.ShadowColor1});
        return paesse;
    }
    // Otherwise N passes walk from the full offset back to the shape: with N = 4 and dx = 20 the
    // offsets are 15, 10, 5 and 0. N below 1 gives no passes.
    for (int i = 1; i <= N; ++i)
        paesse.push_back(
            {dx - dx / N * i, dy - dy / N * i, Mischfarbe(Linie.ShadowColor2, Linie.ShadowColor1, i, N)});
    return paesse;
}

std::vector<Verlaufsstreifen> LinienverlaufStreifen(const ClassLinie& Linie, const ClassRahmen& Rahmen,
                                                    double Massstab, double Zoomfaktor, double TwipsProPixelX,
                                                    double TwipsProPixelY, int N) {
    std::vector<Verlaufsstreifen> streifen;
    // Only gradient types 1 (strips advancing across) and 2 (strips advancing down) give strips.
    if (Linie.ColorCircle < 1 || Linie.ColorCircle > 2 || N < 1) return streifen;
    const double s = Massstab, tx = TwipsProPixelX, ty = TwipsProPixelY;
    const double X = Rahmen.X, Y = Rahmen.Y, B = Rahmen.Breite, Hoehe = Rahmen.Hoehe;
    // A negative stroke counts as 0; W widens the strips for strokes that sit on the frame edges.
    const double W = std::max<int>(0, Linie.Staerke) * Strichfaktor * Zoomfaktor; // full stroke, twips
    const double H = W / 2;
    // N + 1 strips, each from its own start to the far end plus one pixel. Example: a
    // 100-pixel-wide frame with N = 4 starts strips at 0, 25, 50, 75 and 100; the last is one
    // pixel wide.
    for (int i = 0; i <= N; ++i) {
        double l, t, r, b;
        if (Linie.ColorCircle == 1) {
            // A middle bar's strips cover only the stroke band around the centre line; across a
            // vertical bar they advance over the stroke width W.
            if (Linie.Form == 1) {
                l = X * s / tx + (B * s / tx / N) * i;
                t = ((Y + Hoehe / 2) * s - H) / ty;
                r = (X + B) * s / tx + 1;
                b = ((Y + Hoehe / 2) * s + H) / ty + 1;
            } else if (Linie.Form == 2) {
                l = ((X + B / 2) * s - H) / tx + (W / tx / N) * i;
                t = Y * s / ty;
                r = ((X + B / 2) * s + H) / tx + 1;
                b = (Y + Hoehe) * s / ty + 1;
            } else {
                // Other forms use the whole frame widened by W on every side.
                l = X * s / tx + (B * s / tx / N) * i - W / tx;
                t = Y * s / ty - W / ty;
                r = (X + B) * s / tx + 1 + W / tx;
                b = (Y + Hoehe) * s / ty + 1 + W / ty;
            }
        } else {
            if (Linie.Form == 1) {
                l = X * s / tx;
                t = ((Y + Hoehe / 2) * s - H) / ty + (W / ty / N) * i;
                r = (X + B) * s / tx + 1;
                b = ((Y + Hoehe / 2) * s + H) / ty + 1;
            } else if (Linie.Form == 2) {
                l = ((X + B / 2) * s - H) / tx;
                t = Y * s / ty + (Hoehe * s / ty / N) * i;
                r = ((X + B / 2) * s + H) / tx + 1;
                b = (Y + Hoehe) * s / ty + 1;
            } else {
                l = X * s / tx - W / tx;
                t = Y * s / ty + (Hoehe * s / ty / N) * i - W / ty;
                r = (X + B) * s / tx + 1 + W / tx;
                b = (Y + Hoehe) * s / ty + 1 + W / ty;
            }
        }
        streifen.push_back(
            {{Ganz(l), Ganz(t), Ganz(r), Ganz(b)}, Mischfarbe(Linie.Color1, Linie.Color2, i, N)});
    }
    return streifen;
}

namespace {

void NeutralerStift(Zeichenflaeche& Ziel) {
    Ziel.FillStyle(1);
    Ziel.FillColor(0);
    Ziel.DrawStyle(0);
    Ziel.DrawWidth(1);
}

// The surface leaves the drawer with the neutral pen and no clip, however the call ends.
struct Stiftwaechter {
    // The destructor runs on every way out, so a clip set for the gradient never outlives the
    // call.
    Zeichenflaeche& ziel;
    bool clip = false;
    ~Stiftwaechter() {
        if (clip) ziel.SelectClipRgn(0);
        NeutralerStift(ziel);
    }
};

} // namespace

void LinieZeichnen(Zeichenflaeche& Ziel, const ClassLinie& Element, const ClassRahmen& Rahmen) {
    // 1. A colour override fills the shape with it; it applies to this call's copy only, so it can
    // never reach the document.
    ClassLinie Linie = Element;
    // A negative override means none.
    if (G.Farbvorgabe > -1) {
        Linie.Fuellung = -1;
        Linie.Color2 = G.Farbvorgabe;
    }
    Linie.Angle = int16_t(WinkelNormal(Linie.Angle));

    // 2., 3.
    double Massstab = G.Zoomfaktor * G.Einheitenfaktor;
    // Preview draws at the unit factor without zoom and clears the surface first.
    if (G.Vorschaumodus != 0) {
        Ziel.Cls();
        Massstab = G.Einheitenfaktor;
    }
    NeutralerStift(Ziel);
    // Made after the neutral pen, so the reset on return never depends on what the surface held
    // before.
    Stiftwaechter waechter{Ziel};

    // 4., 5.
    Ziel.DrawWidth(int16_t(Stiftbreite(Linie.Form, Linie.Staerke, G.Zoomfaktor, G.TwipsProPixelX)));
    // Forms 12 to 18 are outlines; forms 1 to 11 are bars or diagonals.
    const bool umriss = Linie.Form > 11;
    if (umriss && Linie.Fuellung == 0) {
        Ziel.ForeColor(Linie.Color1);
        Ziel.FillStyle(1);
        Ziel.FillColor(Linie.Color1);
        Ziel.DrawStyle(0);
    } else if (Linie.Form == 3 || Linie.Form == 4) {
        Ziel.FillStyle(1);
        Ziel.FillColor(0);
    } else {
        Ziel.FillStyle(0);
        Ziel.FillColor(Linie.Color2);
    }

    // 6. Shadow, in the brush style just chosen. Its depth is a length on the page: the page picture
    // is the page enlarged by the export factor (a resolution, not a zoom), and a calendar printed
    // at another size has its page, shapes and shadows at that size; in both a twip of the page is
    // the pass's factor in twips. The screen's zoom leaves the depth alone.
    const bool papierpass = G.Vorschaumodus == 0 && (G.Exportmodus != 0 || G.Druckmodus != 0);
    // Shadow offsets are multiplied by the pass factor only on paper or export passes, never on
    // screen or in preview.
    const double papier = papierpass ? PassZoomfaktor(G) : 1;
    const int N = G.Verlaufsschritte;
    for (const Formpass& pass : LinienschattenPaesse(Linie, N)) {
        Ziel.ForeColor(pass.Farbe);
        Ziel.FillColor(pass.Farbe);
        FormZeichnen(Ziel, Linie, Rahmen, pass.VersatzX * papier, pass.VersatzY * papier, Massstab);
    }

    if (Linie.ColorCircle > 0) {
        // 7. Gradient: every strip reaches to the far end; later strips paint over earlier ones.
        waechter.clip = true;
        for (const Verlaufsstreifen& streifen : LinienverlaufStreifen(
                 Linie, Rahmen, Massstab, G.Zoomfaktor, G.TwipsProPixelX, G.TwipsProPixelY, N)) {
            Ziel.ForeColor(streifen.Farbe);
            Ziel.FillColor(streifen.Farbe);
            const Gdirechteck& r = streifen.Region;
            const int region = Ziel.CreateRectRgn(r.Links, r.Oben, r.Rechts, r.Unten);
            Ziel.SelectClipRgn(region);
            // Clip regions are device pixels that do not follow the printed card's origin.
            if (G.RegionversatzX != 0 || G.RegionversatzY != 0)
                Ziel.OffsetClipRgn(Ganz(G.RegionversatzX * G.Einheitenfaktor / G.TwipsProPixelX),
                                   Ganz(G.RegionversatzY * G.Einheitenfaktor / G.TwipsProPixelY));
            // The whole shape is drawn each time; the clip keeps only this strip's part, and later
            // strips cover the overlap, so each band keeps the colour of the last strip starting
            // before it.
            FormZeichnen(Ziel, Linie, Rahmen, 0, 0, Massstab);
            // The region is freed once drawn; the clip stays selected until the next strip or the
            // guard.
            Ziel.DeleteObject(region);
        }
    } else {
        // 8. Plain pass. Bars keep their solid brush on paper too.
        Ziel.ForeColor(Linie.Color1);
        Ziel.FillColor(Linie.Color1);
        // A filled outline draws its edge in Color1 and fills with Color2.
        if (umriss && Linie.Fuellung != 0) {
            Ziel.FillStyle(0);
            Ziel.FillColor(Linie.Color2);
        }
        FormZeichnen(Ziel, Linie, Rahmen, 0, 0, Massstab);
    }
    // 9. The guard takes the clip off and leaves the neutral pen.
}

std::vector<Symbolstrich> LinienformSymbol(int Form) {
    using A = Symbolstrich::Art;
    // Grid values of the 375-twips icon boxes: near edge 40, middle line 170, far edge 280.
    auto l = [](double x1, double y1, double x2, double y2) {
        return Symbolstrich{A::Linie, x1, y1, x2, y2};
    };
    switch (Form) {
    case 1:
        return {l(40, 170, 280, 170)};
    case 2:
        return {l(170, 40, 170, 280)};
    case 3:
        return {l(40, 40, 280, 280)};
    case 4:
        return {l(40, 280, 280, 40)};
    case 5:
        return {l(40, 40, 280, 40), l(40, 40, 40, 280)};
    case 6:
        return {l(40, 280, 280, 280), l(40, 40, 40, 280)};
    case 7:
        return {l(40, 280, 280, 280), l(280, 40, 280, 280)};
    case 8:
        return {l(40, 40, 280, 40), l(280, 40, 280, 280)};
    case 9:
        return {l(40, 40, 280, 40), l(40, 280, 280, 280)};
    case 10:
        return {l(40, 40, 40, 280), l(280, 40, 280, 280)};
    case 11:
        return {l(40, 170, 280, 170), l(170, 40, 170, 280)};
    case 12:
        return {l(40, 280, 280, 280), l(40, 280, 170, 40), l(280, 280, 170, 40)};
    case 13:
        return {l(40, 40, 40, 280), l(40, 40, 280, 170), l(40, 280, 280, 170)};
    case 14:
        return {l(40, 40, 280, 40), l(40, 40, 170, 280), l(280, 40, 170, 280)};
    case 15:
        return {l(280, 40, 280, 280), l(280, 40, 40, 170), l(280, 280, 40, 170)};
    case 16:
        return {{A::Kasten, 40, 40, 280, 280}};
    case 17:
        return {l(170, 40, 280, 170), l(170, 40, 40, 170), l(170, 280, 280, 170), l(170, 280, 40, 170)};
    case 18:
        // The circle's third value is its radius, 130, around the centre 170, 170.
        return {{A::Kreis, 170, 170, 130, 0}};
    default:
        return {};
    }
}

void LinienformSymboleZeichnen(const std::vector<Zeichenflaeche*>& Linienform) {
    // The vector is indexed by form number, so entry 0 is never drawn and all 18 icons need at
    // least 19 entries; missing boxes are skipped.
    for (int form = 1; form <= 18 && form < int(Linienform.size()); ++form) {
        Zeichenflaeche* box = Linienform[size_t(form)];
        if (!box) continue;
        for (const Symbolstrich& s : LinienformSymbol(form)) {
            switch (s.Typ) {
            case Symbolstrich::Art::Linie:
                box->Line(s.X1, s.Y1, s.X2, s.Y2);
                break;
            case Symbolstrich::Art::Kasten:
                box->Line(s.X1, s.Y1, s.X2, s.Y2, -1, Linienart::Kasten);
                break;
            case Symbolstrich::Art::Kreis:
                box->Circle(s.X1, s.Y1, s.X2);
                break;
            }
        }
    }
}
