#pragma once
// The screen canvas PictureSeite as the page renderer sees it: its size in twips, the page picture
// (one pixel per 15 twips, the screen's 96 dpi) and the selection marker Rahmen lying on it.
// The main window sizes it and shows the picture; a screen pass of the renderer draws into it.

#include "platform/Rasterflaeche.h"

#include <QImage>
#include <QRect>
#include <vector>

// The marker's rectangle in canvas twips, single precision like the shape control it stands for.
struct Markerrechteck {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

class Leinwand {
public:
    double Breite = 0;     // twips
    double Hoehe = 0;      // twips
    Rasterflaeche Flaeche; // the surface the screen passes draw on (G.PictureSeite)
    Markerrechteck Rahmen;

    // The page picture, Breite x Hoehe in pixels.
    const QImage& Seitenbild() const { return Flaeche.Bild(); }

    // New size in twips. What is already drawn stays where it lies; new area is white. Registers
    // the surface as the screen target of the renderer.
    void GroesseSetzen(double breite, double hoehe);
    // Pixels of a twips length on this canvas (rounded; never negative).
    static int Pixel(double twips);

    // The page in pixels, whatever part of it the page picture holds.
    QSize Pixelgroesse() const { return Flaeche.Pixelgroesse(); }
    // The part of the page the page picture holds (pixels of the page). A page much larger than
    // the window (a high zoom) is drawn only around what the window shows.
    QRect Ausschnitt() const { return Flaeche.Ausschnitt(); }
    // What the window shows of the page (pixels of the page; empty: not known, the whole page is
    // drawn). When the page picture does not hold all of it and `folgen` allows, it takes a new
    // part, still white, and the answer is true: the page must be drawn.
    bool SichtbarSetzen(const QRect& sichtbar, bool folgen = true);

    // The pixels under the selection marks around `marke` (canvas twips), kept before a screen
    // pass draws the marks, so that a new selection can take the old marks away without drawing
    // the page again. Zurueck puts them back and forgets them; false when none are kept or the
    // page picture has changed its size or part since.
    void AuswahlUnterlageMerken(const QRectF& marke);
    bool AuswahlUnterlageZurueck();
    void AuswahlUnterlageVerwerfen() { m_unterlage.clear(); }
    // The pixels of the page the marks around `marke` may cover.
    static std::vector<QRect> Auswahlbereich(const QRectF& marke);

private:
    void AusschnittWaehlen();
    QRect m_sichtbar;
    struct Stueck {
        QPoint Ecke;
        QImage Bild;
    };
    std::vector<Stueck> m_unterlage;
    QRect m_unterlageTeil; // the part held when they were kept
    QSize m_unterlageSeite;
};

// The part of a page of `seite` pixels to draw when the window shows `sichtbar` of it: the
// visible part with half a window more on each side, on a grid of 64 pixels (so that hatch
// patterns keep their place); the whole page when that is not much less, or nothing is known.
QRect Zeichenausschnitt(const QSize& seite, const QRect& sichtbar);

// The one screen canvas of the main window.
Leinwand& Bildschirmleinwand();
