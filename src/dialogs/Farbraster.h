#pragma once
// The colour grid ImageFarbe: the 48 colours of the palette Farbpalette in 8 rows of 6 cells, each a
// sunken well. A click released on a cell picks that cell's colour; the grid's index (0 to 3 in the
// text and line dialogs) says which colour of the element it sets.

#include <QWidget>
#include <cstdint>

// The palette entry (1 to 48) under the point (x, y) of a grid of breite x hoehe, all in twips: the
// cell is x \ (breite \ 6), y \ (hoehe \ 8) on whole twips. The last few twips at the right and
// bottom edge, which integer cell sizes leave over, belong to the last column and row; a point
// outside the grid (or a grid too small for cells) gives 0.
int Farbzelle(double breite, double hoehe, double x, double y);

// The colour of palette entry k (1 to 48) from the shared palette; 0 (black) for any other k.
int32_t Palettenfarbe(int k);

class Farbraster : public QWidget {
    Q_OBJECT
public:
    // The designed grid is 1485 x 1965 twips (99 x 131 pixels).
    explicit Farbraster(int index, QWidget* parent = nullptr);

    int Index() const { return m_index; }

    // Releases a click at (x, y) pixels of the grid, as the mouse does (tests and keyboard-free use).
    void KlickLoslassen(const QPoint& punkt);

signals:
    // ImageFarbe_MouseUp: the grid `index` picked palette entry `eintrag` with colour `farbe`.
    void farbeGewaehlt(int index, int eintrag, int32_t farbe);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int m_index;
};
