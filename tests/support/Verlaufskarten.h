#pragma once
// A sheet of ten 85 x 55 mm business cards on A4, two across and five down, with the name (text 1)
// on each in 13 points bold, turned by 10 degrees, with a blended shadow of 15 % and a colour
// gradient along it: what the text drawer finds costliest to print. The tests read its PDF back;
// the benchmarks measure it.

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "support/Rahmenseite.h"

#include <QString>
#include <cstdint>

// Sets the sheet and the name on a started card edition; the gradient runs from `von` to `bis`.
inline void Verlaufskartenbogen(int32_t von, int32_t bis) {
    G.Seite.Randlinks = 150;
    G.Seite.Randoben = 130;
    G.Etikett.Anzahl_x = 2;
    G.Etikett.Anzahl_y = 5;
    G.Etikett.Breite = 850;
    G.Etikett.Hoehe = 550;
    G.Etikett.Abstand_x = 0;
    G.Etikett.Abstand_y = 0;
    ClassSchrift& name = G.Schriftliste[1];
    name.Textstring = QString::fromUtf8("Katharina Müller-Lüdenscheid");
    name.FontSize = Wert(13);
    name.Bold = -1;
    name.Angle = 10;
    name.AusrichtungH = 1; // as the text dialog stores a turned text: centred in its frame
    name.AusrichtungV = 1;
    name.ShadowDeep = 15;
    name.ShadowType = 2;
    name.ShadowAngle = 45;
    name.ShadowColor1 = FarbeBilden(120, 120, 120);
    name.ShadowColor2 = FarbeBilden(255, 255, 255);
    name.ColorCircle = 1;
    name.Color1 = von;
    name.Color2 = bis;
    Rahmenseite::Rahmen(1, 40, 30, 780, 270);
}
