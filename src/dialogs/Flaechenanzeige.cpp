#include "dialogs/Flaechenanzeige.h"

#include "model/Zahlen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Flaechenanzeige::Flaechenanzeige(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Flaechenanzeige::Groesse(double breiteTwips, double hoeheTwips) {
    m_flaeche.Groesse(breiteTwips, hoeheTwips);
    // A box inside a scroll area is not sized by a layout: it takes its size itself.
    resize(sizeHint());
    updateGeometry();
    update();
}

void Flaechenanzeige::Hintergrund(int32_t farbe) {
    m_hintergrund = farbe;
    setProperty("BackColor", farbe);
    update();
}

QSize Flaechenanzeige::sizeHint() const {
    return m_flaeche.Pixelgroesse().expandedTo(QSize(1, 1)) + QSize(4, 4);
}

void Flaechenanzeige::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const RGBFarbe f = FarbeZerlegen(m_hintergrund);
    maler.fillRect(rect(), QColor(f.Rot, f.Gruen, f.Blau));
    const QImage& bild = m_flaeche.Bild();
    const QPoint ecke((width() - bild.width()) / 2, (height() - bild.height()) / 2);
    maler.drawImage(ecke, bild);
    if (hasFocus()) {
        maler.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Flaechenanzeige::mouseReleaseEvent(QMouseEvent* e) {
    if (rect().contains(e->position().toPoint())) emit geklickt();
}

void Flaechenanzeige::keyPressEvent(QKeyEvent* e) {
    // A box the user picks from can be picked with the keyboard too.
    if (focusPolicy() != Qt::NoFocus && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return)) {
        emit geklickt();
        return;
    }
    QWidget::keyPressEvent(e);
}
