// The canvas through its real widget: mouse and key events as the user makes them.

#include "FensterTestHilfe.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/frmEinfuegen.h"
#include "mainwindow/Leinwandbefehle.h"
#include "mainwindow/Seitenleinwand.h"
#include "model/Kontextmenue.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct FakeMenues : Aufklappmenue {
    QStringList gezeigt;
    bool verankertHaken = false;
    QString waehlen; // the item the user picks, by object name
    void Aufklappen(QObject* menue, const QPoint&) override {
        gezeigt << menue->objectName();
        if (auto* a = menue->findChild<QAction*>(QStringLiteral("mnuVerankern")))
            verankertHaken = a->isChecked();
        if (!waehlen.isEmpty())
            if (auto* a = menue->findChild<QAction*>(waehlen)) a->trigger();
    }
};

// A shown main window of the letterhead edition at 100 %: one pixel is 15 twips, 2.65 tenths of a
// millimetre.
class Leinwandtest : public ::testing::Test {
protected:
    void SetUp() override {
        EditionStarten(QStringLiteral("DU Vodududez"));
        fu = std::make_unique<Fensterumgebung>(u);
        w = fu->fenster;
        w->Zeigen();
        QCoreApplication::processEvents();
        G.Zoom = 100;
        w->ZoomAnwenden();
        Dienste::MenuesSetzen(&menues);
        c = w->PictureSeite;
    }
    void TearDown() override {
        Dienste::MenuesSetzen(nullptr);
        fu.reset();
    }

    // Page position in tenths of a millimetre to canvas pixels.
    static QPointF Px(double x, double y) {
        return {x * G.Zoom / 100 * 5.67 / 15, y * G.Zoom / 100 * 5.67 / 15};
    }
    static double Zehntel(double pixel) { return pixel * 15 / 5.67 / (G.Zoom / 100); }

    void Maus(QEvent::Type art, QPointF p, Qt::MouseButton knopf, Qt::MouseButtons gehalten) {
        QMouseEvent e(art, p, c->mapToGlobal(p), knopf, gehalten, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &e);
    }
    void Druecken(QPointF p, Qt::MouseButton k = Qt::LeftButton) { Maus(QEvent::MouseButtonPress, p, k, k); }
    void Ziehen(QPointF p, Qt::MouseButtons k = Qt::LeftButton) {
        Maus(QEvent::MouseMove, p, Qt::NoButton, k);
    }
    void Schweben(QPointF p) { Maus(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Loslassen(QPointF p, Qt::MouseButton k = Qt::LeftButton) {
        Maus(QEvent::MouseButtonRelease, p, k, Qt::NoButton);
    }
    void Klicken(QPointF p, Qt::MouseButton k = Qt::LeftButton) {
        Druecken(p, k);
        Loslassen(p, k);
    }
    void Taste(int taste) {
        QKeyEvent e(QEvent::KeyPress, taste, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &e);
    }
    void Waehlen(int rahmen) {
        G.AktRahmen = rahmen;
        w->RahmenMarkieren();
    }
    QString Status(int panel) const {
        return w->findChild<QLabel*>(QStringLiteral("StatusBar_%1").arg(panel))->text();
    }

    Programmumgebung u;
    std::unique_ptr<Fensterumgebung> fu;
    Testfenster* w = nullptr;
    Seitenleinwand* c = nullptr;
    FakeMenues menues;
};

TEST_F(Leinwandtest, KlickWaehltReihumUnterEinanderLiegendeRahmen) {
    // Frames 1 to 4 cover the point (320, 260); frame 1 is current.
    Waehlen(1);
    const QPointF p = Px(320, 260);
    std::vector<int> gewaehlt;
    for (int i = 0; i < 5; ++i) {
        Klicken(p);
        gewaehlt.push_back(int(G.AktRahmen));
    }
    EXPECT_EQ(gewaehlt, (std::vector<int>{2, 3, 4, 1, 2}));
    EXPECT_EQ(G.Zeichensperre, 0);
    // The marker follows the selection.
    EXPECT_FLOAT_EQ(Bildschirmleinwand().Rahmen.Left, float(G.Rahmenliste[2].X * 5.67));
}

TEST_F(Leinwandtest, ZiehenVerschiebtUmDieGezogeneStreckeOhneDieSeiteNeuZuZeichnen) {
    Waehlen(5); // 300, 300, 500 x 200
    const QPointF start = Px(550, 400);
    Schweben(start);
    EXPECT_EQ(c->Ziehmodus(), 10);
    EXPECT_EQ(w->cursor().shape(), Qt::SizeAllCursor);
    // Off the canvas the window's pointer is the default again.
    QEvent weg(QEvent::Leave);
    QCoreApplication::sendEvent(c, &weg);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(c->Ziehmodus(), 0);
    Schweben(start);
    const long zuvor = SeiteZeichnenZaehler();
    Druecken(start);
    for (int i = 1; i <= 40; ++i)
        Ziehen(start + QPointF(i, i / 2.0));
    // Only the band moves while the button is held.
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor);
    ASSERT_TRUE(c->Band().has_value());
    EXPECT_NEAR(c->Band()->x1, (300 * 5.67) + 40 * 15, 1e-3);
    EXPECT_EQ(G.Rahmenliste[5].X, 300);
    EXPECT_EQ(Status(2), QStringLiteral("x = %1").arg(long(std::floor(300 + Zehntel(40)))));
    Loslassen(start + QPointF(40, 20));
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor + 1);
    EXPECT_FALSE(c->Band().has_value());
    EXPECT_NEAR(G.Rahmenliste[5].X, 300 + Zehntel(40), 1e-3);
    EXPECT_NEAR(G.Rahmenliste[5].Y, 300 + Zehntel(20), 1e-3);
    EXPECT_NEAR(G.Rahmenliste[5].Breite, 500, 1e-3);
    EXPECT_NEAR(G.Rahmenliste[5].Hoehe, 200, 1e-3);
    EXPECT_EQ(G.AktRahmen, 5);
    EXPECT_EQ(G.Zeichensperre, 0);
}

