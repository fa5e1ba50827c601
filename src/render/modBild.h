#pragma once
// The image loader (module modBild) as the page renderer uses it: an image element's picture,
// loaded with its corrections and effects (BildLaden on the imaging control), drawn on a surface
// (the control's Render).

#include "model/ClassBild.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class Zeichenflaeche;

// Turns the size of the loaded picture (pixels, corrections such as rotation and shear included)
// into the rectangle it is stretched over, in twips of the surface. The frame pass fits pictures
// to their frame through it; a card background ignores the size.
using Bildplatz = std::function<QRectF(const QSizeF& bildgroesse)>;

// Loads the picture of `Bild` and draws it on `Ziel` into the rectangle that `Platz` gives.
// Returns "" when it was drawn or there was nothing to draw, else the loader's error text for the
// user (a damaged or unreadable file). Never shows a message itself: the page pass collects the
// errors and reports each file once after the pass.
QString BildZeichnen(Zeichenflaeche& Ziel, const ClassBild& Bild, const Bildplatz& Platz);
