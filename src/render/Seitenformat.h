#pragma once
// The paper formats of the page dialog (procedure SeitenformatSetzen of ModSeite): the size of a
// named format, and what the dialog's width and height boxes then show.

#include "model/ClassSeite.h"

#include <QString>

// What the page dialog's boxes TextBreite and TextHöhe show, and whether they take input.
struct Seitenformatanzeige {
    QString TextBreite;
    QString TextHoehe;
    bool Aktiviert = false; // only for "Benutzerdefiniert"
    bool operator==(const Seitenformatanzeige&) const = default;
};

// Applies the format named in seite.Papier (exact name; "DIN A4", "DIN A5", "Letter", "Legal",
// "Executive" set portrait sizes in 0.1 mm, "Benutzerdefiniert" and any other name keep the
// size). The orientation changes no size. The boxes show the sizes as plain number text.
Seitenformatanzeige SeitenformatSetzen(ClassSeite& seite);

// The dialog's form: on the working page setup Arbeitsseite.
Seitenformatanzeige SeitenformatSetzen();
