#include "render/modSchrift.h"

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"
#include "render/Durchlaufgedaechtnis.h"
#include "render/Rahmentextsatz.h"
#include "render/modFonts.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The drawers take pi as 3.1415: turned texts and shadows land where they always did.
constexpr double Pi = 3.1415;

int Ganz(double wert) {
    return int(AlsLong(wert));
}

int32_t Kanal(int von, int nach, int i, int N) {
    const float schritt = float(double(nach - von) / N);
    const float wert = schritt * float(i) + float(von);
    return std::clamp(int(AlsLong(wert)), 0, 255);
}

} // namespace

// Rotation helpers.

int32_t DrehversatzX(double w, double h, int32_t Winkel) {
    const double theta = Winkel * (Pi / 180);
    const double a = w / 2;
    const double b = h / 2;
    double r;
    if (90 < Winkel && Winkel < 270)
        r = a + std::abs(a * std::cos(theta)) - b * std::sin(theta);
    else
        r = a - std::abs(a * std::cos(theta)) - b * std::sin(theta);
    // The first rounding stays in a double: a wide text at a high zoom must not overflow.
    return AlsLong(RundenGerade(r) / G.Einheitenfaktor);
}

int32_t DrehversatzY(double w, double h, int32_t Winkel) {
    const double theta = Winkel * (Pi / 180);
    const double a = w / 2;
    const double b = h / 2;
    double r;
    if (Winkel > 180)
        r = b - std::abs(a * std::sin(theta)) - b * std::cos(theta);
    else
        r = b + std::abs(a * std::sin(theta)) - b * std::cos(theta);
    return AlsLong(RundenGerade(r) / G.Einheitenfaktor);
}

double PunktDrehen(double x, double y, int32_t Winkel, const QString& Achse) {
    const double theta = Winkel * (Pi / 180);
    if (Achse == QLatin1String("x")) return x * std::cos(theta) + y * std::sin(theta);
    return y * std::cos(theta) - x * std::sin(theta);
}

// The steps of one call.

int32_t WinkelNormal(double winkel) {
    const int64_t ganz = int64_t(RundenGerade(std::clamp(winkel, -1e15, 1e15)));
    return int32_t(((ganz % 360) + 360) % 360);
}

QString PlatzhalterErsetzen(const QString& text, const QDateTime& jetzt, double seriennummer,
                            const std::array<QString, 31>& felder) {
    QString t = text;
    auto ersteErsetzen = [&t](const QString& muster, const QString& durch) {
        const qsizetype p = t.indexOf(muster);
        if (p >= 0) t.replace(p, muster.size(), durch);
    };
    ersteErsetzen(QStringLiteral("#Datum"), jetzt.date().toString(QStringLiteral("dd.MM.yyyy")));
    ersteErsetzen(QStringLiteral("#Zeit"), jetzt.time().toString(QStringLiteral("HH:mm")));
    QString nummer = ZahlText(seriennummer);
    if (nummer.startsWith(QLatin1Char(' '))) nummer.remove(0, 1);
    ersteErsetzen(QStringLiteral("#Seriennummer"), nummer);

    const QString feld = QStringLiteral("#Feld");
    for (int suche = 1; suche < 100; ++suche) {
        const qsizetype p = t.indexOf(feld);
        // None left, or "#Feld" without its two characters: every further search would find the
        // same unchanged text.
        if (p < 0 || p + 7 > t.size()) break;
        const double wert = FuehrendeZahl(QStringView(t).mid(p + 5, 2));
        QString ersatz; // a number that selects no field puts in the empty text
        if (wert > 0 && wert < 31) {
            const int n = Ganz(wert);
            if (n >= 1 && n <= 30) ersatz = felder[size_t(n)];
        }
        t.replace(p, 7, ersatz);
    }
    return t;
}

double Schriftgrad(const ClassSchrift& element) {
    const auto zahl = element.FontSize.AlsZahl();
    return zahl.ok() ? zahl.Wert : 10;
}

LogFont SchriftBeschreiben(const ClassSchrift& element, int32_t winkel, double zoomfaktor, int logpixelsy,
                           uint8_t zeichensatz) {
    LogFont lf;
    lf.Hoehe = -AlsLong(Schriftgrad(element) * zoomfaktor * logpixelsy / 72.0);
    lf.Breite = 0;
    lf.Escapement = AlsLong(winkel * 10.0);
    lf.Orientierung = lf.Escapement;
    lf.Gewicht = element.Bold ? 800 : 400;
    lf.Kursiv = element.Italic ? 255 : 0;
    lf.Unterstrichen = element.Underline ? 255 : 0;
    lf.Durchgestrichen = element.Strike ? 255 : 0;
    lf.Zeichensatz = zeichensatz;
    lf.Name = element.fontname;
    return lf;
}

