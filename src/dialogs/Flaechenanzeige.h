#pragma once
// A picture box of a dialog: shows a picture surface (the sheet preview, the card background
// preview, the design pictures) at its size, on the box's back colour where the surface does not
// reach. A click on it is reported, for the boxes the user picks from.

#include "platform/Rasterflaeche.h"

#include <QWidget>
#include <cstdint>

class Flaechenanzeige : public QWidget {
    Q_OBJECT
public:
    explicit Flaechenanzeige(QWidget* parent = nullptr);

    Rasterflaeche& Flaeche() { return m_flaeche; }
    // Sizes the surface in twips and the box to it (at least one pixel each way).
    void Groesse(double breiteTwips, double hoeheTwips);
    // The box's back colour (RGB, red in the low byte), shown around the surface and kept as the
    // legacy value in the property "BackColor".
    void Hintergrund(int32_t farbe);
    int32_t Hintergrund() const { return m_hintergrund; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void geklickt();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Rasterflaeche m_flaeche;
    int32_t m_hintergrund = 0xFFFFFF;
};
