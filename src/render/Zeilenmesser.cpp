#include "render/Zeilenmesser.h"

#include "model/modinit.h"
#include "render/modFonts.h"
#include "render/modSchrift.h"

Zeilenmesser::Zeilenmesser(Zeichenflaeche& flaeche, const ClassSchrift& element, double zoom)
    : m_flaeche(flaeche), m_element(element), m_zoom(zoom) {
    const int satz = SchriftZeichensatz(element.fontname);
    m_zeichensatz = satz < 0 ? Gdi::DEFAULT_CHARSET : uint8_t(satz);
    const double k = zoom * G.Einheitenfaktor;
    m_zehntelX = 1440.0 / flaeche.GetDeviceCaps(Gdi::LOGPIXELSX) / k;
    m_zehntelY = 1440.0 / flaeche.GetDeviceCaps(Gdi::LOGPIXELSY) / k;
}

Zeilenmesser::~Zeilenmesser() {
    for (const auto& [grad, schrift] : m_schriften)
        m_flaeche.DeleteObject(schrift);
}

double Zeilenmesser::EinPixelKleiner(double punkte) const {
    ClassSchrift probe = m_element;
    probe.FontSize = Wert(punkte);
    const int dpi = m_flaeche.GetDeviceCaps(Gdi::LOGPIXELSY);
    const int32_t geviert = -SchriftBeschreiben(probe, 0, m_zoom, dpi, m_zeichensatz).Hoehe;
    if (geviert <= 1 || m_zoom <= 0 || dpi <= 0) return 0;
    return double(geviert - 1) * 72.0 / (m_zoom * dpi);
}

Zeilenmass Zeilenmesser::operator()(const QString& zeile, double punkte) {
    // The line height alone is asked for once per cell; it depends on the size only.
    if (zeile.isEmpty()) {
        auto it = m_hoehen.find(punkte);
        if (it != m_hoehen.end()) return {0, it->second};
    }
    const int alt = m_flaeche.SelectObject(Schrift(punkte));
    const int abstand = m_flaeche.SetTextCharacterExtra(m_element.CharSpace);
    const QSize s = m_flaeche.GetTextExtentPoint32(zeile);
    m_flaeche.SetTextCharacterExtra(abstand);
    m_flaeche.SelectObject(alt);
    if (zeile.isEmpty()) m_hoehen[punkte] = s.height() * m_zehntelY;
    return {s.width() * m_zehntelX, s.height() * m_zehntelY};
}

int Zeilenmesser::Schrift(double punkte) {
    auto it = m_schriften.find(punkte);
    if (it != m_schriften.end()) return it->second;
    ClassSchrift probe = m_element;
    probe.FontSize = Wert(punkte);
    // Upright: the extent of a line does not depend on its angle.
    const LogFont lf =
        SchriftBeschreiben(probe, 0, m_zoom, m_flaeche.GetDeviceCaps(Gdi::LOGPIXELSY), m_zeichensatz);
    return m_schriften[punkte] = m_flaeche.CreateFontIndirect(lf);
}