TEST_F(Leinwandtest, AnfasserZiehenAendertDieGroesse) {
    struct Fall {
        const char* was;
        QPointF anfasser; // tenths of a millimetre
        QPointF weg;      // pixels
        double x, y, breite, hoehe;
    };
    const double px = Zehntel(1);
    const double mindest = 100 / 5.67; // 100 twips
    const Fall faelle[] = {
        {"rechts unten", {799, 499}, {30, 15}, 300, 300, 500 + 30 * px, 200 + 15 * px},
        {"links oben", {301, 301}, {-10, -4}, 300 - 10 * px, 300 - 4 * px, 500 + 10 * px, 200 + 4 * px},
        {"rechte Kante zu klein", {795, 400}, {-200, 0}, 300, 300, mindest, 200},
        // The left edge dragged past the right: 100 twips wide where it was released.
        {"linke Kante ueber die rechte", {302, 400}, {220, 0}, 300 + 220 * px, 300, mindest, 200},
    };
    for (const Fall& f : faelle) {
        G.Rahmenliste[5].X = 300;
        G.Rahmenliste[5].Y = 300;
        G.Rahmenliste[5].Breite = 500;
        G.Rahmenliste[5].Hoehe = 200;
        Waehlen(5);
        const QPointF start = Px(f.anfasser.x(), f.anfasser.y());
        Druecken(start);
        Ziehen(start + f.weg / 2);
        Ziehen(start + f.weg);
        Loslassen(start + f.weg);
        EXPECT_NEAR(G.Rahmenliste[5].X, f.x, 1e-2) << f.was;
        EXPECT_NEAR(G.Rahmenliste[5].Y, f.y, 1e-2) << f.was;
        EXPECT_NEAR(G.Rahmenliste[5].Breite, f.breite, 1e-2) << f.was;
        EXPECT_NEAR(G.Rahmenliste[5].Hoehe, f.hoehe, 1e-2) << f.was;
    }
}

