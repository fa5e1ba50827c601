/*
 * Colours a swatch label and decides which events on it count as choosing it.
 */
#include "dialogs/Farbfeld.h"

#include "model/Zahlen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

void FarbfeldFaerben(QLabel* feld, int32_t farbe) {
    // Kept as a double, so a reader gets a floating-point property.
    feld->setProperty("BackColor", double(farbe));
    const RGBFarbe f = FarbeZerlegen(farbe);
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, QColor(f.Rot, f.Gruen, f.Blau));
    feld->setPalette(p);
}

bool FarbfeldGewaehlt(const QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent*>(e)->button() == Qt::LeftButton;
    if (e->type() == QEvent::KeyPress) {
        const int taste = static_cast<const QKeyEvent*>(e)->key();
        // Key_Enter is the keypad key, Key_Return the main one.
        return taste == Qt::Key_Space || taste == Qt::Key_Return || taste == Qt::Key_Enter;
    }
    return false;
}
