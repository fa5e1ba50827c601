#pragma once
// What the calendar generator works on and what it hands back: the calendar state of one page,
// the values computed once per page, and the cells of one design frame.

#include "model/ClassRahmen.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/Kalenderrechnung.h"

// The calendar state the generator expands a design for. `KalenderstandAus` fills it from the
// shared state; a caller may change any field (a test, the print run, the edit mode of the panel).
struct Kalenderstand {
    int Typ = 1;               // Zedazorityp: 1 half year ... 7 planner
    int Jahr = 2002;           // Zedazorijahr
    int Seite = 1;             // Zedazoriseite, from 1
    Wochenstart Woche;         // type 6: Wochenstarttag, Wochenstartmonat of the page
    bool Kalendermodus = true; // Zedazorimodus; off: every element once, at its first cell
    bool Editiermodus = false; // ZedazoriEditieren: every element once, at its first cell
    QString Titel;             // text of the title box of the calendar panel
    QString Unterschrift;      // text of the footer box of the calendar panel
};

// Values of one calendar page, computed from the design before any frame is drawn, so that no
// frame depends on the paint order or on the page drawn before. A step that the design has no
// frame for is empty; the walks that need it stop where they would use it.
struct Kalenderseite {
    // 0.1 mm. Types 1, 2: the month step (frame 32); type 3: the month column width (month
    // frame); type 4: the column step (frame 38).
    std::optional<double> Zellbreite;
    // 0.1 mm. Types 4 to 7: the row step (frame 38); type 3: the offset of the second half
    // (half the height of the background frame).
    std::optional<double> Zellhoehe;
    // Types 4 and 5: the picture file that image element 1 shows on this page (Monatsbild).
    std::optional<QString> Monatsbild;
    // Type 6: where the next week page starts (NaechsterStarttag, NaechsterStartmonat); month 13
    // when this page reaches 31 December.
    std::optional<Wochenstart> Naechster;

    bool operator==(const Kalenderseite&) const = default;
};

// One drawing call of a design element: load `Rahmen` into Arbeitsrahmen, set Farbvorgabe and
// Winkelvorgabe, draw element `Element` (with `Text` as its Textstring in the text half), then
// set Farbvorgabe back to -1.
struct Kalenderzelle {
    ClassRahmen Rahmen;        // the working frame of the cell, 0.1 mm
    int Element = 0;           // index in Schriftliste (text half) or Linienliste (frame half)
    QString Text;              // text half: the text to draw, never empty; frame half: empty
    int32_t Farbvorgabe = -1;  // colour override of this call; -1 none
    double Winkelvorgabe = -1; // text half: angle override in degrees; -1 none
    int Tag = 0;               // the walk's day counter at this cell (copy counter of month
    int Monat = 0;             // and page elements) and its month counter

    bool operator==(const Kalenderzelle&) const = default;
};

struct Zellenliste {
    int Element = 0;                   // the frame's element index; 0 when frame or element is missing
    std::vector<Kalenderzelle> Zellen; // in drawing order
    // Text half: the design element keeps the text of its last cell in its Textstring (that is
    // what a saved design holds and what the text dialog shows); empty when the walk sets none.
    std::optional<QString> Elementtext;

    bool operator==(const Zellenliste&) const = default;
};
