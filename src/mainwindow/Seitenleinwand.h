#pragma once
// The page canvas PictureSeite: shows the page picture of the screen canvas (render/Leinwand.h)
// at its size; the renderer draws the page, this widget only puts it on the screen.

#include <QWidget>

class Seitenleinwand : public QWidget {
public:
    explicit Seitenleinwand(QWidget* parent = nullptr);
    // Takes the size of the screen canvas's picture.
    void GroesseUebernehmen();

protected:
    void paintEvent(QPaintEvent* e) override;
};
