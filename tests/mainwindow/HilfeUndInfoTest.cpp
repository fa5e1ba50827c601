// The help menu, the About box and the openers of the main toolbar in the real window.

#include "FensterTestHilfe.h"

#include "dialogs/Dialogoeffner.h"
#include "dialogs/Dialogtesthilfe.h"
#include "dialogs/frmInfo.h"
#include "mainwindow/Hilfebefehle.h"
#include "mainwindow/Hilfefenster.h"
#include "render/ModDTP.h"
#include "support/Dateifakes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Folders are made first, so a page can go below a subfolder that does not exist yet. A failed
// open ends only this helper, through ASSERT_TRUE, and the file stays unwritten.
void schreiben(const QString& pfad, const QByteArray& inhalt) {
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Only visible top-level windows count. That lets a test check a closed window by getting nullptr,
// and a window of another type also gives nullptr through the dynamic_cast.
template <class T> T* Fenster(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return dynamic_cast<T*>(w);
    return nullptr;
}

// SetUp runs after the members are built, so the window exists before the edition is started and
// is shown only by Zeigen. TearDown resets the dialog openers, so openers a test sets with Setzen
// do not carry into the next test.
class HilfeUndInfo : public ::testing::Test {
protected:
    void SetUp() override { EditionStarten("DU Vodududez"); }
    void TearDown() override { Dialogoeffner::Zuruecksetzen(); }
    // The show queues a page draw that only processEvents runs. Clearing the notices afterwards
    // makes each later count of messages hold only what the test itself caused.
    frmMain& Zeigen() {
        fu.fenster->Zeigen();
        QCoreApplication::processEvents();
        u.nachrichten.meldungen.clear(); // the notice that the folder holds no start document
        return *fu.fenster;
    }

    // Members are built in declaration order and destroyed in reverse. u must come before fu,
    // which keeps a reference to it, so the window goes before its surroundings.
    Programmumgebung u;
    Fensterumgebung fu{u};
    // Its geoeffnet list records each address the help commands open, in order, and its gelingt
    // flag decides whether opening succeeds.
    FakeAdressoeffner adressen;
};

// Worked examples: the first dot is dropped and the rest kept, so "8.02" gives "802.htm", "10.1.3"
// gives "101.3.htm" and "9" gives "9.htm".
TEST(Hilfebefehle, UpdateadresseUndHilfeort) {
    EXPECT_EQ(Updateadresse("8.02"), Herstelleradressen::Updatebasis + "802.htm");
    EXPECT_TRUE(Updateadresse("8.02").endsWith("802.htm"));
    EXPECT_EQ(Updateadresse("10.1.3"), Herstelleradressen::Updatebasis + "101.3.htm");
    EXPECT_EQ(Updateadresse("9"), Herstelleradressen::Updatebasis + "9.htm");

    // The temporary folder and all pages written into it are removed when the test ends.
    QTemporaryDir ordner;
    const QString p = ordner.path() + "/";
    // An empty help setting gives the "no help file assigned" message and no file.
    EXPECT_EQ(HilfeSuchen("").Meldung,
              "Hilfeinhalt konnte nicht angezeigt werden. Dieser Anwendung ist keine "
              "Hilfedatei zugeordnet.");
    // The message names the page with ".hlp" replaced by ".html", the name that was looked for.
    EXPECT_EQ(HilfeSuchen(p + "deutsch.hlp").Meldung,
              "Die Hilfedatei " + p + "deutsch.html wurde nicht gefunden.");
    // A folder of pages of the same name, then the page beside it, found in either case.
    schreiben(p + "deutsch/index.html", "<p>Ordner</p>");
    // With only a folder of that name present, its index.html is the result.
    EXPECT_EQ(HilfeSuchen(p + "deutsch.hlp").Datei, p + "deutsch/index.html");
    schreiben(p + "Deutsch.HTML", "<p>Seite</p>");
    // Once the page beside the folder exists, it is chosen over the folder, and the extension's
    // case does not matter either way.
    EXPECT_EQ(HilfeSuchen(p + "deutsch.HLP").Datei, p + "Deutsch.HTML");
    EXPECT_EQ(HilfeSuchen(p + "Deutsch.HTML").Datei, p + "Deutsch.HTML");
    // A found page comes with an empty message.
    EXPECT_TRUE(HilfeSuchen(p + "deutsch.HLP").Meldung.isEmpty());
}

// The same checks run for the menu item and the toolbar button. The window is closed at the end of
// each pass, so the second command opens it anew.
TEST_F(HilfeUndInfo, HilfefensterAusMenueUndLeiste) {
    const QString ordner = u.Pfad("hilfe");
    schreiben(ordner + "/deutsch.html", "<html><body><p>Inhalt</p><img src=\"seiten/bild.png\">"
                                        "<a href=\"seiten/zwei.html\">weiter</a> <a "
                                        "href=\"https://www.qx.example/x\">Netz</a></body></html>");
    schreiben(ordner + "/seiten/zwei.html", "<p>Zweite Seite</p>");
    // A real image is saved so that loadResource can return non-null data for the relative
    // address.
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(ordner + "/seiten/bild.png"));
    // The setting uses a backslash and ".hlp", yet the page found is the ".html" beside it.
    G.Hilfedatei = ordner + "\\deutsch.hlp";
    frmMain& w = Zeigen();

    for (QAction* befehl : {w.Menuepunkt("mnuHelpContents"), w.Knopf(w.Toolbar1, "Hilfe")}) {
        ASSERT_TRUE(befehl->isEnabled());
        befehl->trigger();
        auto* h = Fenster<Hilfefenster>("frmHilfe");
        ASSERT_NE(h, nullptr);
        // Both sides are compared as absolute local paths, so relative parts of the folder do not
        // matter.
        EXPECT_EQ(h->Hilfetext->source().toLocalFile(),
                  QFileInfo(ordner + "/deutsch.html").absoluteFilePath());
        EXPECT_TRUE(h->Hilfetext->toPlainText().contains("Inhalt"));
        // The picture beside the page is found.
        EXPECT_FALSE(
            h->Hilfetext->loadResource(QTextDocument::ImageResource, QUrl("seiten/bild.png")).isNull());
        // A page of the help opens in the window, a web address in the browser.
        emit h->Hilfetext->anchorClicked(QUrl("seiten/zwei.html"));
        EXPECT_TRUE(h->Hilfetext->toPlainText().contains("Zweite Seite"));
        EXPECT_TRUE(h->CommandZurueck->isEnabled());
        h->CommandZurueck->click();
        EXPECT_TRUE(h->Hilfetext->toPlainText().contains("Inhalt"));
        emit h->Hilfetext->anchorClicked(QUrl("https://www.qx.example/x"));
        // The assertion comes before back(), which would be undefined on an empty list.
        ASSERT_FALSE(adressen.geoeffnet.empty());
        EXPECT_EQ(adressen.geoeffnet.back(), "https://www.qx.example/x");
        EXPECT_TRUE(w.isEnabled()); // the help blocks nothing
        h->close();
    }
    // No message came from either pass of the loop.
    EXPECT_TRUE(u.nachrichten.meldungen.empty());

    // An empty setting and a missing file: the messages, no window.
    G.Hilfedatei.clear();
    // First an empty setting, then a missing file, each giving one message in that order.
    w.Menuepunkt("mnuHelpContents")->trigger();
    G.Hilfedatei = u.Pfad("fehlt.hlp");
    w.Knopf(w.Toolbar1, "Hilfe")->trigger();
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text,
              "Hilfeinhalt konnte nicht angezeigt werden. Dieser Anwendung ist "
              "keine Hilfedatei zugeordnet.");
    // The message box carries the main window's title.
    EXPECT_EQ(u.nachrichten.meldungen[0].titel, w.windowTitle());
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.startsWith("Die Hilfedatei "));
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.endsWith("fehlt.html wurde nicht gefunden."));
    EXPECT_EQ(Fenster<Hilfefenster>("frmHilfe"), nullptr);
}

