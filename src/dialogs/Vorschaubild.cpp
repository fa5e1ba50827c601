#include "dialogs/Vorschaubild.h"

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
