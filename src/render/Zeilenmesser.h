#pragma once
// Measures lines on a surface in the font the text drawer makes of a text element, at a scale, in
// tenths of a millimetre of the page. Its fonts live as long as it does: one text, or one
// element's calendar cells.

#include "calendar/Zelltextsatz.h"
#include "model/ClassSchrift.h"
#include "platform/Zeichenflaeche.h"

#include <QSize>
#include <map>

class Zeilenmesser {
public:
    Zeilenmesser(Zeichenflaeche& flaeche, const ClassSchrift& element, double zoom);
    ~Zeilenmesser();
    Zeilenmesser(const Zeilenmesser&) = delete;
    Zeilenmesser& operator=(const Zeilenmesser&) = delete;

    // The size at which this surface's font of the element is one whole pixel of em height
    // smaller than at `punkte`; 0 when it has no smaller one.
    double EinPixelKleiner(double punkte) const;

    Zeilenmass operator()(const QString& zeile, double punkte);

private:
    int Schrift(double punkte);

    Zeichenflaeche& m_flaeche;
    const ClassSchrift& m_element;
    double m_zoom;
    uint8_t m_zeichensatz = 0;
    double m_zehntelX = 0, m_zehntelY = 0;
    std::map<double, int> m_schriften;
    std::map<double, double> m_hoehen;
};
