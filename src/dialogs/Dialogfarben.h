#pragma once
// Colours on the controls of the property dialogs: the swatches Shape1 to Shape4 and the highlight
// of the picker pictures (FarbeMarkiert, FarbeNormal). The legacy colour value is kept as the
// widget's property "BackColor" for whoever reads it back.

#include <QColor>
#include <QWidget>
#include <cstdint>

QColor Qfarbe(int32_t rgb);

// Background (picker pictures, swatches): the colour fills the widget.
void Hinterlegen(QWidget* w, int32_t rgb);
int32_t Hintergrundfarbe(const QWidget* w);