TEST_F(Leinwandtest, ProportionalerRahmenBehaeltSeinSeitenverhaeltnis) {
    G.Rahmenliste[5].Proportional = -1;
    Waehlen(5);
    const QPointF start = Px(799, 499);
    Druecken(start);
    Ziehen(start + QPointF(38, 5));
    Loslassen(start + QPointF(38, 5));
    EXPECT_NEAR(G.Rahmenliste[5].Breite / G.Rahmenliste[5].Hoehe, 2.5, 1e-4);
}

// With "1/10 mm genau" (and with whole millimetres) a move takes the frame to the new place and
// keeps its size exactly, whatever the marker's size in twips gives back at that zoom.
TEST_F(Leinwandtest, VerschiebenAendertDieGroesseNie) {
    struct Fall {
        double zoom;
        float ganzmm;
        QPointF weg; // pixels
    };
    const Fall faelle[] = {{100, 0, {7, 3}},   {150, 0, {13, 5}}, {75, 0, {-9, 4}},
                           {200, 0, {21, -6}}, {133, 0, {5, 11}}, {100, -1, {17, 9}}};
    for (const Fall& f : faelle) {
        G.Ganzmm = f.ganzmm;
        G.Zoom = f.zoom;
        w->ZoomAnwenden();
        G.Rahmenliste[5].X = 305;
        G.Rahmenliste[5].Y = 303;
        G.Rahmenliste[5].Breite = 580;
        G.Rahmenliste[5].Hoehe = 40;
        Waehlen(5);
        const QPointF start = Px(305 + 290, 303 + 20);
        Schweben(start);
        ASSERT_EQ(c->Ziehmodus(), 10) << f.zoom;
        Druecken(start);
        Ziehen(start + f.weg / 2);
        Ziehen(start + f.weg);
        Loslassen(start + f.weg);
        EXPECT_NE(G.Rahmenliste[5].X, 305) << f.zoom;
        EXPECT_EQ(G.Rahmenliste[5].Breite, 580) << f.zoom << " " << f.ganzmm;
        EXPECT_EQ(G.Rahmenliste[5].Hoehe, 40) << f.zoom << " " << f.ganzmm;
    }
}

