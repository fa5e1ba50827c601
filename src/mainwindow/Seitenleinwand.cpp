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
    const QSize seite = Bildschirmleinwand().Pixelgroesse();
    setFixedSize(qMax(1, seite.width()), qMax(1, seite.height()));
    update();
}

void Seitenleinwand::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const Leinwand& leinwand = Bildschirmleinwand();
    const QImage& bild = leinwand.Seitenbild();
    p.fillRect(e->rect(), Qt::white);
    // The page picture may hold only the part of the page around what the window shows.
    const QRect teil = e->rect() & leinwand.Ausschnitt();
    if (!bild.isNull() && !teil.isEmpty())
        p.drawImage(teil.topLeft(), bild, teil.translated(-leinwand.Ausschnitt().topLeft()));
}
