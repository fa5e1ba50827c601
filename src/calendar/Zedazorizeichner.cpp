// The thin adapter between the calendar generator's cells and the drawers: each cell loads the
// working frame, sets the overrides of its one drawing call and draws the design element there.

#include "calendar/modZedazori.h"

#include "calendar/Zedazorigenerator.h"
#include "calendar/Zelltextsatz.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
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

// Measures lines on a surface in the font the text drawer makes of the element, at a scale. Its
// fonts live for one element's cells.
class Zellmesser {
public:
    Zellmesser(Zeichenflaeche& flaeche, const ClassSchrift& element, double zoom)
        : m_flaeche(flaeche), m_element(element), m_zoom(zoom) {
        const int satz = SchriftZeichensatz(element.fontname);
        m_zeichensatz = satz < 0 ? Gdi::DEFAULT_CHARSET : uint8_t(satz);
        const double k = zoom * G.Einheitenfaktor;
        m_zehntelX = 1440.0 / flaeche.GetDeviceCaps(Gdi::LOGPIXELSX) / k;
        m_zehntelY = 1440.0 / flaeche.GetDeviceCaps(Gdi::LOGPIXELSY) / k;
    }
    ~Zellmesser() {
        for (const auto& [grad, schrift] : m_schriften)
            m_flaeche.DeleteObject(schrift);
    }
    Zellmesser(const Zellmesser&) = delete;
    Zellmesser& operator=(const Zellmesser&) = delete;

    Zeilenmass operator()(const QString& zeile, double punkte) {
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

private:
    int Schrift(double punkte) {
        auto it = m_schriften.find(punkte);
        if (it != m_schriften.end()) return it->second;
        ClassSchrift probe = m_element;
        probe.FontSize = Wert(punkte);
        // Upright: the extent of a line does not depend on its angle.
        const LogFont lf =
            SchriftBeschreiben(probe, 0, m_zoom, m_flaeche.GetDeviceCaps(Gdi::LOGPIXELSY), m_zeichensatz);
        return m_schriften[punkte] = m_flaeche.CreateFontIndirect(lf);
    }

    Zeichenflaeche& m_flaeche;
    const ClassSchrift& m_element;
    double m_zoom;
    uint8_t m_zeichensatz = 0;
    double m_zehntelX = 0, m_zehntelY = 0;
    std::map<double, int> m_schriften;
    std::map<double, double> m_hoehen;
};

// Calendar texts are set into their cells by one measure for every target: the page as a 96 dpi
// picture enlarged 12.5 times, as fine as a 1,200 dpi print. A text then breaks at the same words
// on screen, in the page picture and in print, whatever the zoom makes of its font's pixels.
constexpr double Messzoom = 12.5;
Zeichenflaeche* messflaeche = nullptr;
double messzoom = Messzoom;

Zeichenflaeche& Messflaeche() {
    if (messflaeche) return *messflaeche;
    // Lives as long as the program: its fonts must not outlast the application's font database.
    static Rasterflaeche* eigene = new Rasterflaeche();
    return *eigene;
}

// The measures of one element's cells: the common one for the lines, the target's for what the
// target's whole-pixel fonts make a little longer.
struct Zellmesse {
    Zellmesse(Zeichenflaeche& ziel, const ClassSchrift& element)
        : satz(Messflaeche(), element, messzoom), ziel(ziel, element, G.Zoomfaktor) {}
    Zellmesser satz;
    Zellmesser ziel;
};

// The calendar's own texts keep to their cells; title, footer, month name and picture caption may
// be made smaller to fit their boxes first. Elements outside the convention are drawn as they are.
bool Eingepasst(int element) {
    return element >= 1 && element <= 8;
}
bool Verkleinerbar(int element) {
    return element == 1 || element == 2 || element == 7 || element == 8;
}

// The longest start of `zeile` that the target draws within `laenge`.
QString AufZielKuerzen(QString zeile, double punkte, double laenge, Zellmesser& ziel) {
    if (ziel(zeile, punkte).Breite <= laenge) return zeile;
    qsizetype unten = 0, oben = zeile.size() - 1;
    while (unten < oben) {
        const qsizetype mitte = (unten + oben + 1) / 2;
        if (ziel(zeile.left(mitte).trimmed(), punkte).Breite <= laenge)
            unten = mitte;
        else
            oben = mitte - 1;
    }
    return zeile.left(unten).trimmed();
}

// One cell of a text element on the target: set into its cell, then each line drawn in its frame.
void ZelleSchreiben(Zeichenflaeche& ziel, ClassSchrift& element, const Kalenderzelle& zelle,
                    std::optional<Zellmesse>& messe, Vorgabenwaechter& waechter) {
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
    if (!messe) messe.emplace(ziel, element);
    const double punkte = Schriftgrad(element);
    Zelltextvorgabe vorgabe;
    vorgabe.Winkel = WinkelNormal(zelle.Winkelvorgabe > -1 ? zelle.Winkelvorgabe : double(element.Angle));
    vorgabe.AusrichtungH = element.AusrichtungH;
    vorgabe.AusrichtungV = element.AusrichtungV;
    vorgabe.Punkte = punkte;
    vorgabe.Mindestpunkte = Verkleinerbar(zelle.Element) ? KleinsterSchriftgrad : punkte;
    // The placeholders are filled before measuring: the date is longer than "#Datum".
    const QString text =
        zelle.Text.contains(u'#')
            ? PlatzhalterErsetzen(zelle.Text, Durchlaufgedaechtnis::Jetzt(), G.Seriennummer, G.Text1)
            : zelle.Text;
    const Zelltextsatz satz = ZelltextSetzen(text, zelle.Rahmen, vorgabe, std::ref(messe->satz));
    // On the target a line may come out a little longer than measured, its font made to whole
    // pixels: what does not fit there is cut at the cell's edge.
    const double laenge = Zeilenlaenge(zelle.Rahmen, vorgabe, messe->ziel(QString(), satz.Punkte).Hoehe);
    std::vector<QString> zeilen;
    for (const QString& z : satz.Zeilen)
        zeilen.push_back(AufZielKuerzen(z, satz.Punkte, laenge, messe->ziel));
    if (zeilen.size() == 1 && zeilen.front() == text && satz.Punkte == punkte) {
        zeichnen(zelle.Text, zelle.Rahmen);
        return;
    }
    if (satz.Punkte != punkte) {
        if (!waechter.grad) waechter.grad = element.FontSize;
        element.FontSize = Wert(satz.Punkte);
    }
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (!zeilen[i].isEmpty()) zeichnen(zeilen[i], satz.Rahmen[i]);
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
    std::optional<Zellmesse> messe;
    for (const Kalenderzelle& zelle : zellen.Zellen) {
        G.Arbeitsrahmen = zelle.Rahmen;
        element.Textstring = zelle.Text;
        G.Farbvorgabe = zelle.Farbvorgabe;
        if (ziel) ZelleSchreiben(*ziel, element, zelle, messe, waechter);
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

void ZelltextMessflaecheSetzen(Zeichenflaeche* flaeche, double zoom) {
    messflaeche = flaeche;
    messzoom = flaeche ? zoom : Messzoom;
}
