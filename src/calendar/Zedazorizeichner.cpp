// The thin adapter between the calendar generator's cells and the drawers: each cell loads the
// working frame, sets the overrides of its one drawing call and draws the design element there.

#include "calendar/modZedazori.h"

#include "calendar/Zedazorigenerator.h"
#include "calendar/Zelltextsatz.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"
#include "render/Durchlaufgedaechtnis.h"
#include "render/ModLinie.h"
#include "render/Zeichenziel.h"
#include "render/modFonts.h"
#include "render/modSchrift.h"

#include <map>
#include <optional>

namespace {

// However a call ends (a drawer that throws included), no colour or angle override outlives it,
// and a text element holds the text of its last cell as a finished redraw leaves it.
struct Vorgabenwaechter {
    ClassSchrift* element = nullptr;
    std::optional<QString> endtext;
    std::optional<Wert> grad; // the element's own size while a cell draws it smaller
    bool winkel = false;
    ~Vorgabenwaechter() {
        G.Farbvorgabe = -1;
        if (winkel) G.Winkelvorgabe = -1;
        if (element && grad) element->FontSize = *grad;
        if (element && endtext) element->Textstring = *endtext;
    }
};

// Measures lines on the target in the font the text drawer makes of the element, at the pass's
// scale: what fits here fits where it is drawn. Its fonts live for one element's cells.
class Zellmesser {
public:
    Zellmesser(Zeichenflaeche& ziel, const ClassSchrift& element) : m_ziel(ziel), m_element(element) {
        const int satz = SchriftZeichensatz(element.fontname);
        m_zeichensatz = satz < 0 ? Gdi::DEFAULT_CHARSET : uint8_t(satz);
        const double k = G.Zoomfaktor * G.Einheitenfaktor;
        m_zehntelX = 1440.0 / ziel.GetDeviceCaps(Gdi::LOGPIXELSX) / k;
        m_zehntelY = 1440.0 / ziel.GetDeviceCaps(Gdi::LOGPIXELSY) / k;
    }
    ~Zellmesser() {
        for (const auto& [grad, schrift] : m_schriften)
            m_ziel.DeleteObject(schrift);
    }
    Zellmesser(const Zellmesser&) = delete;
    Zellmesser& operator=(const Zellmesser&) = delete;

    Zeilenmass operator()(const QString& zeile, double punkte) {
        const int alt = m_ziel.SelectObject(Schrift(punkte));
        const int abstand = m_ziel.SetTextCharacterExtra(m_element.CharSpace);
        const QSize s = m_ziel.GetTextExtentPoint32(zeile);
        m_ziel.SetTextCharacterExtra(abstand);
        m_ziel.SelectObject(alt);
        return {s.width() * m_zehntelX, s.height() * m_zehntelY};
    }

private:
    int Schrift(double punkte) {
        auto it = m_schriften.find(punkte);
        if (it != m_schriften.end()) return it->second;
        ClassSchrift probe = m_element;
        probe.FontSize = Wert(punkte);
        // Upright: the extent of a line does not depend on its angle.
        const LogFont lf =
            SchriftBeschreiben(probe, 0, G.Zoomfaktor, m_ziel.GetDeviceCaps(Gdi::LOGPIXELSY), m_zeichensatz);
        return m_schriften[punkte] = m_ziel.CreateFontIndirect(lf);
    }

