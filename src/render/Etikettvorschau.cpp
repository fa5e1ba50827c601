#include "render/Etikettvorschau.h"

#include "model/modinit.h"

#include <QPainter>
#include <cmath>

std::vector<Vorschauform> EtikettVorschau(const ClassSeite& seite, const ClassEtikett& e) {
    std::vector<Vorschauform> formen;
    double x = seite.Randlinks, y = seite.Randoben;
    const int zeilen = e.Anzahl_y;
    for (int zeile = 1; zeile <= zeilen; ++zeile) {
        for (int spalte = 1; spalte <= e.Anzahl_x; ++spalte) {
            Vorschauform f;
            if (e.Form == 1) {
                f.art = Vorschauform::Kreis;
                f.x1 = float(x + e.Breite / 2.0);
                f.y1 = float(y + e.Hoehe / 2.0);
                f.r = float(e.Breite / 2.0);
            } else {
                f.x1 = float(x);
                f.y1 = float(y);
                f.x2 = float(x + e.Breite);
                f.y2 = float(y + e.Hoehe);
            }
            formen.push_back(f);
            x += double(e.Breite) + e.Abstand_x;
        }
        x = seite.Randlinks;
        y += double(e.Hoehe) + e.Abstand_y;
    }
    return formen;
}

void EtikettVorschauZeichnen(QPainter& maler, const ClassSeite& seite, const ClassEtikett& etikett,
                             double pixelProZehntelmm) {
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.fillRect(QRectF(QPointF(0, 0), QSizeF(maler.device()->width(), maler.device()->height())),
                   Qt::white);
    maler.scale(pixelProZehntelmm, pixelProZehntelmm);
    maler.setPen(QPen(Qt::black, 0)); // a hairline rim at every scale
    maler.setBrush(QColor(255, 0, 0));
    for (const Vorschauform& f : EtikettVorschau(seite, etikett)) {
        if (f.art == Vorschauform::Kreis)
            maler.drawEllipse(QPointF(f.x1, f.y1), f.r, f.r);
        else
            maler.drawRect(QRectF(QPointF(f.x1, f.y1), QPointF(f.x2, f.y2)));
    }
    maler.restore();
}

QImage EtikettVorschauZeichnen(double pixelProZehntelmm) {
    const int w = std::max(1, int(std::lround(G.Arbeitsseite.Breite * pixelProZehntelmm)));
    const int h = std::max(1, int(std::lround(G.Arbeitsseite.Hoehe * pixelProZehntelmm)));
    QImage bild(w, h, QImage::Format_RGB32);
    QPainter maler(&bild);
    EtikettVorschauZeichnen(maler, G.Arbeitsseite, G.Arbeitsetikett, pixelProZehntelmm);
    return bild;
}