Textstart StartpunktBerechnen(int16_t AusrichtungH, int16_t AusrichtungV, int32_t winkel,
                              const ClassRahmen& rahmen, double W, double H, double zoomfaktor,
                              double einheitenfaktor, bool vorschau) {
    const double k = zoomfaktor * einheitenfaktor;
    const double X = rahmen.X, Y = rahmen.Y, B = rahmen.Breite, Hoehe = rahmen.Hoehe;
    double px = 0;
    double py = 0;
    switch (AusrichtungH) {
    case 0:
        px = winkel == 90    ? X + (H / 4) / k
             : winkel == 180 ? X + B - W / k
             : winkel == 270 ? X + B - (H / 4 + H) / k
                             : X;
        break;
    case 1:
        px = X + B / 2 - (W / k) / 2;
        break;
    case 2:
        px = winkel == 90    ? X + B - (H / 4 + H) / k
             : winkel == 180 ? X
             : winkel == 270 ? X + (H / 4) / k
                             : X + B - W / k;
        break;
    }
    switch (AusrichtungV) {
    case 0:
        py = winkel == 90    ? Y + (H / 4 + W) / k
             : winkel == 180 ? Y + Hoehe - H / k
             : winkel == 270 ? Y + Hoehe - (H / 4) / k
                             : Y;
        break;
    case 1:
        py = Y + Hoehe / 2 - (H / k) / 2;
        break;
    case 2:
        py = winkel == 90    ? Y + Hoehe - (H / 4) / k
             : winkel == 180 ? Y
             : winkel == 270 ? Y + (H / 4 + W) / k
                             : Y + Hoehe - H / k;
        break;
    }
    px = RundenGerade(px);
    py = RundenGerade(py);
    if (vorschau) {
        px = RundenGerade(X + B / 2 - W / einheitenfaktor / 2);
        py = RundenGerade(Y + Hoehe / 2 - H / einheitenfaktor / 2);
    }
    if (winkel != 90 || AusrichtungH == 1 || vorschau)
        px = RundenGerade(px + DrehversatzX(W, H, winkel) / zoomfaktor);
    if (winkel != 90 || AusrichtungV == 1 || vorschau)
        py = RundenGerade(py + DrehversatzY(W, H, winkel) / zoomfaktor);
    return {px, py};
}

int32_t Mischfarbe(int32_t von, int32_t nach, int i, int N) {
    if (N == 0) return von;
    const RGBFarbe a = FarbeZerlegen(von);
    const RGBFarbe b = FarbeZerlegen(nach);
    return FarbeBilden(Kanal(a.Rot, b.Rot, i, N), Kanal(a.Gruen, b.Gruen, i, N), Kanal(a.Blau, b.Blau, i, N));
}

std::vector<Textausgabe> TextschattenKopien(const ClassSchrift& element, int32_t winkel, double px, double py,
                                            double H, double zoomfaktor, double einheitenfaktor, int N) {
    std::vector<Textausgabe> kopien;
    if (element.ShadowDeep <= 0) return kopien;
    const double k = zoomfaktor * einheitenfaktor;
    const double d = H / 100 * element.ShadowDeep / zoomfaktor / einheitenfaktor;
    double phi = double(element.ShadowAngle) + 90 + winkel;
    if (phi > 360) phi -= 360;
    const double dx = std::sin(phi * Pi / 180) * d;
    const double dy = std::cos(phi * Pi / 180) * d;
    if (element.ShadowType == 1) {
        kopien.push_back({(px + dx) * k, (py + dy) * k, element.ShadowColor1});
        return kopien;
    }
    for (int i = 1; i <= N; ++i)
        kopien.push_back({(px + dx - dx / N * i) * k, (py + dy - dy / N * i) * k,
                          Mischfarbe(element.ShadowColor2, element.ShadowColor1, i, N)});
    return kopien;
}

