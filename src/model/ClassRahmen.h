#pragma once
// The frame record. Original field name: Höhe.

#include "model/Wert.h"

#include <QString>
#include <cstdint>

struct ClassRahmen {
    double X = 0;             // left edge, 0.1 mm
    double Y = 0;             // top edge, 0.1 mm
    int16_t z = 0;            // paint order, 1 to AnzahlRahmen on a page
    int16_t Sichtbar = 0;     // flag
    int16_t Verankert = 0;    // -1: no handles, cannot be moved on the canvas
    int16_t Proportional = 0; // -1: resizing keeps the ratio
    double Breite = 0;        // 0.1 mm
    double Hoehe = 0;         // 0.1 mm
    Wert Objektnummer;        // element index; the text of the file line after a load
    QString Objekttyp;        // "Schrift", "Bild", "Linie" or "RTF"
    int16_t Data = 0;         // flag; never written to documents
    int16_t bilddaten = 0;    // 1: data-bound picture frame (field 21 of the current record)

    bool operator==(const ClassRahmen&) const = default;
};
