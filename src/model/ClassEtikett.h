#pragma once
// The card and label sheet record with the card background. Original names: Höhe, Farbüberlauf.

#include <QString>
#include <cstdint>

struct ClassEtikett {
    int32_t Breite = 0;        // card width, 0.1 mm
    int32_t Hoehe = 0;         // card height, 0.1 mm
    int32_t Randlinks = 0;     // stored only
    int32_t Randoben = 0;      // stored only
    int32_t Abstand_x = 0;     // gap across, 0.1 mm
    int32_t Abstand_y = 0;     // gap down, 0.1 mm
    int32_t Anzahl_x = 0;      // cards across
    int32_t Anzahl_y = 0;      // cards down
    int32_t Vorlage = 0;       // stored only
    int32_t Farbe1 = 0;        // background colour; first gradient colour
    int32_t Farbe2 = 0;        // last gradient colour
    QString Bilddatei;         // background picture
    int32_t Farbueberlauf = 0; // background: 0 none, 1 plain, 2/3 gradient, 4 picture, 5 pattern
    int32_t Design = 0;        // decorative design 1 to 13, 0 none
    int32_t Randrechts = 0;    // stored only
    int32_t Randunten = 0;     // stored only
    int32_t Links = 0;         // stored only
    int32_t Oben = 0;          // stored only
    int32_t Drehung = 0;       // stored only
    int32_t Form = 0;          // 1: round labels
    QString Maskendatei;       // stored only
    int32_t Rahmen = 0;        // stored only
    int32_t Muster = 0;        // pattern n: daten\must<n>.jpg
    int32_t Farbe3 = 0;        // colour of the decorative design
    int32_t Designbreite = 0;  // 0.1 mm
    int32_t Schnittmarken = 0; // flag
    int32_t Schnittrahmen = 0; // flag

    bool operator==(const ClassEtikett&) const = default;
};
