/*
 * Puts legacy RGB colours onto widgets and keeps the value as the BackColor property, which
 * Hintergrundfarbe reads back.
 */
#include "dialogs/Dialogfarben.h"

#include "model/Zahlen.h"

#include <QAbstractButton>

QColor Qfarbe(int32_t rgb) {
    const RGBFarbe f = FarbeZerlegen(rgb);
    return QColor(f.Rot, f.Gruen, f.Blau);
}

void Hinterlegen(QWidget* w, int32_t rgb) {
    w->setProperty("BackColor", rgb);
    if (qobject_cast<QAbstractButton*>(w)) {
        // A button's own style would paint over its palette.
        w->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(Qfarbe(rgb).name()));
        return;
    }
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qfarbe(rgb));
    w->setPalette(p);
}

int32_t Hintergrundfarbe(const QWidget* w) {
    // A widget never coloured here has no such property and reads 0.
    return w->property("BackColor").toInt();
}
