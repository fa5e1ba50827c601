#include "dialogs/Vorschaubild.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

Vorschaubild::Vorschaubild(double breiteTwips, double hoeheTwips, QWidget* parent)
    : QWidget(parent),
      m_flaeche(QSize(int(std::lround(breiteTwips / 15)), int(std::lround(hoeheTwips / 15)))) {
    setFixedSize(m_flaeche.Pixelgroesse());
    m_flaeche.BackColor(0xFFFFFF);
    m_flaeche.Cls();
}

void Vorschaubild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_flaeche.Bild());
}

void Vorschaubild::mouseReleaseEvent(QMouseEvent* e) {
    if (Klick && rect().contains(e->position().toPoint())) Klick();
}

// A picture that acts as a button takes the space bar like one.
void Vorschaubild::keyPressEvent(QKeyEvent* e) {
    if (Klick && (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return)) {
        Klick();
        return;
    }
    QWidget::keyPressEvent(e);
}
