// After a question or a dialog the keyboard is on the canvas: keys typed next change nothing of the
// text toolbar's boxes or the calendar panel's controls that opened the question or dialog.

#include "FensterTestHilfe.h"

#include "calendar/Standarddesigns.h"
#include "dialogs/frmFeiertage.h"
#include "dialogs/frmMsg.h"
#include "mainwindow/Seitenleinwand.h"
#include "support/FakeFarbwahl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Answers each message box as it shows, with the next button of the script (then "Abbrechen",
// else "Nein", else "OK"), and keeps its text. It looks whenever the event loop is idle, also
// inside the box's own loop, so a box nobody expected cannot hold the test.
class Fragenbeantworter {
public:
    explicit Fragenbeantworter(std::deque<QMessageBox::StandardButton> antworten = {})
        : m_antworten(std::move(antworten)) {
        m_takt.setInterval(0);
        QObject::connect(&m_takt, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible() || !box->isActiveWindow()) continue;
                Texte << box->text();
                QAbstractButton* knopf = nullptr;
                if (!m_antworten.empty()) {
                    knopf = box->button(m_antworten.front());
                    m_antworten.pop_front();
                }
                for (auto art : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
                    if (!knopf) knopf = box->button(art);
                if (knopf) knopf->click();
            }
        });
        m_takt.start();
    }
    QStringList Texte;

private:
    std::deque<QMessageBox::StandardButton> m_antworten;
    QTimer m_takt;
};

// The window of an edition, shown and active, with the program's real message box.
class TastaturNachFragen : public ::testing::Test {
protected:
    void Starten(const QString& edition) {
        EditionStarten(edition);
        fu = std::make_unique<Fensterumgebung>(u);
        w = fu->fenster;
        meldungen = std::make_unique<Meldungsfenster>(w);
        Dienste::MeldungSetzen(meldungen.get());
        w->Zeigen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    void TearDown() override {
        Dienste::MeldungSetzen(&u.nachrichten);
        fu.reset();
        meldungen.reset();
    }
    // The keyboard is on the canvas once the window is active again.
    // The window system hands the activation back to the window once the box is gone (the
    // offscreen platform leaves that to the test).
    void AufDerLeinwand() {
        QCoreApplication::processEvents();
        if (!QApplication::activeWindow()) w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(QApplication::focusWidget(), w->PictureSeite)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    }

    Programmumgebung u;
    std::unique_ptr<Fensterumgebung> fu;
    std::unique_ptr<Meldungsfenster> meldungen;
    Testfenster* w = nullptr;
};

// The close question and the "Neu" question, whatever had the keyboard before (the canvas, the
// size box, the font box, a data field): one arrow key after the answer changed a name from 13 to
// 10 pt when the size box got the keyboard back.
TEST_F(TastaturNachFragen, NachDerSchliessUndNeuFrageAufDerLeinwand) {
    // The factory files, so that "Neu" finds its template.
    const QString werk = QStringLiteral(QX_QUELLORDNER "/data/editionen/visitenkarten");
    for (const QString& n : QDir(werk).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(werk + u'/' + n, u.Pfad(n)));
    Starten("DE Vodezazedozi");
    G.AktRahmen = 4;
    G.AktSchrift = 4;
    w->RahmenMarkieren();
    struct Fall {
        const char* name;
        std::function<void()> fragen;
        QMessageBox::StandardButton antwort;
        const char* frage;
    };
    const auto neu = [&] { w->Menuepunkt("mnuFileNew")->trigger(); };
    const Fall fragen[] = {
        {"Schließen, Abbrechen", [&] { w->close(); }, QMessageBox::Cancel, "Änderungen an"},
        {"Neu, Nein", neu, QMessageBox::No, "Sollen die aktuellen Daten gelöscht werden?"},
        {"Neu, Ja", neu, QMessageBox::Yes, "Sollen die aktuellen Daten gelöscht werden?"},
    };
    const std::pair<const char*, QWidget*> vorher[] = {{"Leinwand", w->PictureSeite},
                                                       {"Größe", w->Combo3},
                                                       {"Schrift", w->Combo1},
                                                       {"Datenfeld", w->Text1[2]}};
    for (const Fall& f : fragen) {
        for (auto [wo, feld] : vorher) {
            SCOPED_TRACE(testing::Message() << f.name << ", vorher " << wo);
            G.AktRahmen = 4;
            G.AktSchrift = 4;
            w->RahmenMarkieren();
            // A change, so that both ask.
            G.Schriftliste[4].Textstring = QStringLiteral("Dr. Erika Mustermann-Schmidt");
            feld->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(feld->hasFocus());
            const ClassSchrift text = G.Schriftliste[4];
            Fragenbeantworter beantworter({f.antwort});
            f.fragen();
            ASSERT_EQ(beantworter.Texte.size(), 1);
            EXPECT_TRUE(beantworter.Texte[0].contains(QString::fromUtf8(f.frage)))
                << beantworter.Texte[0].toStdString();
            EXPECT_TRUE(w->isVisible());
            AufDerLeinwand();
            // The keys typed next reach no box ("Neu" may have put another text in frame 4).
            const QString groesse = w->Combo3->currentText();
            const ClassSchrift danach = G.Schriftliste[4];
            for (int taste : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown})
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
            QTest::keyClicks(QApplication::focusWidget(), "8");
            EXPECT_EQ(w->Combo3->currentText(), groesse);
            EXPECT_EQ(G.Schriftliste[4].FontSize, danach.FontSize);
            EXPECT_EQ(G.Schriftliste[4].fontname, danach.fontname);
            EXPECT_EQ(G.Schriftliste[4].Textstring, danach.Textstring);
            if (f.antwort != QMessageBox::Yes) {
                EXPECT_EQ(G.Schriftliste[4].Textstring, text.Textstring);
            }
        }
    }
}

