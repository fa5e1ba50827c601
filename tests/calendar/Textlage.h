#pragma once
// Where the recording surface's text calls put their texts, in tenths of a millimetre of the page,
// to compare with the cells and boxes the calendar gives them.

#include "model/ClassRahmen.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Protokollflaeche.h"

#include <QRectF>
#include <QTransform>
#include <algorithm>

// Where a text call of the recording surface put its text, in tenths of a millimetre of the page:
// the surface's made-up metrics give the extent, the font's escapement turns it about its start.
inline QRectF Textflaeche(const Flaechenaufruf& a, const Zeichenflaeche& ziel) {
    const int e = Protokollflaeche::Geviert(a.Schrift);
    const QStringList zeilen = Zeichenflaeche::Zeilen(a.Text);
    qsizetype laengste = 0;
    for (const QString& z : zeilen)
        laengste = std::max(laengste, z.size());
    const double breite = double(laengste) * (e / 2.0 + a.Zustand.Zeichenabstand) * ziel.TwipsPerPixelX();
    const double hoehe = double(zeilen.size()) * double(AlsLong(e * 1.25)) * ziel.TwipsPerPixelY();
    // Print writes at the current position (twips), TextOut at a device point.
    const bool geraet = a.Name == QLatin1String("TextOut");
    QTransform drehung;
    drehung.translate(geraet ? a.Zahlen[0] * ziel.TwipsPerPixelX() : a.Zustand.CurrentX,
                      geraet ? a.Zahlen[1] * ziel.TwipsPerPixelY() : a.Zustand.CurrentY);
    drehung.rotate(-a.Schrift.Escapement / 10.0); // counter-clockwise on a y-down page
    const QRectF twips = drehung.mapRect(QRectF(0, 0, breite, hoehe));
    const double k = G.Zoomfaktor * G.Einheitenfaktor;
    return QRectF(twips.left() / k, twips.top() / k, twips.width() / k, twips.height() / k);
}

inline bool Umschliesst(const QRectF& aussen, const QRectF& innen, double spiel) {
    return innen.left() >= aussen.left() - spiel && innen.top() >= aussen.top() - spiel &&
           innen.right() <= aussen.right() + spiel && innen.bottom() <= aussen.bottom() + spiel;
}

inline QRectF Flaeche(const ClassRahmen& r) {
    return QRectF(r.X, r.Y, r.Breite, r.Hoehe);
}
