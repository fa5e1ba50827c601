/*
 * Tests the main window's view commands: the zoom menu entries and zoom button, the page counter
 * for each calendar type and for typed input, and the canvas section following the scroll
 * position. Each test creates a Programmumgebung, starts an edition, wraps the window in a
 * Fensterumgebung, shows it and processes pending events before acting. It then checks the global
 * state in G, the window's widgets, and SeiteZeichnenZaehler, whose difference before and after an
 * action gives the number of page redraws that action caused.
 */
#include "FensterTestHilfe.h"

#include "calendar/Kalenderrechnung.h"
#include "calendar/modZedazori.h"
#include "mainwindow/Ansichtsbefehle.h"
#include "mainwindow/Ansichtsrechnung.h"
#include "mainwindow/AufAb.h"
#include "mainwindow/Seitenleinwand.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Sends a press and then a release at the button's centre, so right and middle clicks can be
// tested as well as the left one that QAbstractButton::click() covers.
void Loslassen(QToolButton* knopf, Qt::MouseButton maustaste) {
    const QPointF mitte = QRectF(knopf->rect()).center();
    QMouseEvent druck(QEvent::MouseButtonPress, mitte, knopf->mapToGlobal(mitte), maustaste, maustaste,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(knopf, &druck);
    // After the release no button is held, so the buttons state is NoButton while the button
    // argument still names the released one.
    QMouseEvent los(QEvent::MouseButtonRelease, mitte, knopf->mapToGlobal(mitte), maustaste, Qt::NoButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(knopf, &los);
}

// Every zoom command redraws the page once, after the canvas took the zoom; also when the zoom
// stays.
TEST(Ansichtsbefehle, ZoomBefehleZeichnenEinmal) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    // The label size is set before the window is built. At 200 % the expected canvas width below
    // is Leinwand::Pixel(850 * 5.67 * 2) = Leinwand::Pixel(9639).
    G.Etikett.Breite = 850;
    G.Etikett.Hoehe = 540;
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.Zeigen();
    QCoreApplication::processEvents();
    for (int p : {50, 100, 150, 200, 400, 400}) {
        const long vorher = SeiteZeichnenZaehler();
        QAction* a = w.Menuepunkt(QStringLiteral("mnuViewProzent%1").arg(p));
        ASSERT_TRUE(a->isEnabled()) << p;
        a->trigger();
        EXPECT_EQ(G.Zoom, p);
        EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1) << p;
        EXPECT_EQ(G.Zeichensperre, 0);
        EXPECT_EQ(w.PictureSeite->width(), Leinwand::Pixel(G.Etikett.Breite * 5.67 * p / 100));
    }
    // The fits take the viewport's outer size.
    const double breite = w.VSView->width() * 15.0, hoehe = w.VSView->height() * 15.0;
    // The expected values assume 15 twips per pixel. A previous zoom of 0 is passed because a
    // label with a size never keeps its old zoom.
    w.Menuepunkt("mnuViewganze_Seite")->trigger();
    EXPECT_EQ(G.Zoom, ZoomEinpassen(breite, hoehe, G.Etikett.Breite, G.Etikett.Hoehe, false, 5.67, 0));
    w.Menuepunkt("mnuViewSeitenbreite")->trigger();
    EXPECT_EQ(G.Zoom, ZoomEinpassen(breite, hoehe, G.Etikett.Breite, G.Etikett.Hoehe, true, 5.67, 0));
}

TEST(Ansichtsbefehle, ZoomknopfMitLinkerUndRechterTaste) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.Zeigen();
    QCoreApplication::processEvents();
    struct Fall {
        double vorher;
        Qt::MouseButton taste;
        double nachher;
    };
    // Left steps up and right steps down to the next level: 87 goes to 100 or 50. 400 and 50 are
    // the ends and stay, and the middle button takes 150 to 100.
    const Fall faelle[] = {{87, Qt::LeftButton, 100},
                           {87, Qt::RightButton, 50},
                           {400, Qt::LeftButton, 400},
                           {50, Qt::RightButton, 50},
                           {150, Qt::MiddleButton, 100}};
    for (const Fall& f : faelle) {
        G.Zoom = f.vorher;
        const long vorher = SeiteZeichnenZaehler();
        Loslassen(w.Commandzoom, f.taste);
        EXPECT_EQ(G.Zoom, f.nachher) << f.vorher << " " << f.taste;
        // A redraw happens even where the zoom is left unchanged.
        EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1) << f.vorher;
    }
    // The button must carry an accessible name.
    EXPECT_FALSE(w.Commandzoom->accessibleName().isEmpty());
}

