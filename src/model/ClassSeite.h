#pragma once
// The page setup record. Original field names: Höhe, Fußzeile, Maßeinheit.

#include <QString>
#include <cstdint>

struct ClassSeite {
    QString Papier;          // "DIN A4", "DIN A5", "Letter", "Legal", "Executive", "Benutzerdefiniert"
    int32_t Randlinks = 0;   // 0.1 mm; also the left margin of the first card
    int32_t Breite = 0;      // 0.1 mm
    int32_t Hoehe = 0;       // 0.1 mm
    int32_t Randoben = 0;    // 0.1 mm; also the top margin of the first card
    int32_t Randrechts = 0;
    int32_t Randunten = 0;
    int32_t Kopfzeile = 0;   // unused, kept for the record's shape
    int32_t Fusszeile = 0;
    QString Masseinheit;
    int16_t Querformat = 0;  // flag; kept in the settings only
    int32_t BackFarbe = 0;
    int32_t BackFarbe2 = 0;
    int16_t BackTyp = 0;
    int16_t BackFarbverlaufart = 0;
    int16_t BackBereich = 0;
    QString BackBilddatei;

    bool operator==(const ClassSeite&) const = default;
};
