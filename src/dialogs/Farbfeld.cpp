#include "dialogs/Farbfeld.h"

#include "model/Zahlen.h"

#include <QLabel>
#include <QPalette>

void FarbfeldFaerben(QLabel* feld, int32_t farbe) {
    feld->setProperty("BackColor", double(farbe));
    const RGBFarbe f = FarbeZerlegen(farbe);
    QPalette p = feld->palette();
    p.setColor(QPalette::Window, QColor(f.Rot, f.Gruen, f.Blau));
    feld->setPalette(p);
}