// Left drag, right button pressed as well, left released, then right: the menu comes, and the drag
// ends there without being committed; the next left click only selects.
TEST_F(Leinwandtest, RechterKnopfBeendetEinZiehenOhneEsAbzulegen) {
    Waehlen(5); // 300, 300, 500 x 200
    const QPointF start = Px(550, 400);
    Schweben(start);
    Druecken(start);
    Ziehen(start + QPointF(10, 5));
    Ziehen(start + QPointF(20, 10));
    ASSERT_TRUE(c->Ziehaktiv());
    ASSERT_TRUE(c->Band().has_value());
    const QPointF p = start + QPointF(20, 10);
    Maus(QEvent::MouseButtonPress, p, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    Maus(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::RightButton);
    const long zuvor = SeiteZeichnenZaehler();
    Maus(QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(menues.gezeigt, QStringList{QStringLiteral("PopSchrift")});
    EXPECT_FALSE(c->Ziehaktiv());
    EXPECT_FALSE(c->Band().has_value());
    EXPECT_EQ(G.Zeichensperre, 0);
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor);
    EXPECT_EQ(G.Rahmenliste[5].X, 300);
    EXPECT_EQ(G.Rahmenliste[5].Y, 300);
    // A plain click elsewhere selects and moves nothing.
    Klicken(Px(320, 260));
    EXPECT_NE(G.AktRahmen, 5);
    EXPECT_EQ(G.Rahmenliste[5].X, 300);
    EXPECT_EQ(G.Rahmenliste[5].Y, 300);
    EXPECT_FALSE(c->Band().has_value());
}

// The selection outline lies outside the frame: the frame's first pixel row and column (where the
// dots of an umlaut on a capital touch the top edge) keep what the page draws there.
TEST_F(Leinwandtest, AuswahlumrissLiegtAusserhalbDesRahmens) {
    const QColor umriss(50, 0, 0);
    Waehlen(4);
    Klicken(Px(550, 400)); // selects the next frame there, 5: 300, 300, 500 x 200
    ASSERT_EQ(G.AktRahmen, 5);
    const Markerrechteck m = Bildschirmleinwand().Rahmen;
    const QImage& bild = Bildschirmleinwand().Seitenbild();
    const int links = Leinwand::Pixel(m.Left), oben = Leinwand::Pixel(m.Top);
    const int rechts = Leinwand::Pixel(m.Left + m.Width), unten = Leinwand::Pixel(m.Top + m.Height);
    const int mx = (links + rechts) / 2, my = (oben + unten) / 2;
    // Inside the frame along its edges: no outline.
    EXPECT_NE(bild.pixelColor(mx, oben), umriss);
    EXPECT_NE(bild.pixelColor(links, my), umriss);
    EXPECT_NE(bild.pixelColor(mx, unten - 1), umriss);
    EXPECT_NE(bild.pixelColor(rechts - 1, my), umriss);
    // The outline itself, just outside.
    EXPECT_EQ(bild.pixelColor(mx, oben - 1), umriss);
    EXPECT_EQ(bild.pixelColor(links - 1, my), umriss);
    EXPECT_EQ(bild.pixelColor(mx, unten), umriss);
    EXPECT_EQ(bild.pixelColor(rechts, my), umriss);
}

// A click that only changes the selection draws no page pass: the marks move on the kept page
// picture, which is then what a full pass would draw, with and without frame outlines.
TEST_F(Leinwandtest, AuswahlklickZeichntNurDieMarken) {
    for (float umrisse : {0.0F, -1.0F}) {
        G.Rahmenanzeige = umrisse;
        Waehlen(1);
        SeiteZeichnen();
        const QPointF punkte[] = {Px(320, 260), Px(320, 260), Px(550, 400), Px(320, 260), Px(320, 260)};
        int vorher = int(G.AktRahmen);
        for (const QPointF& p : punkte) {
            const long zuvor = SeiteZeichnenZaehler();
            Klicken(p);
            ASSERT_NE(int(G.AktRahmen), vorher);
            vorher = int(G.AktRahmen);
            EXPECT_EQ(SeiteZeichnenZaehler(), zuvor) << umrisse;
            const QImage nachKlick = Bildschirmleinwand().Seitenbild().copy();
            SeiteZeichnen();
            EXPECT_TRUE(nachKlick == Bildschirmleinwand().Seitenbild()) << umrisse << " " << vorher;
        }
    }
    // After a zoom the kept pixels belong to another picture: the click draws the page.
    Waehlen(1);
    SeiteZeichnen();
    G.Zoom = 150;
    Bildschirmleinwand().GroesseSetzen(G.Seite.Breite * 5.67 * 1.5, G.Seite.Hoehe * 5.67 * 1.5);
    const long zuvor = SeiteZeichnenZaehler();
    Klicken(Px(320, 260));
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor + 1);
}

TEST_F(Leinwandtest, RechterKnopfOeffnetDasKontextmenueOhneDieAuswahlZuAendern) {
    Waehlen(5);
    G.Rahmenliste[5].Verankert = -1;
    const long zuvor = SeiteZeichnenZaehler();
    Klicken(Px(550, 400), Qt::RightButton);
    EXPECT_EQ(menues.gezeigt, QStringList{QStringLiteral("PopSchrift")});
    EXPECT_TRUE(menues.verankertHaken);
    EXPECT_EQ(G.AktRahmen, 5);
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor);
    EXPECT_EQ(G.Zeichensperre, 0);
    // The items act on the current frame: "ganz nach hinten".
    menues.waehlen = QStringLiteral("popganzhinten");
    Klicken(Px(550, 400), Qt::RightButton);
    EXPECT_EQ(G.Rahmenliste[5].z, 1);
    EXPECT_EQ(G.AktRahmen, 5);
    // "Verankern" frees it again.
    menues.waehlen = QStringLiteral("mnuVerankern");
    Klicken(Px(550, 400), Qt::RightButton);
    EXPECT_EQ(G.Rahmenliste[5].Verankert, 0);
    EXPECT_FALSE(w->Menuepunkt("mnuVerankern")->isChecked());
}