TEST(Ansichtsbefehle, SeitenzahlJeTyp) {
    // This searches for a year from 2000 to 2100 whose week calendar has 54 pages, and the assert
    // fails the test if none is found.
    int jahr54 = 0;
    for (int j = 2000; j <= 2100 && jahr54 == 0; ++j)
        if (Wochenseiten(j) == 54) jahr54 = j;
    ASSERT_NE(jahr54, 0);
    struct Fall {
        double typ;
        int jahr;
        double seiten;
    };
    // Type 6 has 53 pages in 2027 and 54 in the year found above. Types 2 and 3 have a single
    // page, so page 2 cannot remain for them.
    const Fall faelle[] = {{1, 2027, 2},  {2, 2027, 1},  {3, 2027, 1},    {4, 2027, 12},
                           {5, 2027, 12}, {6, 2027, 53}, {6, jahr54, 54}, {7, 2027, 4}};
    Programmumgebung u;
    EditionStarten("DU Vuzavedo");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.Zeigen();
    QCoreApplication::processEvents();
    for (const Fall& f : faelle) {
        // The counter stands on page 2 before the type changes.
        G.Zedazorityp = 4;
        SeitenzahlSetzen();
        w.UpDownSeite->SetValue(2);
        EXPECT_EQ(G.Zedazoriseite, 2);
        G.Zedazorityp = f.typ;
        G.Zedazorijahr = f.jahr;
        SeitenzahlSetzen();
        EXPECT_EQ(G.Seitenzahl, f.seiten) << f.typ << " " << f.jahr;
        EXPECT_EQ(w.UpDownSeite->Max(), f.seiten);
        // Page 2 stays where the type has it; the week calendar always starts on page 1.
        const int seite = f.typ == 6 || f.seiten < 2 ? 1 : 2;
        EXPECT_EQ(w.UpDownSeite->Value(), seite) << f.typ;
        EXPECT_EQ(G.Zedazoriseite, seite) << f.typ;
        EXPECT_EQ(w.TextSeite->text(), QStringLiteral("Seite %1").arg(seite));
    }
}

TEST(Ansichtsbefehle, Seitenzaehler) {
    Programmumgebung u;
    EditionStarten("DU Vuzavedo");
    G.Zedazorityp = 4;
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.Zeigen();
    QCoreApplication::processEvents();
    SeitenzahlSetzen();
    ASSERT_TRUE(w.TextSeite->isEnabled());
    // The arrows turn the pages and stop at the ends.
    long vorher = SeiteZeichnenZaehler();
    w.UpDownSeite->Auf->click();
    EXPECT_EQ(G.Zedazoriseite, 2);
    EXPECT_EQ(w.TextSeite->text(), "Seite 2");
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
    // From page 2 the first click reaches page 1 and the second stays there.
    w.UpDownSeite->Ab->click();
    w.UpDownSeite->Ab->click();
    EXPECT_EQ(G.Zedazoriseite, 1);
    struct Fall {
        const char* eingabe;
        int seite;
        const char* text;
    };
    // A leading "Seite" is accepted. Zero, numbers beyond the 12 pages and unreadable text fall
    // back to page 1, and the field is rewritten as "Seite n".
    const Fall faelle[] = {{"Seite 12", 12, "Seite 12"}, {" 0", 1, "Seite 1"}, {"Seite 5", 5, "Seite 5"},
                           {"99", 1, "Seite 1"},         {"7", 7, "Seite 7"},  {"ab", 1, "Seite 1"}};
    for (const Fall& f : faelle) {
        w.TextSeite->selectAll();
        w.TextSeite->clear();
        w.TextSeite->insert(QString::fromUtf8(f.eingabe)); // typing: textEdited runs the handler
        EXPECT_EQ(G.Zedazoriseite, f.seite) << f.eingabe;
        EXPECT_EQ(w.UpDownSeite->Value(), f.seite) << f.eingabe;
        EXPECT_EQ(w.TextSeite->text(), f.text) << f.eingabe;
    }
    // The last case left page 1, so twenty clicks must stop at page 12.
    for (int i = 0; i < 20; ++i)
        w.UpDownSeite->Auf->click();
    EXPECT_EQ(G.Zedazoriseite, 12);
}

} // namespace

namespace {

// The canvas holds the part of a large page around what the viewport shows: after the window is
// laid out, at 400 % and wherever the user scrolls to.
TEST(Ansichtsbefehle, LeinwandHaeltWasDasFensterZeigt) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    // A fixed window size makes the viewport, and thus the visible area, reproducible.
    w.resize(900, 700);
    w.Zeigen();
    QCoreApplication::processEvents();
    // Maps the viewport's top-left corner into canvas coordinates and clips that rectangle to the
    // canvas's pixel size. This gives the part of the page the user actually sees.
    auto sichtbar = [&] {
        QWidget* fenster = w.VSView->viewport();
        const QRect r(w.PictureSeite->mapFrom(fenster, QPoint(0, 0)), fenster->size());
        return r & QRect(QPoint(0, 0), Bildschirmleinwand().Pixelgroesse());
    };
    EXPECT_TRUE(Bildschirmleinwand().Ausschnitt().contains(sichtbar()));
    w.Menuepunkt("mnuViewProzent400")->trigger();
    QCoreApplication::processEvents();
    const QRect seite(QPoint(0, 0), Bildschirmleinwand().Pixelgroesse());
    EXPECT_NE(Bildschirmleinwand().Ausschnitt(), seite); // a part only
    EXPECT_TRUE(Bildschirmleinwand().Ausschnitt().contains(sichtbar()));
    // The scroll bar is moved to the middle, then the bottom, then back to the top.
    for (double anteil : {0.5, 1.0, 0.0}) {
        const long vorher = SeiteZeichnenZaehler();
        w.VSView->verticalScrollBar()->setValue(int(anteil * w.VSView->verticalScrollBar()->maximum()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(Bildschirmleinwand().Ausschnitt().contains(sichtbar())) << anteil;
        // Scrolling may redraw once or not at all, since a move within the current section needs
        // no new drawing.
        EXPECT_LE(SeiteZeichnenZaehler(), vorher + 1) << anteil;
    }
}

} // namespace