    Zeichenflaeche& m_ziel;
    const ClassSchrift& m_element;
    uint8_t m_zeichensatz = 0;
    double m_zehntelX = 0, m_zehntelY = 0;
    std::map<double, int> m_schriften;
};

// The calendar's own texts keep to their cells; title, footer, month name and picture caption may
// be made smaller to fit their boxes first. Elements outside the convention are drawn as they are.
bool Eingepasst(int element) {
    return element >= 1 && element <= 8;
}
bool Verkleinerbar(int element) {
    return element == 1 || element == 2 || element == 7 || element == 8;
}

// One cell of a text element on the target: set into its cell, then each line drawn in its frame.
void ZelleSchreiben(Zeichenflaeche& ziel, ClassSchrift& element, const Kalenderzelle& zelle,
                    std::optional<Zellmesser>& messer, Vorgabenwaechter& waechter) {
    auto zeichnen = [&](const QString& text, const ClassRahmen& rahmen) {
        element.Textstring = text;
        G.Winkelvorgabe = zelle.Winkelvorgabe;
        SchriftZeichnen(ziel, element, rahmen);
    };
    if (!Eingepasst(zelle.Element) || element.Sichtbar == 0 || G.Vorschaumodus != 0) {
        zeichnen(zelle.Text, zelle.Rahmen);
        return;
    }
    // What the text drawer would leave in an element without a font, before it is measured.
    if (element.fontname.isEmpty()) {
        element.fontname = QStringLiteral("Arial");
        element.FontSize = Wert(QStringLiteral("20"));
    }
    if (!messer) messer.emplace(ziel, element);
    const double punkte = Schriftgrad(element);
    Zelltextvorgabe vorgabe;
    vorgabe.Winkel = WinkelNormal(zelle.Winkelvorgabe > -1 ? zelle.Winkelvorgabe : double(element.Angle));
    vorgabe.AusrichtungH = element.AusrichtungH;
    vorgabe.AusrichtungV = element.AusrichtungV;
    vorgabe.Punkte = punkte;
    vorgabe.Mindestpunkte = Verkleinerbar(zelle.Element) ? KleinsterSchriftgrad : punkte;
    // The placeholders are filled before measuring: the date is longer than "#Datum".
    const QString text =
        PlatzhalterErsetzen(zelle.Text, Durchlaufgedaechtnis::Jetzt(), G.Seriennummer, G.Text1);
    const Zelltextsatz satz = ZelltextSetzen(text, zelle.Rahmen, vorgabe, std::ref(*messer));
    if (satz.Zeilen.size() == 1 && satz.Zeilen.front() == text && satz.Punkte == punkte) {
        zeichnen(zelle.Text, zelle.Rahmen);
        return;
    }
    if (satz.Punkte != punkte) {
        if (!waechter.grad) waechter.grad = element.FontSize;
        element.FontSize = Wert(satz.Punkte);
    }
    for (size_t i = 0; i < satz.Zeilen.size(); ++i)
        zeichnen(satz.Zeilen[i], satz.Rahmen[i]);
    if (waechter.grad) element.FontSize = *waechter.grad;
}

int Rahmennummer(double Rahmenindex) {
    return int(AlsLong(Rahmenindex));
}

} // namespace

void ZedazoriTextZeichnen(double Rahmenindex) {
    Vorgabenwaechter waechter;
    waechter.winkel = true;
    G.Winkelvorgabe = -1;
    const Kalenderstand stand = KalenderstandAus(G);
    const Zellenliste zellen =
        ZedazoriTextZellen(G, stand, KalenderseiteBerechnen(G, stand), Rahmennummer(Rahmenindex));
    if (zellen.Element < 1) return;
    // The list does not grow while the page is drawn, so the reference stays valid.
    ClassSchrift& element = G.Schriftliste[size_t(zellen.Element)];
    waechter.element = &element;
    waechter.endtext = zellen.Elementtext;
    Zeichenflaeche* ziel = Zeichenziel();
    std::optional<Zellmesser> messer;
    for (const Kalenderzelle& zelle : zellen.Zellen) {
        G.Arbeitsrahmen = zelle.Rahmen;
        element.Textstring = zelle.Text;
        G.Farbvorgabe = zelle.Farbvorgabe;
        if (ziel) ZelleSchreiben(*ziel, element, zelle, messer, waechter);
        G.Farbvorgabe = -1;
        G.Winkelvorgabe = -1;
    }
}

void ZedazoriRahmenZeichnen(double Rahmenindex) {
    Vorgabenwaechter waechter;
    const Kalenderstand stand = KalenderstandAus(G);
    const Zellenliste zellen =
        ZedazoriRahmenZellen(G, stand, KalenderseiteBerechnen(G, stand), Rahmennummer(Rahmenindex));
    if (zellen.Element < 1) return;
    const ClassLinie& element = G.Linienliste[size_t(zellen.Element)];
    Zeichenflaeche* ziel = Zeichenziel();
    for (const Kalenderzelle& zelle : zellen.Zellen) {
        G.Arbeitsrahmen = zelle.Rahmen;
        G.Farbvorgabe = zelle.Farbvorgabe;
        if (ziel) LinieZeichnen(*ziel, element, G.Arbeitsrahmen);
        G.Farbvorgabe = -1;
    }
}
