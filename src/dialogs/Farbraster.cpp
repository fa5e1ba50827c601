#include "dialogs/Farbraster.h"

#include "model/modinit.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr double TwipsProPixel = 15;

QColor Qfarbe(int32_t rgb) {
    RGBFarbe f = FarbeZerlegen(rgb);
    return QColor(f.Rot, f.Gruen, f.Blau);
}

} // namespace

int Farbzelle(double breite, double hoehe, double x, double y) {
    const int64_t w = int64_t(RundenGerade(breite));
    const int64_t h = int64_t(RundenGerade(hoehe));
    const int64_t px = int64_t(RundenGerade(x));
    const int64_t py = int64_t(RundenGerade(y));
    const int64_t zellbreite = w / 6;
    const int64_t zellhoehe = h / 8;
    if (zellbreite <= 0 || zellhoehe <= 0) return 0;
    // A release outside the grid picks nothing (the mouse was pressed on it and moved away).
    if (px < 0 || py < 0 || px >= w || py >= h) return 0;
    const int64_t spalte = std::min<int64_t>(px / zellbreite, 5);
    const int64_t zeile = std::min<int64_t>(py / zellhoehe, 7);
    return int(zeile * 6 + spalte + 1);
}

int32_t Palettenfarbe(int k) {
    if (k < 1 || k > 48 || size_t(k) >= G.Farbpalette.size()) return 0;
    auto zahl = G.Farbpalette[size_t(k)].AlsZahl();
    return zahl.ok() ? AlsLong(zahl.Wert) : 0;
}

Farbraster::Farbraster(int index, QWidget* parent) : QWidget(parent), m_index(index) {
    setObjectName(QStringLiteral("ImageFarbe_%1").arg(index));
    setFixedSize(99, 131);
    setCursor(Qt::PointingHandCursor);
}

void Farbraster::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double w = width() * TwipsProPixel, h = height() * TwipsProPixel;
    const int64_t zb = int64_t(RundenGerade(w)) / 6, zh = int64_t(RundenGerade(h)) / 8;
    p.fillRect(rect(), Qfarbe(FarbeBilden(192, 192, 192)));
    if (zb <= 0 || zh <= 0) return;
    for (int zeile = 0; zeile < 8; ++zeile) {
        for (int spalte = 0; spalte < 6; ++spalte) {
            // The cell as the picking sees it; the leftover twips at the edges join the last cell.
            int l = int(std::lround(spalte * zb / TwipsProPixel));
            int o = int(std::lround(zeile * zh / TwipsProPixel));
            int r = spalte == 5 ? width() : int(std::lround((spalte + 1) * zb / TwipsProPixel));
            int u = zeile == 7 ? height() : int(std::lround((zeile + 1) * zh / TwipsProPixel));
            QRect zelle(l, o, r - l, u - o);
            p.fillRect(zelle, Qfarbe(Palettenfarbe(zeile * 6 + spalte + 1)));
            // The sunken well: grey, light grey and black lines on the top and left side.
            const QColor kanten[] = {QColor(128, 128, 128), QColor(223, 223, 223), QColor(0, 0, 0)};
            for (int i = 0; i < 3; ++i) {
                p.setPen(kanten[i]);
                p.drawLine(zelle.left() + i, zelle.top() + i, zelle.right(), zelle.top() + i);
                p.drawLine(zelle.left() + i, zelle.top() + i, zelle.left() + i, zelle.bottom());
            }
        }
    }
    // The grid's own right and bottom edge close the last column and row.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void Farbraster::KlickLoslassen(const QPoint& punkt) {
    const int k = Farbzelle(width() * TwipsProPixel, height() * TwipsProPixel, punkt.x() * TwipsProPixel,
                            punkt.y() * TwipsProPixel);
    if (k == 0) return;
    emit farbeGewaehlt(m_index, k, Palettenfarbe(k));
}

// ImageFarbe_MouseUp: any button, any shift state; the release point decides, as it did.
void Farbraster::mouseReleaseEvent(QMouseEvent* e) {
    KlickLoslassen(e->position().toPoint());
}