// The calendar panel: after the question that follows a year typed, after "Standard"'s question and
// after the dialog "Optionen" the keyboard is on the canvas; digits typed next went into the year
// box, a Space pressed the button that opened the question or dialog again.
TEST_F(TastaturNachFragen, NachFragenUndDialogenDesKalenderpanelsAufDerLeinwand) {
    ASSERT_TRUE(StandarddesignsSchreiben(u.Ordner()));
    G.Zedazorityp = 4;
    G.Zedazorijahr = 2002;
    Starten("DU Vuzavedo");
    FakeFarbwahl farbwahl;

    {
        SCOPED_TRACE("Jahr");
        QLineEdit* jahr = w->ComboJahr->lineEdit();
        jahr->setFocus(Qt::MouseFocusReason);
        jahr->selectAll();
        Fragenbeantworter beantworter({QMessageBox::No});
        QTest::keyClicks(jahr, "2027");
        QTest::keyClick(jahr, Qt::Key_Return);
        ASSERT_FALSE(beantworter.Texte.isEmpty());
        EXPECT_EQ(beantworter.Texte[0], "Sollen die Feiertage neu berechnet werden?");
        EXPECT_EQ(G.Zedazorijahr, 2027);
        AufDerLeinwand();
        QTest::keyClicks(QApplication::focusWidget(), "19");
        EXPECT_EQ(w->ComboJahr->currentText(), "2027");
        EXPECT_EQ(G.Zedazorijahr, 2027);
    }
    {
        SCOPED_TRACE("Standard");
        auto* standard = w->findChild<QPushButton*>("CommandStandard");
        standard->setFocus(Qt::MouseFocusReason);
        Fragenbeantworter beantworter({QMessageBox::No});
        standard->click();
        ASSERT_EQ(beantworter.Texte.size(), 1);
        AufDerLeinwand();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::processEvents();
        EXPECT_EQ(beantworter.Texte.size(), 1); // no second question
    }
    {
        SCOPED_TRACE("Optionen");
        auto* optionen = w->findChild<QPushButton*>("CommandOptionen");
        const double typ = G.Zedazorityp;
        optionen->setFocus(Qt::MouseFocusReason);
        optionen->click();
        auto* d = w->findChild<frmFeiertage*>("frmFeiertage");
        ASSERT_TRUE(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->CommandOk->click();
        QCoreApplication::processEvents();
        AufDerLeinwand();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QCoreApplication::processEvents();
        auto* wieder = w->findChild<frmFeiertage*>("frmFeiertage");
        EXPECT_TRUE(!wieder || !wieder->isVisible());
        if (wieder) wieder->CommandOk->click();
        EXPECT_EQ(G.Zedazorityp, typ);
        EXPECT_EQ(w->ComboJahr->currentText(), "2027");
    }
}

} // namespace
