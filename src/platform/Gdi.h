#pragma once
// The small part of the device-context world that the drawers speak: a logical font as the text
// drawer fills it, the metrics the font list keeps, device-capability indices, a device
// rectangle, and the enumeration of the installed font families.

#include <QString>
#include <cstdint>
#include <functional>

namespace Gdi {

// Indices of GetDeviceCaps.
enum Geraetewert : int {
    HORZRES = 8,         // width of the drawing area, device pixels
    VERTRES = 10,        // height of the drawing area, device pixels
    LOGPIXELSX = 88,     // dots per inch across
    LOGPIXELSY = 90,     // dots per inch down
    PHYSICALWIDTH = 110, // paper width, device pixels (printer; the drawing area elsewhere)
    PHYSICALHEIGHT = 111,
    PHYSICALOFFSETX = 112, // distance of the drawing area from the paper edge (printer; 0 elsewhere)
    PHYSICALOFFSETY = 113,
};

// Background modes of text output.
enum Hintergrundmodus : int { TRANSPARENT = 1, OPAQUE = 2 };

// Fill modes of polygon regions.
enum Fuellmodus : int { ALTERNATE = 1, WINDING = 2 };

// How CombineRgn joins two regions.
enum Regionsverknuepfung : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

// Results of the region calls.
enum Regionsart : int { REGIONFEHLER = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

// The character set used for a face the font list does not hold.
constexpr uint8_t DEFAULT_CHARSET = 1;

} // namespace Gdi

// A logical font. The names follow the fields the text drawer fills; only what the drawing layer
// honours is listed as meaningful.
struct LogFont {
    int32_t Hoehe = 0;         // < 0: em height in pixels; > 0: cell height in pixels; 0: default size
    int32_t Breite = 0;        // average character width; 0 = the face's own proportions
    int32_t Escapement = 0;    // tenths of a degree, counter-clockwise
    int32_t Orientierung = 0;  // tenths of a degree; the layer turns text by Escapement
    int32_t Gewicht = 400;     // 400 regular, 700 bold, 800 extra bold
    uint8_t Kursiv = 0;        // not 0: italic
    uint8_t Unterstrichen = 0; // not 0: underlined
    uint8_t Durchgestrichen = 0;
    uint8_t Zeichensatz = 0;
    uint8_t Ausgabegenauigkeit = 0;
    uint8_t Clipgenauigkeit = 0;
    uint8_t Qualitaet = 0;
    uint8_t PitchUndFamilie = 0; // low two bits: 1 fixed pitch, 2 variable pitch
    QString Name;                // face name, never cut; a face that is not installed is substituted

    bool operator==(const LogFont&) const = default;
};

// The metrics an enumerated font family reports (pixels at the enumerating surface).
struct TextMetric {
    int32_t Hoehe = 0;
    int32_t Oberlaenge = 0;
    int32_t Unterlaenge = 0;
    int32_t MittlereBreite = 0;
    int32_t MaximaleBreite = 0;
    int32_t Gewicht = 400;
    uint8_t Kursiv = 0;
    uint8_t PitchUndFamilie = 0; // low four bits: 1 fixed pitch, 2 vector, 4 outline (TrueType), 8 device
    uint8_t Zeichensatz = 0;

    bool operator==(const TextMetric&) const = default;
};

// A device rectangle as the rectangle and region calls take it: left, top, right, bottom.
struct Gdirechteck {
    int Links = 0;
    int Oben = 0;
    int Rechts = 0;
    int Unten = 0;

    bool operator==(const Gdirechteck&) const = default;
};

// Enumerates the installed font families once each, as the screen sees them: every family of the
// font database (without its foundry suffix) and each of the common Windows face names that
// fontconfig maps to an installed family of its own (Arial, Times New Roman, Courier New, ...), so
// that documents naming them keep their names; all in alphabetical order (SchriftnameVor). The
// callback gets the family's logical font (a 12-point face at 96 dpi), its metrics, the font type
// (4: outline font) and `lParam`; it returns 0 to stop the enumeration. Returns the last value the
// callback returned (1 when none ran). Only names and the font database's cached properties are
// read, no face file: pitch, outline and symbol set are filled, the measured metrics (Hoehe,
// Oberlaenge, Unterlaenge, MittlereBreite, MaximaleBreite) stay 0.
// Whether a family's name marks it as set in one width: the word "Mono", "Monospace" or
// "Monospaced" ("Noto Sans Mono" yes, "Monotype Corsiva" no).
bool FesteBreiteNachName(const QString& familie);

// The order of the enumeration: alphabetical without regard to case, then by case.
bool SchriftnameVor(const QString& a, const QString& b);

using Schriftrueckruf = std::function<int(const LogFont&, const TextMetric&, int, intptr_t)>;
int EnumFontFamilies(const Schriftrueckruf& rueckruf, intptr_t lParam);
