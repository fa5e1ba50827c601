#pragma once
// A preview picture of a property dialog (PicMusterSchrift, PicMusterLinie): a picture surface of a
// fixed size that the program's drawers draw on, shown as it is.

#include "platform/Rasterflaeche.h"

#include <QWidget>

class Vorschaubild : public QWidget {
public:
    // Size in twips (15 twips per pixel).
    Vorschaubild(double breiteTwips, double hoeheTwips, QWidget* parent = nullptr);

    Rasterflaeche& Flaeche() { return m_flaeche; }
    const QImage& Bild() const { return m_flaeche.Bild(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Rasterflaeche m_flaeche;
};
