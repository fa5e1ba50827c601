#include "mainwindow/Seitenleinwand.h"

#include "dialogs/Dialogoeffner.h"
#include "mainwindow/Rahmenanpassung.h"
#include "mainwindow/Rahmenbefehle.h"
#include "model/Dienste.h"
#include "model/modinit.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

double TwipsProPixel() {
    return G.TwipsProPixelX > 0 ? G.TwipsProPixelX : 15.0;
}

int Knoepfe(Qt::MouseButtons b) {
    int k = 0;
    if (b & Qt::LeftButton) k |= 1;
    if (b & Qt::RightButton) k |= 2;
    if (b & Qt::MiddleButton) k |= 4;
    return k;
}

const ClassRahmen* AktuellerRahmen() {
    int k = Slot(G.Rahmenliste, G.AktRahmen);
    return k < 0 ? nullptr : &G.Rahmenliste[size_t(k)];
}

bool Verankert() {
    const ClassRahmen* r = AktuellerRahmen();
    return r && r->Verankert != 0;
}

} // namespace

Seitenleinwand::Seitenleinwand(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PictureSeite"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // The hover test runs on every move without a button.
    setMouseTracking(true);
    setFixedSize(1, 1);
}

void Seitenleinwand::GroesseUebernehmen() {
    const QSize seite = Bildschirmleinwand().Pixelgroesse();
    setFixedSize(qMax(1, seite.width()), qMax(1, seite.height()));
    // A fresh page picture holds no band; a drag under way draws its band again on its next step.
    if (!m_ziehaktiv && !(m_neuerRahmen && G.Bearbeitungsmodus == 2)) m_bandSichtbar = false;
    ZeigerAktualisieren();
    update();
}

void Seitenleinwand::ZeigerAktualisieren() {
    if (G.Bearbeitungsmodus == 1)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

QPointF Seitenleinwand::Twips(const QPointF& pixel) const {
    // The pointer cannot leave the visible part of the page while a button is held: every position
    // is kept inside it.
    QRect sichtbar = visibleRegion().boundingRect().intersected(rect());
    if (sichtbar.isEmpty()) sichtbar = rect();
    const double x =
        std::clamp(pixel.x(), double(sichtbar.left()), double(sichtbar.left() + sichtbar.width()));
    const double y =
        std::clamp(pixel.y(), double(sichtbar.top()), double(sichtbar.top() + sichtbar.height()));
    return {x * TwipsProPixel(), y * TwipsProPixel()};
}

QRect Seitenleinwand::BandPixel(const Gummiband& b) const {
    const double t = TwipsProPixel();
    QRectF r(QPointF(b.x1 / t, b.y1 / t), QPointF(b.x2 / t, b.y2 / t));
    return r.normalized().toAlignedRect();
}

QRegion Seitenleinwand::BandStreifen(const Gummiband& b) const {
    // The band's four sides with the pen's width around them: all a step has to paint again.
    const QRect r = BandPixel(b);
    const int d = 3;
    QRegion streifen;
    streifen += QRect(r.left() - d, r.top() - d, r.width() + 2 * d, 2 * d);
    streifen += QRect(r.left() - d, r.bottom() - d, r.width() + 2 * d, 2 * d + 1);
    streifen += QRect(r.left() - d, r.top() - d, 2 * d, r.height() + 2 * d);
    streifen += QRect(r.right() - d, r.top() - d, 2 * d + 1, r.height() + 2 * d);
    return streifen;
}

void Seitenleinwand::BandZeigen(const std::optional<Gummiband>& band) {
    QRegion neuZeichnen;
    if (m_bandSichtbar) neuZeichnen += BandStreifen(m_band);
    m_bandSichtbar = band.has_value();
    if (band) m_band = *band;
    if (m_bandSichtbar) neuZeichnen += BandStreifen(m_band);
    if (!neuZeichnen.isEmpty()) update(neuZeichnen);
}

void Seitenleinwand::Status(double x, double y) {
    if (Position)
        Position(Statuswert(x, G.Zoom, G.Einheitenfaktor), Statuswert(y, G.Zoom, G.Einheitenfaktor));
}

void Seitenleinwand::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const Leinwand& leinwand = Bildschirmleinwand();
    const QImage& bild = leinwand.Seitenbild();
    // The page picture may hold only the part of the page around what the window shows.
    const QRect teil = bild.isNull() ? QRect() : leinwand.Ausschnitt();
    // Only the strips asked for: during a drag these are the sides of the old and the new band.
    for (const QRect& r : e->region()) {
        const QRect imBild = r.intersected(teil);
        if (imBild != r) p.fillRect(r, Qt::white);
        if (imBild.isEmpty()) continue;
        // In pieces of at most 64 rows: the painter hands taller blits to its worker threads, and
        // waking them costs more than a band's strip is worth.
        const int tiefe = bild.depth() / 8;
        const QPoint ecke = teil.topLeft();
        for (int y = imBild.top(); y <= imBild.bottom(); y += 64) {
            const int zeilen = std::min(64, imBild.bottom() + 1 - y);
            const QImage stueck(bild.constScanLine(y - ecke.y()) + (imBild.left() - ecke.x()) * tiefe,
                                imBild.width(), zeilen, bild.bytesPerLine(), bild.format());
            p.drawImage(QPoint(imBild.left(), y), stueck);
        }
    }
    if (m_bandSichtbar) {
        // The band's sides as four filled strips of two pixels: plain fills, no stroked path.
        const QRect r = BandPixel(m_band);
        const QColor grau(128, 128, 128);
        p.fillRect(QRect(r.left() - 1, r.top() - 1, r.width() + 2, 2), grau);
        p.fillRect(QRect(r.left() - 1, r.bottom(), r.width() + 2, 2), grau);
        p.fillRect(QRect(r.left() - 1, r.top() - 1, 2, r.height() + 2), grau);
        p.fillRect(QRect(r.right(), r.top() - 1, 2, r.height() + 2), grau);
    }
}

