/*
 * Pure functions for the page dialog on ClassSeite and ClassEtikett. A table ties the eight sheet
 * boxes to preset columns; Blattfeld and BlattfeldSetzen translate a column number into a field,
 * and VorgabeZurueckschreiben stores the same column into the preset table, so box, field and
 * preset share one numbering. Around these sit the checks read on OK (grid spacing, export scale,
 * paper size, margins) and the background and design choices. EtikettNormalisieren combines the
 * design helpers so a loaded record snaps to what its controls can show.
 */
#include "dialogs/Seitenwerte.h"

#include "dialogs/Kastenzahl.h"
#include "model/Zahlen.h"
#include "render/Seitenhintergrund.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

// The margins come first in box order although their columns are 7 and 8; the Spalte number, not
// the position, selects the field.
const std::array<Blattkasten, Blattkastenzahl> Kaesten{{
    {"Seitelinks", "Seitenrand links", 7},
    {"SeiteOben", "Seitenrand oben", 8},
    {"KartenBreite", "Kartenbreite", 1},
    {"KartenHoehe", "Kartenhöhe", 2},
    {"KartenAnzahlX", "Anzahl nebeneinander", 3},
    {"KartenAnzahlY", "Anzahl untereinander", 4},
    {"KartenAbstandX", "Abstand zur rechten Karte", 5},
    {"KartenAbstandY", "Abstand zur unteren Karte", 6},
}};

// The position is the Farbueberlauf value; 5 is the pattern kind that HintergrundartWaehlen treats
// specially.
const std::array<const char*, Hintergrundarten> Artnamen{
    "kein Hintergrund",       "Hintergrundfarbe", "Farbverlauf links/rechts",
    "Farbverlauf oben/unten", "Bilddatei",        "Muster"};

} // namespace

// at() throws std::out_of_range for an index outside 0 to 7.
const Blattkasten& Blattkastenart(int index) {
    return Kaesten.at(size_t(index));
}

// A column outside 1 to 8 changes nothing.
void BlattfeldSetzen(ClassSeite& s, ClassEtikett& e, int spalte, int32_t wert) {
    switch (spalte) {
    case 1:
        e.Breite = wert;
        break;
    case 2:
        e.Hoehe = wert;
        break;
    case 3:
        e.Anzahl_x = wert;
        break;
    case 4:
        e.Anzahl_y = wert;
        break;
    case 5:
        e.Abstand_x = wert;
        break;
    case 6:
        e.Abstand_y = wert;
        break;
    case 7:
        s.Randlinks = wert;
        break;
    case 8:
        s.Randoben = wert;
        break;
    }
}

// A column outside 1 to 8 reads as 0.
int32_t Blattfeld(const ClassSeite& s, const ClassEtikett& e, int spalte) {
    switch (spalte) {
    case 1:
        return e.Breite;
    case 2:
        return e.Hoehe;
    case 3:
        return e.Anzahl_x;
    case 4:
        return e.Anzahl_y;
    case 5:
        return e.Abstand_x;
    case 6:
        return e.Abstand_y;
    case 7:
        return s.Randlinks;
    case 8:
        return s.Randoben;
    default:
        return 0;
    }
}

bool VorgabeBeschreibbar(int listenindex) {
    return listenindex > 0 && listenindex < 6;
}

// Writes only into presets 1 to 5, and only when the table reports the cell valid; the value is
// stored as a double Wert.
bool VorgabeZurueckschreiben(Tabelle<Wert>& tabelle, int listenindex, int spalte, int32_t wert) {
    if (!VorgabeBeschreibbar(listenindex) || !tabelle.Gueltig(listenindex, spalte)) return false;
    tabelle(listenindex, spalte) = Wert(double(wert));
    return true;
}

std::optional<double> Rasterabstand(const QString& text) {
    const double wert = Kastenzahl(text);
    // The negated test also refuses a NaN, for which every comparison is false.
    if (!(wert > 0)) return std::nullopt;
    return wert;
}

// Both sides must lie within 100 to 12000 inclusive: 99 or 12001 fails.
bool PapiergroesseDruckbar(const ClassSeite& seite) {
    for (int32_t seitenlaenge : {seite.Breite, seite.Hoehe})
        if (seitenlaenge < KleinstePapierseite || seitenlaenge > GroesstePapierseite) return false;
    return true;
}

Seitenrand UndruckbarerRand(const ClassSeite& seite) {
    // Twice the margin against the side, so that an odd side length needs no rounding.
    for (auto [rand, wert, seitenlaenge] : {std::tuple{Seitenrand::Links, seite.Randlinks, seite.Breite},
                                            std::tuple{Seitenrand::Rechts, seite.Randrechts, seite.Breite},
                                            std::tuple{Seitenrand::Oben, seite.Randoben, seite.Hoehe},
                                            std::tuple{Seitenrand::Unten, seite.Randunten, seite.Hoehe}})
        if (wert < 0 || 2 * int64_t(wert) >= seitenlaenge) return rand;
    return Seitenrand::Keiner;
}

bool SeitenraenderDruckbar(const ClassSeite& seite) {
    return UndruckbarerRand(seite) == Seitenrand::Keiner;
}

double Exportmassstab(const QString& text) {
    const double wert = Kastenzahl(text);
    // Zero, negative input and anything below 0.5 become 0.5.
    return wert < 0.5 ? 0.5 : wert;
}

const char* Hintergrundartname(int art) {
    return Artnamen.at(size_t(art));
}

void HintergrundartWaehlen(ClassEtikett& e, int art, int musternummer) {
    e.Farbueberlauf = art;
    if (art == 5) e.Bilddatei = Musterdatei(musternummer);
}

void MusterWaehlen(ClassEtikett& e, int musternummer) {
    e.Muster = musternummer;
}

QString Musterbeschriftung(int musternummer) {
    return QStringLiteral("Nr. %1").arg(musternummer);
}

void DesignbreiteSetzen(ClassEtikett& e, int reglerwert) {
    e.Designbreite = reglerwert * 10;
}

int DesignbreiteRegler(const ClassEtikett& e) {
    // Integer division: 85 gives 8, 5 gives 0 and then 1, 400 gives 30.
    return std::clamp(e.Designbreite / 10, 1, 30);
}

// The pattern is clamped before Musterdatei uses it; the design size passes through its slider
// value, so 85 becomes 80.
void EtikettNormalisieren(ClassEtikett& e) {
    e.Design = std::clamp(e.Design, 0, 13);
    e.Muster = std::clamp(e.Muster, 1, 50);
    DesignbreiteSetzen(e, DesignbreiteRegler(e));
    // Any Form other than 1, such as -1, becomes 0.
    e.Form = e.Form == 1 ? 1 : 0;
    if (e.Farbueberlauf == 5) e.Bilddatei = Musterdatei(e.Muster);
}
