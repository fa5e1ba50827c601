#include "dialogs/LeadAnzeige.h"

#include <QPainter>

LeadAnzeige::LeadAnzeige(QWidget* parent) : QWidget(parent) {
    m_lead.BeiAenderung([this] { update(); });
}

QRectF LeadAnzeige::Bildbereich() const {
    const int bw = m_lead.BitmapWidth(), bh = m_lead.BitmapHeight();
    if (bw <= 0 || bh <= 0 || width() <= 0 || height() <= 0) return QRectF();
    const double faktor = std::min(double(width()) / bw, double(height()) / bh);
    const QSizeF groesse(bw * faktor, bh * faktor);
    return QRectF(QPointF((width() - groesse.width()) / 2, (height() - groesse.height()) / 2), groesse);
}

void LeadAnzeige::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    const QRectF bereich = Bildbereich();
    if (!bereich.isEmpty()) m_lead.Render(maler, bereich);
}
