#pragma once
// The main window's arithmetic without widgets: zoom fit, the centred start rectangle and the
// ruler ticks. Lengths in twips unless said.

#include <QRectF>
#include <QString>
#include <vector>

// The lowest zoom the window applies, in percent.
constexpr double KleinsterZoom = 10;

// Zoom in percent that fits a page of `seitenBreite` x `seitenHoehe` (0.1 mm) into a viewport of
// `viewBreite` x `viewHoehe` twips: Int(view / (page x einheiten) x 100) - 1 per direction, the
// smaller one; with `nurBreite` the width alone. A page side of 0 or less does not count; when no
// side counts `bisher` stays. Never below KleinsterZoom.
double ZoomEinpassen(double viewBreite, double viewHoehe, double seitenBreite, double seitenHoehe,
                     bool nurBreite, double einheiten, double bisher);

// The start window: 799 x 599 pixels centred on a screen of `bildschirmBreite` x `bildschirmHoehe`
// twips; left = (screen width rounded) \ 2 - 400 pixels, top likewise with 300.
QRectF Startrechteck(double bildschirmBreite, double bildschirmHoehe, double tppX, double tppY);

// The ticks of a ruler `laenge` twips long at `zoom` percent: positions in twips along the ruler
// with their length (50 short, 100 long). Short ticks every 2 mm up to 100 %, every 1 mm above;
// long ticks every 10 mm.
struct Linealstrich {
    double Position;
    int Laenge;
};
// `versatz`: how far the canvas is scrolled (twips); the ticks follow the page, so tick 0 lies at
// -versatz and only the ticks on the ruler are returned. No ticks when a tenth of a millimetre
// rounds to no twips (below about 9 %).
std::vector<Linealstrich> Linealstriche(double laenge, double zoom, double versatz = 0);

// The zoom button's ladder 50, 100, 150, 200, 400 %: one step up (`hoch`, the left button) or down
// (any other button) from `zoom`; a zoom between two steps goes to the next one in that direction,
// and beyond the ends it stays.
double Zoomstufe(double zoom, bool hoch);

// The page number a text of the page box TextSeite gives: the number its last two characters
// start with ("Seite 12" 12, "Seite 5" 5, "ab" 0).
double Seitenfeldzahl(const QString& text);