Textverlauf TextverlaufBerechnen(int32_t winkel, int16_t ColorCircle, double x0, double y0, double W,
                                 double H, double iw, double twipsProPixelX, double twipsProPixelY,
                                 int32_t Color1, int32_t Color2, int N) {
    Textverlauf verlauf;
    if (N < 1) return verlauf;
    const double tx = twipsProPixelX, ty = twipsProPixelY;
    if (winkel > 0) {
        auto ecke = [&](double x, double y) {
            return QPointF(RundenGerade((x0 + PunktDrehen(x, y, winkel, QStringLiteral("x"))) / tx),
                           RundenGerade((y0 + PunktDrehen(x, y, winkel, QStringLiteral("y"))) / ty));
        };
        QPointF ecken[4] = {QPointF(RundenGerade(x0 / tx), RundenGerade(y0 / ty)), ecke(W + iw, 0),
                            ecke(W + iw, H), ecke(0, H)};
        const QPointF schritt = ((ColorCircle == 1 ? ecken[1] : ecken[3]) - ecken[0]) / N;
        for (int i = 0; i <= N; ++i) {
            if (i > 0)
                for (QPointF& e : ecken)
                    e += schritt;
            Verlaufsbox box{false, {}};
            for (const QPointF& e : ecken)
                box.Punkte.push_back(QPoint(Ganz(e.x()), Ganz(e.y())));
            verlauf.Boxen.push_back(box);
        }
    } else {
        double links = x0 / tx, oben = y0 / ty;
        const double rechts = (x0 + W + iw) / tx, unten = (y0 + H) / ty;
        const double sx = ColorCircle == 1 ? (rechts - links) / N : 0;
        const double sy = ColorCircle == 1 ? 0 : (unten - oben) / N;
        for (int i = 0; i <= N; ++i) {
            if (i > 0) {
                links += sx;
                oben += sy;
            }
            verlauf.Boxen.push_back(
                {true, {QPoint(Ganz(links), Ganz(oben)), QPoint(Ganz(rechts), Ganz(unten))}});
        }
    }
    for (int i = 1; i <= N; ++i)
        verlauf.Farben.push_back(Mischfarbe(Color1, Color2, i, N));
    return verlauf;
}

// The drawer.

namespace {

// Puts the created font's predecessor back and deletes the font on every way out of the call.
struct Schriftwaechter {
    Zeichenflaeche& ziel;
    int schrift;
    int vorher;
    ~Schriftwaechter() {
        ziel.SelectObject(vorher);
        ziel.DeleteObject(schrift);
    }
};

// Takes the clip off and deletes the strip's region and the next box on every way out of the
// gradient.
struct Clipwaechter {
    Zeichenflaeche& ziel;
    int region = 0;
    int box = 0;
    ~Clipwaechter() {
        ziel.SelectClipRgn(0);
        if (region) ziel.DeleteObject(region);
        if (box) ziel.DeleteObject(box);
    }
};

// An angle override serves one element: it is gone after the call, however the call ends.
struct Winkelvorgabewaechter {
    bool benutzt;
    ~Winkelvorgabewaechter() {
        if (benutzt) G.Winkelvorgabe = -1;
    }
};

} // namespace

