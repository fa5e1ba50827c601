#pragma once
// The text element record.

#include "model/Wert.h"

#include <QString>
#include <cstdint>

struct ClassSchrift {
    int32_t ShadowColor1 = 0;
    int32_t ShadowColor2 = 0;
    int16_t ShadowDeep = 0;   // percent of the text height; 0 = no shadow
    int16_t ShadowType = 0;   // 1 hard shadow, other values blended
    int16_t ShadowWay = 0;    // stored only
    int16_t ShadowAngle = 0;  // degrees
    int16_t Angle = 0;        // rotation, degrees
    int16_t CharSpace = 0;    // extra space between characters, device units
    QString fontname;
    Wert FontSize;            // points; the text of the file line after a load
    int16_t Underline = 0;
    int16_t Italic = 0;
    int16_t Bold = 0;
    int16_t Strike = 0;
    int32_t Color1 = 0;
    int32_t Color2 = 0;
    double X = 0;             // stored only
    double Top = 0;           // stored only
    double widht = 0;         // stored only
    double Height = 0;        // stored only
    int16_t z = 0;            // stored only
    int16_t ColorCircle = 0;  // gradient: 0 none, 1 left to right, above 1 top to bottom
    QString Textstring;
    int16_t Data = 0;         // stored only
    int16_t AusrichtungH = 0; // 0 left, 1 centre, 2 right
    int16_t AusrichtungV = 0; // 0 top, 1 centre, 2 bottom
    int16_t Sichtbar = 0;     // flag

    bool operator==(const ClassSchrift&) const = default;
};
