#pragma once
// The screen canvas PictureSeite as the page renderer sees it: its size in twips, the page picture
// (one pixel per 15 twips, the screen's 96 dpi) and the selection marker Rahmen lying on it.
// The main window sizes it and shows the picture; a screen pass of the renderer draws into it.

#include "platform/Rasterflaeche.h"

#include <QImage>

// The marker's rectangle in canvas twips, single precision like the shape control it stands for.
struct Markerrechteck {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

class Leinwand {
public:
    double Breite = 0; // twips
    double Hoehe = 0;  // twips
    Rasterflaeche Flaeche; // the surface the screen passes draw on (G.PictureSeite)
    Markerrechteck Rahmen;

    // The page picture, Breite x Hoehe in pixels.
    const QImage& Seitenbild() const { return Flaeche.Bild(); }

    // New size in twips. What is already drawn stays where it lies; new area is white. Registers
    // the surface as the screen target of the renderer.
    void GroesseSetzen(double breite, double hoehe);
    // Pixels of a twips length on this canvas (rounded; never negative).
    static int Pixel(double twips);
};

// The one screen canvas of the main window.
Leinwand& Bildschirmleinwand();
