/*
 * Maps the seven image sliders onto ClassBild fields through the table below: a slider value times
 * its row's factor is stored, and the stored value divided by the factor, rounded and clamped to
 * the row's range, is shown again. The rotation and shear use a fixed factor of 100, and
 * BildNormalisieren runs every slider through that round trip.
 */
#include "dialogs/Bildregler.h"

#include "model/Zahlen.h"

#include <algorithm>
#include <array>

namespace {

// Caption, minimum, maximum and factor; the row order fixes the slider index 0 to 6, which the
// switches in ReglerFeld and ReglerSetzen repeat.
const std::array<Reglerart, Bildreglerzahl> Regler{{
    {"Helligkeit", -100, 100, 10},
    {"Kontrast", -100, 100, 10},
    {"Farbverschiebung", -360, 360, 10},
    {"Farbintensität", -100, 100, 10},
    {"Schärfe", -100, 100, 10},
    {"Zusätzliche Pixel", 0, 100, 10},
    {"Mosaik", 0, 100, 1},
}};

int Innerhalb(double wert, int minimum, int maximum) {
    return int(std::clamp(RundenGerade(wert), double(minimum), double(maximum)));
}

} // namespace

// at() throws std::out_of_range for an index outside 0 to 6.
const Reglerart& Bildregler(int index) {
    return Regler.at(size_t(index));
}

int32_t ReglerFeld(const ClassBild& b, int index) {
    switch (index) {
    case 0:
        return b.Helligkeit;
    case 1:
        return b.Kontrast;
    case 2:
        return b.Farbverschiebung;
    case 3:
        return b.Farbintensitaet;
    case 4:
        return b.Schaerfe;
    case 5:
        return b.EffektPixel;
    case 6:
        return b.EffektMosaik;
    default:
        return 0;
    }
}

void ReglerSetzen(ClassBild& b, int index, int wert) {
    if (index < 0 || index >= Bildreglerzahl) return;
    const int32_t v = wert * Regler[size_t(index)].Faktor;
    switch (index) {
    case 0:
        b.Helligkeit = AlsInteger(v);
        break;
    case 1:
        b.Kontrast = AlsInteger(v);
        break;
    case 2:
        b.Farbverschiebung = AlsInteger(v);
        break;
    case 3:
        b.Farbintensitaet = v;
        break;
    case 4:
        b.Schaerfe = AlsInteger(v);
        break;
    case 5:
        b.EffektPixel = v;
        break;
    case 6:
        b.EffektMosaik = v;
        break;
    }
}

int ReglerAnzeige(const ClassBild& b, int index) {
    const Reglerart& r = Bildregler(index);
    // Example: Helligkeit stored as 47 gives 4.7, shown as 5; stored as 2000 gives 200, held at
    // 100.
    return Innerhalb(double(ReglerFeld(b, index)) / r.Faktor, r.Minimum, r.Maximum);
}

void DrehreglerSetzen(ClassBild& b, int wert) {
    b.Rotate = wert * 100;
}

QString Drehtext(int32_t rotate) {
    return QString::number(rotate / 100); // \ truncates toward zero
}

Dreheingabe DrehungGetippt(const QString& text) {
    Dreheingabe d;
    const double n = Kastenzahl(text);
    if (n < 0 || n > 360) {
        d.Ersetzen = QStringLiteral("0");
        d.Rotate = 0;
    } else {
        d.Rotate = AlsLong(n * 100);
    }
    // A typed 360 makes Rotate 36000, whose 360 the clamp holds at 359.
    d.Regler = std::clamp(d.Rotate / 100, 0, 359);
    return d;
}

void TrapezSetzen(ClassBild& b, int wert) {
    b.EffektTrapez = AlsInteger(wert * 100);
}

int TrapezAnzeige(const ClassBild& b) {
    return Innerhalb(b.EffektTrapez / 100.0, -45, 45);
}

void BildNormalisieren(ClassBild& b) {
    for (int i = 0; i < Bildreglerzahl; ++i)
        ReglerSetzen(b, i, ReglerAnzeige(b, i));
    // 36000 stays; 18049 becomes 18000 and 40000 becomes 35900.
    if (b.Rotate != 36000) b.Rotate = Innerhalb(b.Rotate / 100.0, 0, 359) * 100;
}

std::optional<double> Bildhoehe(double rahmenbreite, int bildbreite, int bildhoehe) {
    // A zero or negative size would divide by zero or flip the height.
    if (bildbreite <= 0 || bildhoehe <= 0) return std::nullopt;
    return rahmenbreite * (double(bildhoehe) / double(bildbreite));
}
