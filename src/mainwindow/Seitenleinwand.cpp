#include "mainwindow/Seitenleinwand.h"

#include "render/Leinwand.h"

#include <QPaintEvent>
#include <QPainter>

Seitenleinwand::Seitenleinwand(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureSeite"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(1, 1);
}

void Seitenleinwand::GroesseUebernehmen() {
    const QImage& bild = Bildschirmleinwand().Seitenbild();
    setFixedSize(qMax(1, bild.width()), qMax(1, bild.height()));
    update();
}

void Seitenleinwand::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& bild = Bildschirmleinwand().Seitenbild();
    p.fillRect(e->rect(), Qt::white);
    if (!bild.isNull()) p.drawImage(e->rect().topLeft(), bild, e->rect());
}