// Worked numbers: to the right, 100 + 1000 gives x 1100. When the right side overflows (1900 + 760
// > 1920), the window goes left: 900 − 760 = 140. When neither side fits, the result is the main
// window's centre as QRect::center gives it (899, 499) minus half the help size (380, 310), so
// 519, 189. When the bottom overflows, y is held at 1080 − 620 = 460, and a negative y is held at
// 0.
TEST(Hilfebefehle, HilfefensterOrtNebenOderUeberDemHauptfenster) {
    const QRect schirm(0, 0, 1920, 1080);
    const QSize hilfe(760, 620);
    struct Fall {
        const char* name;
        QRect haupt;
        QPoint erwartet;
    };
    const Fall faelle[] = {
        {"rechts daneben", {100, 50, 1000, 700}, {1100, 50}},
        {"links daneben", {900, 80, 1000, 700}, {140, 80}},
        // No room on either side: centred over the main window.
        {"darueber", {200, 100, 1400, 800}, {519, 189}},
        // Centred, but held inside the screen.
        {"ganzer Schirm", {0, 0, 1920, 1080}, {579, 229}},
        {"unten am Rand", {100, 700, 1000, 600}, {1100, 460}},
        {"fast ausserhalb", {-300, -200, 1900, 1000}, {269, 0}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(HilfefensterOrt(f.haupt, hilfe, schirm), f.erwartet) << f.name;
    // A screen that does not start at 0 (a second monitor, a panel on top).
    EXPECT_EQ(HilfefensterOrt({1920, 30, 1000, 900}, hilfe, {1920, 30, 1920, 1050}), QPoint(2920, 30));
}

// The help opens beside the main window or over it, never over its menu bar at the screen's
// corner, and Escape closes it.
TEST_F(HilfeUndInfo, HilfefensterNebenDemHauptfensterUndEscape) {
    // The window is moved close to the screen's corner so that a placement at the corner would be
    // caught.
    schreiben(u.Pfad("hilfe/deutsch.html"), "<p>Inhalt</p>");
    G.Hilfedatei = u.Pfad("hilfe/deutsch.hlp");
    frmMain& w = Zeigen();
    w.move(40, 30);
    QCoreApplication::processEvents();
    w.Menuepunkt("mnuHelpContents")->trigger();
    auto* h = Fenster<Hilfefenster>("frmHilfe");
    ASSERT_NE(h, nullptr);
    const QRect schirm = w.screen()->availableGeometry();
    // Placed before it is shown, when its frame is not yet known.
    EXPECT_EQ(h->pos(), HilfefensterOrt(w.frameGeometry(), h->size(), schirm));
    EXPECT_NE(h->pos(), schirm.topLeft());

    // Escape in the page closes the window; opened again, it is placed again.
    Dialogtest::Taste(h->Hilfetext, Qt::Key_Escape);
    EXPECT_FALSE(h->isVisible());
    EXPECT_EQ(Fenster<Hilfefenster>("frmHilfe"), nullptr);
    w.Knopf(w.Toolbar1, "Hilfe")->trigger();
    // Opening again shows the same window object, not a new one.
    ASSERT_EQ(Fenster<Hilfefenster>("frmHilfe"), h);
    Dialogtest::Taste(h->CommandInhalt, Qt::Key_Escape);
    EXPECT_FALSE(h->isVisible());
}

TEST_F(HilfeUndInfo, HomepageMailUndAktualisierung) {
    frmMain& w = Zeigen();
    // The three commands must open in this order for the index checks below.
    for (const char* punkt : {"mnuHelpQX", "mnuHelpHotline", "mnuupdate"}) {
        ASSERT_TRUE(w.Menuepunkt(punkt)->isEnabled()) << punkt;
        w.Menuepunkt(punkt)->trigger();
    }
    ASSERT_EQ(adressen.geoeffnet.size(), 3u);
    EXPECT_EQ(adressen.geoeffnet[0], Herstelleradressen::Homepage);
    EXPECT_TRUE(adressen.geoeffnet[0].startsWith("https:"));
    EXPECT_TRUE(adressen.geoeffnet[1].startsWith("mailto:"));
    // The update address comes from version "8.02", as the Updateadresse examples give it.
    EXPECT_TRUE(adressen.geoeffnet[2].endsWith("/802.htm"));
    // A failure changes nothing and tells nothing.
    adressen.gelingt = false;
    w.Menuepunkt("mnuHelpQX")->trigger();
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

TEST_F(HilfeUndInfo, InfoZeigtEditionUndVersion) {
    frmMain& w = Zeigen();
    // The first pass closes the box with Ok and the second with the window's close button.
    // Changing Programmname between passes proves the caption is read at each opening.
    for (int mal = 0; mal < 2; ++mal) {
        w.Menuepunkt("mnuInfo")->trigger();
        auto* info = Fenster<frmInfo>("frmInfo");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->windowTitle(), "Info");
        EXPECT_EQ(info->Label1->text(), mal == 0 ? "DU Vodududez 8.02" : "QX Etikett 8.02");
        // Application modality is why the main window reports itself disabled while the box is
        // open.
        EXPECT_EQ(info->windowModality(), Qt::ApplicationModal);
        EXPECT_FALSE(w.isEnabled());
        EXPECT_TRUE(info->isEnabled());
        EXPECT_EQ(info->Command1->text(), "Ok");
        EXPECT_EQ(info->Command1->accessibleName(), "Ok");
        const long zuvor = SeiteZeichnenZaehler();
        if (mal == 0)
            info->Command1->click();
        else
            info->close(); // the window's close button acts as "Ok"
        EXPECT_TRUE(w.isEnabled());
        // Closing the box redraws the page at least once.
        EXPECT_GT(SeiteZeichnenZaehler(), zuvor);
        // Running the deferred deletes removes the closed box, so it no longer counts as a window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Fenster<frmInfo>("frmInfo"), nullptr);
        G.Programmname = "QX Etikett"; // loaded anew: the next opening reads it again
    }
}

TEST_F(HilfeUndInfo, SeitendialogUndEinfuegenNurWennGebaut) {
    frmMain& w = Zeigen();
    // Whatever the other areas registered at load: here the dialogs are not built.
    Dialogoeffner::Setzen(Dialogart::Seite, {});
    Dialogoeffner::Setzen(Dialogart::Einfuegen, {});
    QEvent aktiv(QEvent::WindowActivate);
    // Activation and the menus' aboutToShow signals re-evaluate which commands are enabled.
    QCoreApplication::sendEvent(&w, &aktiv);
    const char* punkte[] = {"mnuFilePageSetup", "mnuRaster", "mnuKartengroesse", "mnuDesign"};
    auto menueZeigen = [&](const char* menue) {
        emit w.findChild<QMenu*>(QString::fromLatin1(menue))->aboutToShow();
    };
    menueZeigen("mnuFile");
    for (const char* p : punkte)
        EXPECT_FALSE(w.Menuepunkt(p)->isEnabled()) << p;
    EXPECT_FALSE(w.Knopf(w.Toolbar1, "Einfügen")->isEnabled());

    std::vector<std::pair<Dialogart, int>> geoeffnet;
    for (Dialogart art : {Dialogart::Seite, Dialogart::Einfuegen, Dialogart::Schrift})
        Dialogoeffner::Setzen(art, [&geoeffnet, art](int tab) { geoeffnet.emplace_back(art, tab); });
    menueZeigen("mnuEdit");
    for (const char* p : punkte) {
        ASSERT_TRUE(w.Menuepunkt(p)->isEnabled()) << p;
        w.Menuepunkt(p)->trigger();
    }
    // Hiding and showing the window again updates the toolbar button after the openers were set.
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.Knopf(w.Toolbar1, "Einfügen")->isEnabled());
    w.Knopf(w.Toolbar1, "Einfügen")->trigger();
    // "Eigenschaft": the current frame shown, its element's dialog on the first tab.
    G.AktRahmen = 1;
    // Triggering Eigenschaft makes the hidden frame visible, changing Sichtbar from 0 to -1.
    G.Rahmenliste[1].Sichtbar = 0;
    w.Knopf(w.Toolbar1, "Eigenschaft")->trigger();
    EXPECT_EQ(G.Rahmenliste[1].Sichtbar, -1);
    // The four menu items open the page dialog on tabs 0, 0, 1 and 2, in the order of punkte. Then
    // "Einfügen" opens its dialog on tab 0 and "Eigenschaft" opens the text element's dialog on
    // tab 0.
    const std::vector<std::pair<Dialogart, int>> erwartet = {
        {Dialogart::Seite, 0}, {Dialogart::Seite, 0},     {Dialogart::Seite, 1},
        {Dialogart::Seite, 2}, {Dialogart::Einfuegen, 0}, {Dialogart::Schrift, 0}};
    EXPECT_EQ(geoeffnet, erwartet);
    // "Vorschau" does nothing.
    EXPECT_FALSE(w.Knopf(w.Toolbar1, "Vorschau")->isEnabled());
}

TEST_F(HilfeUndInfo, KnoepfeTragenIhreBeschriftungAlsNamen) {
    frmMain& w = Zeigen();
    for (QAction* a : w.Toolbar1->actions()) {
        // Only actions with data are buttons; separators and other entries are skipped.
        if (a->data().toString().isEmpty()) continue;
        QWidget* knopf = w.Toolbar1->widgetForAction(a);
        ASSERT_NE(knopf, nullptr);
        // Each button's accessible name equals its caption.
        EXPECT_EQ(knopf->accessibleName(), a->text()) << a->text().toStdString();
    }
    for (const char* p :
         {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "mnuBildSpeichern", "mnuWord",
          "mnuHelpContents", "mnuHelpQX", "mnuHelpHotline", "mnuupdate", "mnuInfo"})
        EXPECT_TRUE(w.Menuepunkt(p)->isEnabled()) << p;
}

} // namespace
