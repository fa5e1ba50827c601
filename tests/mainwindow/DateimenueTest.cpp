// The menu "&Datei" in the real window: which commands each edition offers, and what "&Neu" does
// to the calendar panel.

#include "FensterTestHilfe.h"

#include "support/Dateifakes.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Each edition is run through the same window build; a command counts as offered only if it is
// both visible and enabled, so a hidden action and a greyed-out one fail alike.
TEST(Dateimenue, BefehleJeEdition) {
    struct Fall {
        const char* edition;
        bool import, daten, bild, word;
    };
    // The four flags per case are import, save data as, save picture and Word; only "DU Vodududez"
    // expects both picture and Word.
    for (const Fall& f :
         {Fall{"QX Etikett", true, false, false, false}, Fall{"DU Vuzavedo", false, true, false, false},
          Fall{"DU Vodududez", false, false, true, true},
          Fall{"DE Vodezazedozi", false, false, true, false}}) {
        // A fresh environment per case, with the edition started before the window is built, keeps
        // one edition's window from leaking into the next case.
        Programmumgebung u;
        EditionStarten(f.edition);
        Fensterumgebung fu(u);
        frmMain& w = *fu.fenster;
        w.Zeigen();
        // Pending events run once after showing, so the actions are queried in the state the user
        // would see.
        QCoreApplication::processEvents();
        auto sichtbar = [&](const char* n) {
            QAction* a = w.Menuepunkt(QString::fromLatin1(n));
            return a->isVisible() && a->isEnabled();
        };
        EXPECT_EQ(sichtbar("mnuimport"), f.import) << f.edition;
        EXPECT_EQ(sichtbar("mnuFileSaveAs2"), f.daten) << f.edition;
        EXPECT_EQ(sichtbar("mnuBildSpeichern"), f.bild) << f.edition;
        EXPECT_EQ(sichtbar("mnuWord"), f.word) << f.edition;
        for (const char* n : {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs"})
            EXPECT_TRUE(sichtbar(n)) << f.edition << " " << n;
    }
}

TEST(Dateimenue, NeuLeertDasKalenderpanel) {
    Programmumgebung u;
    EditionStarten("DU Vuzavedo");
    Fensterumgebung fu(u);
    frmMain& w = *fu.fenster;
    w.Zeigen();
    QCoreApplication::processEvents();
    FakeDateiwahl dateiwahl;
    w.TextTermin->setText("Zahnarzt");
    w.TextTitel->setText("Titel");
    w.TextUnterschrift->setText("Fuss");
    // Day 3 of the month the second view shows is made bold in both views, giving "Neu" visible
    // state to clear beside the typed texts and the stored entry.
    const QDate tag(w.MonthView2->yearShown(), w.MonthView2->monthShown(), 3);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    w.MonthView1->setDateTextFormat(tag, fett);
    w.MonthView2->setDateTextFormat(tag, fett);
    G.Termintexte(3, 1) = Wert(QString("Zahnarzt"));

    // "Nein" leaves everything.
    u.nachrichten.antwort = Nachrichten::Nein;
    // The toolbar button "Neu" is pressed first with "Nein" as the answer, and the entry must
    // survive; the menu item is then used with "Ja".
    w.Knopf(w.Toolbar1, "Neu")->trigger();
    EXPECT_EQ(w.TextTermin->text(), "Zahnarzt");
    EXPECT_EQ(G.Termintexte(3, 1).Text(), "Zahnarzt");

    u.nachrichten.antwort = Nachrichten::Ja;
    w.Menuepunkt("mnuFileNew")->trigger();
    EXPECT_EQ(G.Termintexte(3, 1).Text(), "");
    EXPECT_EQ(w.TextTermin->text(), "");
    EXPECT_EQ(w.TextTitel->text(), "");
    EXPECT_EQ(w.TextUnterschrift->text(), "");
    EXPECT_NE(w.MonthView1->dateTextFormat(tag).fontWeight(), QFont::Bold);
    EXPECT_NE(w.MonthView2->dateTextFormat(tag).fontWeight(), QFont::Bold);
    for (QLabel* feld :
         {w.PictureHintergrundfarbe, w.PictureFeiertagBack, w.PictureFeiertagSchrift, w.PictureTextfarbe})
        EXPECT_EQ(feld->palette().color(QPalette::Window), QColor(Qt::white));
    // The status label is found by object name; the ASSERT stops the test before a null label is
    // read.
    auto* status = w.findChild<QLabel*>("StatusBar_1");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().startsWith("Aktuelle Datei: "));
    EXPECT_TRUE(status->text().endsWith("/neu.qxd"));
}

} // namespace
