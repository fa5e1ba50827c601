#pragma once
// A ruler beside the canvas (PictureLinealX above it, PictureLinealY left of it): white, with a
// tick every 1 or 2 mm and a long tick every 10 mm at the current zoom; the ticks follow the page as
// the canvas scrolls.

#include <QWidget>

class Lineal : public QWidget {
public:
    Lineal(Qt::Orientation richtung, QWidget* parent = nullptr);
    // How far the canvas is scrolled in the ruler's direction, in pixels.
    void Versatz(int pixel);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Qt::Orientation m_richtung;
    int m_versatz = 0;
};
