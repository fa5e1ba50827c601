#include "mainwindow/Ansichtsbefehle.h"

#include "dialogs/Vorgaben.h"
#include "mainwindow/Ansichtsrechnung.h"
#include "mainwindow/AufAb.h"
#include "mainwindow/Editionen.h"
#include "mainwindow/Freischalten.h"
#include "mainwindow/Lineal.h"
#include "mainwindow/frmMain.h"
#include "model/modinit.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

void Zeichnen() {
    if (!G.Drucklauf) SeiteZeichnen();
}

} // namespace

Ansichtsbefehle::Ansichtsbefehle(frmMain& fenster) : QObject(&fenster), w(fenster) {
    for (int p : {50, 100, 150, 200, 400}) {
        QAction* a = w.Menuepunkt(QStringLiteral("mnuViewProzent%1").arg(p));
        Freischalten(a);
        // mnuViewProzent<p>_Click: "triggered" is the user's choice.
        connect(a, &QAction::triggered, this, [this, p] { ZoomSetzen(p); });
    }
    QAction* ganz = w.Menuepunkt(QStringLiteral("mnuViewganze_Seite"));
    Freischalten(ganz);
    connect(ganz, &QAction::triggered, this, [this] { Einpassen(false); });
    QAction* breite = w.Menuepunkt(QStringLiteral("mnuViewSeitenbreite"));
    Freischalten(breite);
    connect(breite, &QAction::triggered, this, [this] { Einpassen(true); });

    // Commandzoom_MouseUp: the button's release with the button that was released; a right click
    // never reaches "clicked", so the release is watched.
    Freischalten(w.Commandzoom);
    w.Commandzoom->setFocusPolicy(Qt::NoFocus);
    w.Commandzoom->setToolTip(QString::fromUtf8("Zoom: linke Maustaste vergrößern, rechte verkleinern"));
    Zugaenglich(w.Commandzoom, w.Commandzoom->toolTip());
    w.Commandzoom->installEventFilter(this);

    Freischalten(w.UpDownSeite);
    Freischalten(w.TextSeite);
    // Pages are the calendar's; elsewhere the box counts the document's pages. Its name is not
    // "Seite", which names the canvas.
    w.TextSeite->setToolTip(G.Zedazorimodus != 0 ? QStringLiteral("Seite des Zedazoris")
                                                 : QStringLiteral("Seitennummer"));
    Zugaenglich(w.TextSeite, QStringLiteral("Seitennummer"));
    Zugaenglich(w.UpDownSeite, QStringLiteral("Seite wechseln"));
    w.UpDownSeite->Change = [this] { UpDownSeite_Change(); };
    // TextSeite_Change: the user's typing; the program's own texts ("Seite n") select nothing new.
    connect(w.TextSeite, &QLineEdit::textEdited, this, [this](const QString& t) { TextSeite_Change(t); });

    // The rulers follow the page as the viewport scrolls.
    connect(w.VSView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { w.PictureLinealX->Versatz(v); });
    connect(w.VSView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int v) { w.PictureLinealY->Versatz(v); });
}

void Ansichtsbefehle::ZoomAbschliessen() {
    G.Zeichensperre = 255;
    w.ZoomAnwenden();
    G.Zeichensperre = 0;
    Zeichnen();
}

void Ansichtsbefehle::ZoomSetzen(double prozent) {
    G.Zoom = prozent;
    ZoomAbschliessen();
}

void Ansichtsbefehle::Einpassen(bool nurBreite) {
    const bool blatt = SeiteIstBlatt();
    const double breite = blatt ? G.Seite.Breite : G.Etikett.Breite;
    const double hoehe = blatt ? G.Seite.Hoehe : G.Etikett.Hoehe;
    const double tppX = G.TwipsProPixelX > 0 ? G.TwipsProPixelX : 15;
    const double tppY = G.TwipsProPixelY > 0 ? G.TwipsProPixelY : 15;
    G.Zoom = ZoomEinpassen(w.VSView->width() * tppX, w.VSView->height() * tppY, breite, hoehe, nurBreite,
                           G.Einheitenfaktor, G.Zoom);
    ZoomAbschliessen();
}

void Ansichtsbefehle::Commandzoom_MouseUp(Qt::MouseButton knopf) {
    G.Zoom = Zoomstufe(G.Zoom, knopf == Qt::LeftButton);
    ZoomAbschliessen();
}

void Ansichtsbefehle::UpDownSeite_Change() {
    const int wert = w.UpDownSeite->Value();
    if (wert == G.Zedazoriseite) return;
    G.Zedazoriseite = wert;
    w.TextSeite->setText(QStringLiteral("Seite ") + QString::number(wert));
    if (G.Zeichensperre == 0) Zeichnen();
}

void Ansichtsbefehle::TextSeite_Change(const QString& text) {
    const double n = Seitenfeldzahl(text);
    if (n < 1 || n > G.Seitenzahl) w.TextSeite->setText(QStringLiteral("1"));
    w.UpDownSeite->SetValue(AlsLong(Seitenfeldzahl(w.TextSeite->text())));
}

bool Ansichtsbefehle::eventFilter(QObject* o, QEvent* e) {
    if (o == w.Commandzoom && e->type() == QEvent::MouseButtonRelease && w.Commandzoom->isEnabled()) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (w.Commandzoom->rect().contains(m->position().toPoint())) Commandzoom_MouseUp(m->button());
    }
    return QObject::eventFilter(o, e);
}
