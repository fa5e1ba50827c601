#pragma once
// A preview picture of a property dialog (PicMusterSchrift, PicMusterLinie): a picture surface of a
// fixed size that the program's drawers draw on, shown as it is.

#include "platform/Rasterflaeche.h"

#include <QWidget>
#include <functional>

class Vorschaubild : public QWidget {
public:
    // Size in twips (15 twips per pixel).
    Vorschaubild(double breiteTwips, double hoeheTwips, QWidget* parent = nullptr);

    Rasterflaeche& Flaeche() { return m_flaeche; }
    const QImage& Bild() const { return m_flaeche.Bild(); }

    // A picture that acts as a button (the shape pictures Linienform): a click released on it.
    // Such a picture is one choice of several to a screen reader: a named option that can be
    // pressed and tells whether it is the chosen one.
    std::function<void()> Klick;
    void GewaehltSetzen(bool gewaehlt);
    bool Gewaehlt() const { return m_gewaehlt; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Rasterflaeche m_flaeche;
    bool m_gewaehlt = false;
};
