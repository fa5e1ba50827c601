#pragma once
// A ruler beside the canvas (PictureLinealX above it, PictureLinealY left of it): white, with a
// tick every 1 or 2 mm and a long tick every 10 mm at the current zoom, from its own start.

#include <QWidget>

class Lineal : public QWidget {
public:
    Lineal(Qt::Orientation richtung, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Qt::Orientation m_richtung;
};