// ---- The mouse -------------------------------------------------------------------------------

void Seitenleinwand::PictureSeite_MouseDown(int Button, float X, float Y) {
    G.Zeichensperre = 255;
    Markerrechteck& marker = Bildschirmleinwand().Rahmen;
    // The zone is taken where the press is: a click that changed the selection since the last
    // hover never drags the frame selected now, nor an anchored one.
    Hoverzone zone = HoverzoneBestimmen(marker, X, Y, Verankert(), G.Bearbeitungsmodus);
    m_ziehmodus = zone.Ziehmodus;
    m_ziehaktiv = false;
    m_band = BandAusMarker(marker);
    m_seitenverhaeltnis = Seitenverhaeltnis(marker);
    m_verhaeltnisGueltig = marker.Height != 0;
    m_neuerRahmen = false;
    m_druckVerworfen = false;
    m_druckX = X;
    m_druckY = Y;
    if (Button == 1 && G.Bearbeitungsmodus == 1) {
        marker.Left = X;
        marker.Top = Y;
        marker.Width = 0;
        marker.Height = 0;
        G.Bearbeitungsmodus = 2;
        m_startX = X;
        m_startY = Y;
        m_neuerRahmen = true;
        ZeigerAktualisieren();
        BandZeigen(BandAusMarker(marker));
    }
}

void Seitenleinwand::PictureSeite_MouseMove(int Button, float X, float Y) {
    Markerrechteck& marker = Bildschirmleinwand().Rahmen;
    if (Button == 1) {
        if (G.Bearbeitungsmodus == 2 && m_neuerRahmen) {
            marker = NeuerRahmenMarker(m_startX, m_startY, X, Y);
            Gummiband b = BandAusMarker(marker);
            BandZeigen(b);
            Status(b.x2, b.y2);
            return;
        }
        if (!m_ziehaktiv && m_ziehmodus > 0) {
            // The drag follows the pointer from the press on, so that the frame moves by the
            // whole way the pointer went.
            m_ziehaktiv = true;
            m_letztesX = m_druckX;
            m_letztesY = m_druckY;
        }
        if (m_ziehaktiv) {
            // A frame anchored meanwhile does not follow the pointer.
            if (Verankert()) {
                Status(marker.Left, marker.Top);
                return;
            }
            BandZeigen(BandZiehen(m_band, m_ziehmodus, X - m_letztesX, Y - m_letztesY));
            m_letztesX = X;
            m_letztesY = Y;
        }
        Status(m_band.x1, m_band.y1);
        return;
    }
    if (Button != 0) return;
    // The hover test.
    if (G.Bearbeitungsmodus == 1) Status(X, Y);
    Hoverzone zone = HoverzoneBestimmen(marker, X, Y, Verankert(), G.Bearbeitungsmodus);
    m_ziehmodus = zone.Ziehmodus;
    Dienste::Ansicht().Mauszeiger(zone.Zeiger);
    ZeigerAktualisieren();
}

