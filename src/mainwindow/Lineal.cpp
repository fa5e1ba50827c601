#include "mainwindow/Lineal.h"

#include "mainwindow/Ansichtsrechnung.h"
#include "model/modinit.h"

#include <QPaintEvent>
#include <QPainter>

Lineal::Lineal(Qt::Orientation richtung, QWidget* parent) : QWidget(parent), m_richtung(richtung) {
    setObjectName(richtung == Qt::Horizontal ? QStringLiteral("PictureLinealX")
                                             : QStringLiteral("PictureLinealY"));
    // 240 twips across, enough for the 100-twip long ticks.
    if (richtung == Qt::Horizontal)
        setFixedHeight(16);
    else
        setFixedWidth(16);
}

void Lineal::Versatz(int pixel) {
    if (pixel == m_versatz) return;
    m_versatz = pixel;
    update();
}

void Lineal::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    double tpp = G.TwipsProPixelX > 0 ? G.TwipsProPixelX : 15.0;
    bool waagrecht = m_richtung == Qt::Horizontal;
    double laenge = (waagrecht ? width() : height()) * tpp;
    p.setPen(QPen(palette().color(QPalette::WindowText), 0));
    for (const Linealstrich& s : Linealstriche(laenge, G.Zoom, m_versatz * tpp)) {
        double pos = s.Position / tpp;
        double l = s.Laenge / tpp;
        if (waagrecht)
            p.drawLine(QPointF(pos, 0), QPointF(pos, l));
        else
            p.drawLine(QPointF(0, pos), QPointF(l, pos));
    }
}
