#pragma once
// The page canvas PictureSeite: shows the page picture of the screen canvas (render/Leinwand.h)
// at its size and takes the mouse and the keys of the page: hover zones and pointers over the
// selection, move and resize drags and the drawing of a new frame as a rubber band, selection by a
// click, the context menu on the right button, Delete and Esc. The band is painted over the kept
// page picture; the page itself is rendered only when a drag is dropped or a command redraws.

#include "mainwindow/Leinwandbedienung.h"

#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>

class Seitenleinwand : public QWidget {
public:
    explicit Seitenleinwand(QWidget* parent = nullptr);
    // Takes the size of the screen canvas's picture; a band left on the canvas goes with the
    // picture it was drawn over.
    void GroesseUebernehmen();
    // The cross while an insertion waits for its frame; otherwise the window's pointer shows.
    void ZeigerAktualisieren();

    // What the main window does for the canvas.
    std::function<void(float x, float y)> Auswaehlen;       // a plain click (twips)
    std::function<void(const QPoint& global)> Kontextmenue; // the context menu at the pointer
    std::function<void(long x, long y)> Position;           // status panels, 0.1 mm

    // The canvas events in twips. Button: 1 left, 2 right, 4 middle; for a move the buttons held
    // (0 none).
    void PictureSeite_MouseDown(int Button, float X, float Y);
    void PictureSeite_MouseMove(int Button, float X, float Y);
    void PictureSeite_MouseUp(int Button, float X, float Y);
    void PictureSeite_KeyDown(int KeyCode);

    // The band on the canvas in twips, while there is one.
    std::optional<Gummiband> Band() const { return m_bandSichtbar ? std::optional(m_band) : std::nullopt; }
    int Ziehmodus() const { return m_ziehmodus; }
    bool Ziehaktiv() const { return m_ziehaktiv; }
    // A pixel position of the canvas in twips, kept within the visible part of the page.
    QPointF Twips(const QPointF& pixel) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void BandZeigen(const std::optional<Gummiband>& band);
    QRect BandPixel(const Gummiband& b) const;
    QRegion BandStreifen(const Gummiband& b) const;
    void Status(double x, double y);

    int m_ziehmodus = 0;
    bool m_ziehaktiv = false;
    Gummiband m_band;
    bool m_bandSichtbar = false;
    double m_letztesX = 0, m_letztesY = 0;
    float m_startX = 0, m_startY = 0;
    float m_druckX = 0, m_druckY = 0;
    double m_seitenverhaeltnis = 1;
    bool m_verhaeltnisGueltig = false;
    bool m_neuerRahmen = false;    // this press draws the frame of an insertion
    bool m_druckVerworfen = false; // Esc gave up this press's insertion
};