TEST_F(Leinwandtest, VerankerterRahmenLaesstSichWaehlenAberNichtZiehen) {
    Waehlen(5);
    G.Rahmenliste[5].Verankert = -1;
    const QPointF start = Px(550, 400);
    Schweben(start);
    EXPECT_EQ(c->Ziehmodus(), 0);
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    Druecken(start);
    Ziehen(start + QPointF(30, 30));
    EXPECT_FALSE(c->Band().has_value());
    Loslassen(start + QPointF(30, 30));
    EXPECT_EQ(G.Rahmenliste[5].X, 300);
    EXPECT_EQ(G.Rahmenliste[5].Y, 300);
    // It is picked like any other frame.
    Waehlen(4);
    Klicken(start);
    EXPECT_EQ(G.AktRahmen, 5);
    // A frame selected by a click is not dragged by the zone of the frame selected before.
    Waehlen(6);
    Schweben(Px(600, 450)); // over frame 6: move zone
    EXPECT_EQ(c->Ziehmodus(), 10);
    Waehlen(5); // anchored, selected meanwhile
    Druecken(Px(600, 450));
    Ziehen(Px(600, 450) + QPointF(30, 30));
    Loslassen(Px(600, 450) + QPointF(30, 30));
    EXPECT_EQ(G.Rahmenliste[5].X, 300);
    EXPECT_EQ(G.Rahmenliste[6].X, 350);
}

TEST_F(Leinwandtest, EntfFragtUndLoescht) {
    // The shape is placed without its property dialog, so that the keys reach the canvas.
    Dialogoeffner::Setzen(Dialogart::Linie, {});
    mnuEinfuegen_Click(*w, Elementart::Linie);
    const QPointF start = Px(1000, 1000);
    Druecken(start);
    Ziehen(start + QPointF(60, 30));
    Loslassen(start + QPointF(60, 30));
    ASSERT_EQ(G.AnzahlRahmen, 32);
    EXPECT_EQ(G.AktRahmen, 32);
    u.fragebox.antworten = {2, 1};
    Taste(Qt::Key_Delete);
    ASSERT_EQ(u.fragebox.fragen.size(), 1u);
    EXPECT_EQ(u.fragebox.fragen[0].text, QString::fromUtf8("Soll dieser Rahmen wirklich gelöscht werden?"));
    EXPECT_EQ(G.AnzahlRahmen, 32);
    Taste(Qt::Key_Delete);
    EXPECT_EQ(G.AnzahlRahmen, 31);
    EXPECT_EQ(G.AnzahlLinie, 0);
    EXPECT_EQ(G.AktRahmen, 1);
}

TEST_F(Leinwandtest, NeuerRahmenWirdAufDieSeiteGezeichnet) {
    int geoeffnet = 0;
    Dialogoeffner::Setzen(Dialogart::Schrift, [&](int) { ++geoeffnet; });
    w->Menuepunkt("mnuTexteinfuegen")->trigger();
    EXPECT_EQ(G.Bearbeitungsmodus, 1);
    EXPECT_EQ(c->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(G.Rahmenliste[32].Sichtbar, 0);
    const QPointF start = Px(1000, 800);
    const long zuvor = SeiteZeichnenZaehler();
    Druecken(start);
    EXPECT_EQ(G.Bearbeitungsmodus, 2);
    Ziehen(start + QPointF(60, 30));
    ASSERT_TRUE(c->Band().has_value());
    Loslassen(start + QPointF(60, 30));
    // Placed, fitted and the property dialog opened; no page redraw until it closes.
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor);
    EXPECT_EQ(G.Bearbeitungsmodus, 2);
    const ClassRahmen& r = G.Rahmenliste[32];
    EXPECT_EQ(r.Sichtbar, -1);
    EXPECT_NEAR(r.X, Zehntel(start.x()), 1e-2);
    EXPECT_NEAR(r.Breite, Zehntel(60), 1e-2);
    EXPECT_NEAR(r.Hoehe, Zehntel(30), 1e-2);
    EXPECT_NE(c->cursor().shape(), Qt::CrossCursor);
    Dialogoeffner::Setzen(Dialogart::Schrift, {});
}