void SchriftZeichnen(Zeichenflaeche& Ziel, ClassSchrift& Textelement, const ClassRahmen& Textrahmen) {
    // A text of the template's frames that does not fit its place is drawn as the lines it is set
    // into, each through this drawer.
    if (RahmentextZeichnen(Ziel, Textelement, Textrahmen)) return;
    // 1. Overrides apply to this call's values only; the element keeps its own colour and angle.
    const int32_t farbe1 = G.Farbvorgabe > -1 ? G.Farbvorgabe : Textelement.Color1;
    const Winkelvorgabewaechter winkelvorgabe{G.Winkelvorgabe > -1};
    const int32_t winkel = WinkelNormal(winkelvorgabe.benutzt ? G.Winkelvorgabe : double(Textelement.Angle));

    // 2. The output path follows the surface itself.
    const bool bildfeld = !Ziel.IstDrucker();
    const bool gdiDruck = !bildfeld && G.Druckmodus != 0 && G.GDIDruck != 0;

    // 3., 4., 5.
    const bool vorschau = G.Vorschaumodus != 0;
    if (vorschau) G.Zoomfaktor = 1;
    QString text = Textelement.Textstring;
    if (!vorschau && Textelement.Sichtbar == 0) text.clear();
    text = PlatzhalterErsetzen(text, Durchlaufgedaechtnis::Jetzt(), G.Seriennummer, G.Text1);

    // 6., 7.
    const QString kursivbuchstabe = Textelement.Italic ? QStringLiteral("i") : QString();
    if (Textelement.fontname.isEmpty()) {
        Textelement.fontname = QStringLiteral("Arial");
        Textelement.FontSize = Wert(QStringLiteral("20"));
    }
    const double zoom = G.Zoomfaktor;
    const double einheit = G.Einheitenfaktor;

    // 8.
    if (bildfeld) {
        if (vorschau) Ziel.Cls();
        Ziel.FontName(Textelement.fontname);
        Ziel.FontSize(Schriftgrad(Textelement) * zoom);
    }

    // 9.
    const int zeichensatz = SchriftZeichensatz(Textelement.fontname);
    const LogFont lf = SchriftBeschreiben(Textelement, winkel, zoom, Ziel.GetDeviceCaps(Gdi::LOGPIXELSY),
                                          zeichensatz < 0 ? Gdi::DEFAULT_CHARSET : uint8_t(zeichensatz));
    const int schrift = Ziel.CreateFontIndirect(lf);
    const Schriftwaechter schriftwaechter{Ziel, schrift, Ziel.SelectObject(schrift)};

    // 10. The spacing is the element's before it is measured, so that a spaced text is placed by its
    // own width and not by that of the text drawn before it.
    Ziel.SetTextCharacterExtra(Textelement.CharSpace);
    const QSize ausdehnung = Ziel.GetTextExtentPoint32(text);
    const double W = ausdehnung.width() / double(Ziel.GetDeviceCaps(Gdi::LOGPIXELSX)) * 1440;
    const double H = ausdehnung.height() / double(Ziel.GetDeviceCaps(Gdi::LOGPIXELSY)) * 1440;

    // 11.
    const Textstart start = StartpunktBerechnen(Textelement.AusrichtungH, Textelement.AusrichtungV, winkel,
                                                Textrahmen, W, H, zoom, einheit, vorschau);
    const double k = zoom * einheit;

    auto ausgeben = [&](int32_t farbe, double x, double y) {
        Ziel.ForeColor(farbe);
        Ziel.CurrentX(x);
        Ziel.CurrentY(y);
        if (gdiDruck) {
            Ziel.SelectObject(schrift);
            Ziel.TextOut(Ganz(x / G.TwipsProPixelX), Ganz(y / G.TwipsProPixelY), text);
        } else {
            Ziel.Print(text);
        }
    };

    // 12., 13.
    const int N = G.Verlaufsschritte;
    for (const Textausgabe& kopie :
         TextschattenKopien(Textelement, winkel, start.px, start.py, H, zoom, einheit, N))
        ausgeben(kopie.Farbe, kopie.X, kopie.Y);
    ausgeben(farbe1, start.px * k, start.py * k);

    // 14. The gradient writes the text again through a strip that moves across it.
    if (Textelement.ColorCircle > 0 && N > 0) {
        const double x0 = start.px * k, y0 = start.py * k;
        const double iw = Ziel.TextWidth(kursivbuchstabe);
        const Textverlauf verlauf =
            TextverlaufBerechnen(winkel, Textelement.ColorCircle, x0, y0, W, H, iw, G.TwipsProPixelX,
                                 G.TwipsProPixelY, farbe1, Textelement.Color2, N);
        // Each strip is written through its band only: the part of its box that the next box
        // leaves out (the last strip through its whole box). A strip painted only there what the
        // later strips did not paint over, so the pixels are those of strips that reach to the far
        // end of the text, and each strip costs the glyphs of its band.
        auto erzeugen = [&](const Verlaufsbox& b) {
            return b.Rechteck ? Ziel.CreateRectRgn(b.Punkte[0].x(), b.Punkte[0].y(), b.Punkte[1].x(),
                                                   b.Punkte[1].y())
                              : Ziel.CreatePolygonRgn(b.Punkte, Gdi::ALTERNATE);
        };
        Clipwaechter clip{Ziel};
        clip.box = erzeugen(verlauf.Boxen[0]);
        for (int i = 1; i <= N; ++i) {
            if (i < N) {
                const int naechste = erzeugen(verlauf.Boxen[size_t(i)]);
                clip.region = Ziel.CreateRectRgn(0, 0, 0, 0);
                Ziel.CombineRgn(clip.region, clip.box, naechste, Gdi::RGN_DIFF);
                Ziel.DeleteObject(clip.box);
                clip.box = naechste;
            } else {
                clip.region = std::exchange(clip.box, 0);
            }
            Ziel.SelectClipRgn(clip.region);
            // Clip regions are device pixels that do not follow the printed card's origin.
            if (G.RegionversatzX != 0 || G.RegionversatzY != 0)
                Ziel.OffsetClipRgn(Ganz(G.RegionversatzX * einheit / G.TwipsProPixelX),
                                   Ganz(G.RegionversatzY * einheit / G.TwipsProPixelY));
            ausgeben(verlauf.Farben[size_t(i - 1)], x0, y0);
            Ziel.SelectClipRgn(0);
            Ziel.DeleteObject(clip.region);
            clip.region = 0;
        }
    }
    // 15., 16.: the guards select the old font back, delete the new one and end the angle override.
}
