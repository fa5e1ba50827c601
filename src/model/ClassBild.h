#pragma once
// The picture element record. Original field names: Farbintensität, Schärfe.

#include <QString>
#include <cstdint>

struct ClassBild {
    int16_t Gray = 0;             // flag
    int16_t Invert = 0;           // flag
    int32_t Rotate = 0;           // hundredths of a degree
    QString File;                 // full path of the picture file
    int16_t Helligkeit = 0;       // brightness
    int16_t Kontrast = 0;
    int32_t Farbintensitaet = 0;  // saturation
    int16_t Farbverschiebung = 0; // hue shift
    int16_t Schaerfe = 0;
    QString Effekt;               // stored only
    int32_t EffektPixel = 0;      // noise, applied above 0
    int32_t EffektMosaik = 0;     // mosaic tile size, applied above 0
    int16_t EffektTrapez = 0;     // shear, hundredths of a degree
    QString File_Dir;
    QString File_Path;
    QString File_Name;
    int16_t bilddaten = 0;        // 1: data-bound picture

    bool operator==(const ClassBild&) const = default;
};