void Seitenleinwand::PictureSeite_MouseUp(int Button, float X, float Y) {
    Markerrechteck& marker = Bildschirmleinwand().Rahmen;
    if (Button == 2) {
        // The right button never changes the selection and commits no drag: a drag whose left
        // button went up while the right one was held ends here, its band taken away.
        if (m_ziehaktiv) {
            m_ziehaktiv = false;
            BandZeigen(std::nullopt);
            Dienste::Ansicht().Mauszeiger(0);
        }
        G.Zeichensperre = 0;
        if (Kontextmenue)
            Kontextmenue(mapToGlobal(QPoint(int(X / TwipsProPixel()), int(Y / TwipsProPixel()))));
        Status(marker.Left, marker.Top);
        return;
    }
    const bool verworfen = m_druckVerworfen;
    m_druckVerworfen = false;
    if (!m_ziehaktiv && G.Bearbeitungsmodus == 0 && !verworfen && Auswaehlen) Auswaehlen(X, Y);
    if (G.Bearbeitungsmodus == 2 && m_neuerRahmen) {
        // A press without any move still gives the smallest frame a drag gives.
        marker.Width = std::max(marker.Width, Mindestgroesse);
        marker.Height = std::max(marker.Height, Mindestgroesse);
        m_neuerRahmen = false;
        RahmenAnpassen();
        Dienste::Ansicht().RahmenMarkieren();
        ZeigerAktualisieren();
        const ClassRahmen* r = AktuellerRahmen();
        Dialogart art;
        const bool dialog = r && Eigenschaftsdialog(r->Objekttyp, art) && Dialogoeffner::Vorhanden(art);
        EigenschaftenZeigen();
        if (!dialog) {
            // Without a property dialog to close it, the insertion ends with the frame as drawn.
            G.Bearbeitungsmodus = 0;
            G.Zeichensperre = 0;
            SeiteZeichnen();
        }
    } else if (m_ziehaktiv) {
        m_ziehaktiv = false;
        BandZeigen(std::nullopt);
        const ClassRahmen* r = AktuellerRahmen();
        const bool proportional = r && r->Proportional == -1 && m_verhaeltnisGueltig;
        marker = BandAblegen(m_band, proportional, m_seitenverhaeltnis);
        RahmenAnpassen(m_ziehmodus == 10);
        Dienste::Ansicht().RahmenMarkieren();
        G.Zeichensperre = 0;
        SeiteZeichnen();
    }
    G.Zeichensperre = 0;
    m_ziehaktiv = false;
    Dienste::Ansicht().Mauszeiger(0);
    ZeigerAktualisieren();
    Status(marker.Left, marker.Top);
}

void Seitenleinwand::PictureSeite_KeyDown(int KeyCode) {
    if (KeyCode == Qt::Key_Delete) {
        RahmenLoeschen();
        ZeigerAktualisieren();
    } else if (KeyCode == Qt::Key_Escape) {
        // Esc gives up an insertion that waits for its frame or whose frame is being drawn.
        const bool zeichnet = G.Bearbeitungsmodus == 2 && m_neuerRahmen;
        if (G.Bearbeitungsmodus == 1 || zeichnet) {
            m_neuerRahmen = false;
            BandZeigen(std::nullopt);
            G.Zeichensperre = 0;
            // The release of a press given up this way selects nothing.
            m_druckVerworfen = zeichnet;
            EinfuegenAbbrechen();
            ZeigerAktualisieren();
        }
    }
}

void Seitenleinwand::mousePressEvent(QMouseEvent* e) {
    // Only the first button of a press starts anything; the others held with it are ignored.
    if ((e->buttons() & ~e->button()) != Qt::NoButton) return;
    QPointF t = Twips(e->position());
    PictureSeite_MouseDown(Knoepfe(e->button()), float(t.x()), float(t.y()));
}

void Seitenleinwand::mouseMoveEvent(QMouseEvent* e) {
    QPointF t = Twips(e->position());
    PictureSeite_MouseMove(Knoepfe(e->buttons()), float(t.x()), float(t.y()));
}

void Seitenleinwand::mouseReleaseEvent(QMouseEvent* e) {
    if (e->buttons() != Qt::NoButton) return;
    QPointF t = Twips(e->position());
    PictureSeite_MouseUp(Knoepfe(e->button()), float(t.x()), float(t.y()));
}

void Seitenleinwand::leaveEvent(QEvent* e) {
    // The hover pointers belong to the canvas: off it, the window shows its default again.
    if (G.Bearbeitungsmodus == 0 && !m_ziehaktiv) {
        m_ziehmodus = 0;
        Dienste::Ansicht().Mauszeiger(0);
    }
    QWidget::leaveEvent(e);
}

void Seitenleinwand::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Escape) {
        PictureSeite_KeyDown(e->key());
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}
