#pragma once
// The values of the image dialog frmBild as pure functions: which field each slider sets at which
// scale, the typed rotation, the frame height a chosen picture gives, and what the controls show
// for a stored element. Original field names: Farbintensität, Schärfe.

#include "model/ClassBild.h"
#include "dialogs/Kastenzahl.h"

#include <QString>
#include <optional>

// The sliders Slider1(0) to Slider1(6) of the corrections and effects tabs.
struct Reglerart {
    const char* Beschriftung; // the caption beside the slider
    int Minimum;
    int Maximum;
    int Faktor; // stored value = slider value x Faktor
};
inline constexpr int Bildreglerzahl = 7;
const Reglerart& Bildregler(int index);

// The field a slider edits; index 0 to 6.
int32_t ReglerFeld(const ClassBild& bild, int index);
// Slider1_Change: the field := value x its scale.
void ReglerSetzen(ClassBild& bild, int index, int wert);
// What the slider shows for the stored field: divided by the scale, halves to even, within the range.
int ReglerAnzeige(const ClassBild& bild, int index);

// Slider2_Change: Rotate := value x 100; the rotation box then shows Rotate \ 100.
void DrehreglerSetzen(ClassBild& bild, int wert);
QString Drehtext(int32_t rotate);

// Text1_Change, the typed rotation in degrees: the leading number (a decimal comma counts as the
// point); below 0 or above 360 the box is reset to "0" and the rotation is 0; else hundredths of
// a degree, halves to even. `Ersetzen` is the text the box must show instead, or a null string.
struct Dreheingabe {
    int32_t Rotate = 0;
    QString Ersetzen;
    int Regler = 0; // Slider2 := Rotate \ 100, held within the slider's 0 to 359
};
Dreheingabe DrehungGetippt(const QString& text);

// Slider3_Click: EffektTrapez := value x 100; the slider shows the field / 100, halves to even.
void TrapezSetzen(ClassBild& bild, int wert);
int TrapezAnzeige(const ClassBild& bild);

// The controls loaded from a stored element, with the values their change handlers leave: each
// slider field becomes a multiple of its scale within the slider's range; a rotation becomes whole
// degrees from 0 to 359 (exactly 360 degrees is kept: the box shows 360, the slider 0). The shear
// is kept as stored (its slider reacts to the user only).
void BildNormalisieren(ClassBild& bild);

// The frame height that keeps a picture's proportions at the frame's width; none when the picture
// has no size (it could not be loaded), so the frame keeps its height.
std::optional<double> Bildhoehe(double rahmenbreite, int bildbreite, int bildhoehe);