TEST_F(Leinwandtest, KlickOhneBewegungGibtDieKleinsteGroesse) {
    // Without a registered property dialog the frame stays as drawn and the insertion ends.
    Dialogoeffner::Setzen(Dialogart::Linie, {});
    w->Menuepunkt("mnuLinieeinfuegen")->trigger();
    Klicken(Px(1000, 800));
    const ClassRahmen& r = G.Rahmenliste[32];
    EXPECT_NEAR(r.Breite, 100 / 5.67, 1e-3);
    EXPECT_NEAR(r.Hoehe, 100 / 5.67, 1e-3);
    EXPECT_EQ(r.Sichtbar, -1);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_TRUE(std::isfinite(r.X) && std::isfinite(r.Y));
}

TEST_F(Leinwandtest, EscGibtDasEinfuegenAuf) {
    w->Menuepunkt("mnubildeinfuegen")->trigger();
    EXPECT_EQ(G.AnzahlRahmen, 32);
    Taste(Qt::Key_Escape);
    EXPECT_EQ(G.AnzahlRahmen, 31);
    EXPECT_EQ(G.AnzahlBild, 0);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_NE(c->cursor().shape(), Qt::CrossCursor);
    // Also while the new frame is being drawn; its release selects nothing.
    w->Menuepunkt("mnuTexteinfuegen")->trigger();
    Waehlen(int(G.AnzahlRahmen));
    Druecken(Px(320, 260));
    Ziehen(Px(320, 260) + QPointF(20, 20));
    Taste(Qt::Key_Escape);
    Loslassen(Px(320, 260) + QPointF(20, 20));
    EXPECT_EQ(G.AnzahlRahmen, 31);
    EXPECT_EQ(G.AnzahlSchrift, 30);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_FALSE(c->Band().has_value());
}

TEST_F(Leinwandtest, EinfuegedialogStartetDasEinfuegen) {
    ASSERT_TRUE(Dialogoeffner::Vorhanden(Dialogart::Einfuegen));
    for (int index : {1, 3, 4}) {
        w->Menuepunkt("mnuRahmenEinfuegen")->trigger();
        auto* d = w->findChild<frmEinfuegen*>(QStringLiteral("frmEinfuegen"));
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Einfügen eines neuen Objekts"));
        d->Button[index]->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(w->isEnabled());
        EXPECT_EQ(G.Bearbeitungsmodus, 1);
        const ClassRahmen& r = G.Rahmenliste[size_t(G.AktRahmen)];
        EXPECT_EQ(r.Sichtbar, 0);
        EXPECT_EQ(r.Objekttyp, index == 1 ? "Schrift" : index == 3 ? "Bild" : "Linie");
        EXPECT_EQ(r.Proportional, index == 3 ? -1 : 0);
        EXPECT_EQ(c->cursor().shape(), Qt::CrossCursor);
        // One insertion at a time: the earlier pending frame went.
        EXPECT_EQ(G.AnzahlRahmen, 32);
    }
    auto* d = w->findChild<frmEinfuegen*>(QStringLiteral("frmEinfuegen"));
    EXPECT_EQ(d->Button[1]->accessibleName(), QStringLiteral("Einfache Textzeile"));
    EXPECT_EQ(d->Abbruch->accessibleName(), QStringLiteral("Abbruch"));
    const double rahmen = G.AnzahlRahmen, linien = G.AnzahlLinie;
    d->Oeffnen();
    d->Abbruch->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(G.AnzahlRahmen, rahmen);
    EXPECT_EQ(G.AnzahlLinie, linien);
}

