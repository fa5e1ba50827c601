#pragma once
// Font sizes typed with a decimal comma or point into a size box, under either number format: the
// size stored and the size the box shows again, with the German comma. The text dialog and the text toolbar
// take them alike.

#include "model/Zahlen.h"

#include <vector>

struct Kommagroesse {
    Zahlenformat format;
    const char* eingabe;
    double gespeichert;
    const char* angezeigt;
};

inline std::vector<Kommagroesse> Kommagroessen() {
    return {
        {Zahlenformat::Komma(), "8,5", 8.5, "8,5"},
        {Zahlenformat::Komma(), "10.25", 10.25, "10,25"},
        {Zahlenformat::Komma(), "11.5", 11.5, "11,5"},
        {Zahlenformat::Komma(), "4,5", 4.5, "4,5"}, // just above the smallest size
        {Zahlenformat::Punkt(), "8,5", 8.5, "8,5"},
        {Zahlenformat::Punkt(), "13.5", 13.5, "13,5"},
    };
}
