// The letterhead edition's "Layout" buttons and "Vorlage" list on the factory files: each layout
// arranges the sender block on the A4 page, each sample design loads a letter with its ornaments.

#include "FensterTestHilfe.h"

#include "files/modDaten.h"
#include "mainwindow/Dialogoeffner.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRectF>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct Briefkopfpanel : ::testing::Test {
    Programmumgebung u;
    std::unique_ptr<Fensterumgebung> fu;
    frmMain* w = nullptr;

    void SetUp() override {
        const QString edition = QStringLiteral(QX_QUELLORDNER "/data/editionen/briefkopf");
        for (const QString& n : QDir(edition).entryList(QDir::Files))
            QFile::copy(edition + u'/' + n, u.Pfad(n));
        QDir().mkpath(u.Pfad("daten"));
        for (const QString& n : QDir(edition + "/daten").entryList(QDir::Files))
            QFile::copy(edition + "/daten/" + n, u.Pfad("daten/" + n));
        StartwerteSetzen();
        IniLesen();
        EditionWaehlen();
        ASSERT_NE(G.Briefkopfmodus, 0);
        fu = std::make_unique<Fensterumgebung>(u);
        w = fu->fenster;
        w->Zeigen();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        Dialogoeffner::Zuruecksetzen();
        fu.reset();
    }
};

TEST_F(Briefkopfpanel, LayoutsOrdnenDenAbsenderAufDerSeite) {
    const QRectF seite(0, 0, G.Seite.Breite, G.Seite.Hoehe);
    const QString firma = G.Text1[1];
    ASSERT_FALSE(firma.isEmpty());
    std::set<std::pair<double, double>> lagen;
    for (int n = 1; n <= 5; ++n) {
        w->findChild<QPushButton*>(QStringLiteral("Command4_%1").arg(n))->click();
        ASSERT_TRUE(u.nachrichten.meldungen.empty())
            << n << " " << u.nachrichten.meldungen[0].text.toStdString();
        for (int i = 1; i <= 10; ++i) {
            const ClassRahmen& r = G.Rahmenliste[size_t(i)];
            EXPECT_NE(r.Sichtbar, 0) << n << " " << i;
            EXPECT_GT(r.Breite, 0) << n << " " << i;
            EXPECT_TRUE(seite.contains(QRectF(r.X, r.Y, r.Breite, r.Hoehe))) << n << " " << i;
        }
        lagen.insert({G.Rahmenliste[1].X, G.Rahmenliste[1].Y});
        EXPECT_EQ(G.Text1[1], firma); // a layout moves, it never changes the texts
    }
    EXPECT_GE(lagen.size(), 4u); // the firm stands elsewhere in (nearly) every layout
}

TEST_F(Briefkopfpanel, VorlagenLadenEinenBrief) {
    w->Knopf(w->Toolbar4, "4")->trigger();
    ASSERT_EQ(w->List1->count(), 19);
    const QString datei = G.AktuelleDatei;
    const QString firma = G.Text1[1];
    for (int p = 0; p < 19; ++p) {
        w->List1->setCurrentRow(p);
        ASSERT_TRUE(u.nachrichten.meldungen.empty()) << p;
        EXPECT_GT(G.AnzahlLinie, 0) << p;  // the design's ornaments
        EXPECT_EQ(G.Text1[1], firma) << p; // and the sender as it was
        EXPECT_EQ(G.AktuelleDatei, datei) << p;
    }
}

// A sample letter brings its design (ornaments, fonts, places); the sender texts the user typed,
// bank lines included, stay through every sample, a switch of panels and "Zurücksetzen". A line the
// user emptied stays empty and hidden.
TEST_F(Briefkopfpanel, VorlagenBehaltenDieAbsendertexte) {
    const std::map<int, QString> getippt = {
        {1, "Holzbau Krause"},     {2, "Jan Krause"},
        {3, "Am Hang 5"},          {4, ""},
        {5, "Telefon 030 123456"}, {7, "jan@example.org"},
        {11, "Berliner Bank"},     {12, "IBAN DE02 1203 0000 0000 2020 51"}};
    w->Knopf(w->Toolbar4, "2")->trigger();
    for (const auto& [i, text] : getippt) {
        // What the user types arrives as the field's text change.
        w->Text1[size_t(i)]->setText(text);
        ASSERT_EQ(G.Schriftliste[size_t(i)].Textstring, text) << i;
    }
    auto pruefen = [&](const std::string& wo) {
        for (const auto& [i, text] : getippt) {
            EXPECT_EQ(w->Text1[size_t(i)]->text(), text) << wo << " " << i;
            EXPECT_EQ(G.Schriftliste[size_t(i)].Textstring, text) << wo << " " << i;
            if (i <= 10) {
                EXPECT_EQ(G.Rahmenliste[size_t(i)].Sichtbar != 0, !text.isEmpty()) << wo << " " << i;
            }
        }
    };
    w->Knopf(w->Toolbar4, "4")->trigger();
    for (int p = 0; p < 19; ++p) {
        w->List1->setCurrentRow(p);
        QCoreApplication::processEvents();
        EXPECT_GT(G.AnzahlLinie, 0) << p; // the sample's ornaments
        pruefen("Vorlage " + std::to_string(p));
    }
    // Another panel and back: the sample chosen then, and "Zurücksetzen" to the page before it.
    w->Knopf(w->Toolbar4, "2")->trigger();
    w->Knopf(w->Toolbar4, "4")->trigger();
    w->List1->setCurrentRow(3);
    pruefen("nach dem Panelwechsel");
    w->findChild<QPushButton*>(QStringLiteral("cmdzuruecksetzen2"))->click();
    pruefen("Zurücksetzen");
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

} // namespace
