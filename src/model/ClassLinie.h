#pragma once
// The line and shape element record. Original field names: Stärke, Füllung.

#include <cstdint>

struct ClassLinie {
    int32_t Color1 = 0;      // stroke; plain fill; first colour of a gradient
    int32_t Color2 = 0;      // fill; last colour of a gradient
    int16_t Form = 0;        // shape kind 1 to 18
    int16_t Angle = 0;       // added to the shadow direction
    int32_t ShadowColor1 = 0;
    int32_t ShadowColor2 = 0;
    int16_t ShadowAngle = 0;
    int16_t ShadowDeep = 0;
    int16_t ShadowType = 0;
    int16_t ShadowWay = 0;   // stored only
    float Height = 0;        // width parameter of gradient strips
    int16_t ColorCircle = 0; // fill: 0 plain, 1 left to right, 2 top to bottom
    float X = 0;             // stored only
    float Y = 0;             // stored only
    float widht = 0;         // stored only
    int16_t Staerke = 0;     // stroke width
    int16_t Fuellung = 0;    // flag: the shape is filled

    bool operator==(const ClassLinie&) const = default;
};