TEST_F(Leinwandtest, ObjektemenueUndSchalter) {
    for (const char* n : {"mnuRahmenEinfuegen", "mnuRahmenLoeschen",
                          "mnuverankert",       "mnuRahmensichtbar",
                          "mmummgenau",         "mnuRahmenMagnet",
                          "mnuRahmenvorne",     "mnuRahmenhinten",
                          "mnuRahmeneinsvorn",  "mnuRahmeneinshinten",
                          "mnuTexteinfuegen",   "mnubildeinfuegen",
                          "mnuLinieeinfuegen",  "mnuGitterlinienansicht",
                          "mnuHilfsbereiche",   "Loeschen",
                          "mnuVerankern",       "popganzvorn",
                          "popganzhinten",      "popeinsvor",
                          "popeinshinten"})
        EXPECT_TRUE(w->Menuepunkt(n)->isEnabled()) << n;
    // The check mark of "verankern" follows the current frame when the menu opens; the position
    // dialog's opener waits for its dialog.
    Waehlen(3);
    G.Rahmenliste[3].Verankert = -1;
    auto* objekte = w->findChild<QMenu*>(QStringLiteral("mnuRahmen"));
    emit objekte->aboutToShow();
    EXPECT_TRUE(w->Menuepunkt("mnuverankert")->isChecked());
    EXPECT_EQ(w->Menuepunkt("mnuRahmenPositionieren")->isEnabled(),
              Dialogoeffner::Vorhanden(Dialogart::Position));
    w->Menuepunkt("mnuverankert")->trigger();
    EXPECT_EQ(G.Rahmenliste[3].Verankert, 0);
    EXPECT_FALSE(w->Menuepunkt("mnuverankert")->isChecked());

    struct Fall {
        const char* punkt;
        float* flag;
        bool haken_bei_an; // "1/10 mm genau" is marked while the rounding is off
        bool zeichnet;
    };
    const Fall faelle[] = {
        {"mnuRahmensichtbar", &G.Rahmenanzeige, true, true},
        {"mmummgenau", &G.Ganzmm, false, false},
        {"mnuRahmenMagnet", &G.Rastermagnet, true, false},
        {"mnuGitterlinienansicht", &G.Rasteranzeige, true, true},
        {"mnuHilfsbereiche", &G.Hilfsbereiche, true, true},
    };
    for (const Fall& f : faelle) {
        const float vorher = *f.flag;
        for (int mal = 0; mal < 2; ++mal) {
            const long zuvor = SeiteZeichnenZaehler();
            w->Menuepunkt(f.punkt)->trigger();
            EXPECT_EQ(*f.flag, mal == 0 ? float(~int(vorher)) : vorher) << f.punkt;
            const bool an = *f.flag == -1;
            EXPECT_EQ(w->Menuepunkt(f.punkt)->isChecked(), f.haken_bei_an ? an : !an) << f.punkt;
            EXPECT_EQ(SeiteZeichnenZaehler() > zuvor, f.zeichnet) << f.punkt;
        }
    }
    // The paint order from the menu.
    Waehlen(2);
    w->Menuepunkt("mnuRahmenvorne")->trigger();
    EXPECT_EQ(G.Rahmenliste[2].z, G.AnzahlRahmen);
}

TEST_F(Leinwandtest, AnkernMaltNurDieAnfasserNeu) {
    Waehlen(5);
    SeiteZeichnen();
    const Markerrechteck m = Bildschirmleinwand().Rahmen;
    auto farbe = [&] {
        return Bildschirmleinwand().Seitenbild().pixelColor(int(m.Left / 15) + 2, int(m.Top / 15) + 2);
    };
    EXPECT_EQ(farbe(), QColor(92, 92, 92));
    const long zuvor = SeiteZeichnenZaehler();
    w->Menuepunkt("mnuverankert")->trigger();
    EXPECT_EQ(farbe(), QColor(192, 192, 192));
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor);
    w->Menuepunkt("mnuverankert")->trigger();
    EXPECT_EQ(farbe(), QColor(92, 92, 92));
}

} // namespace
