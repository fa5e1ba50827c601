#include "dialogs/Eigenschaftsprotokoll.h"

#include "dialogs/Dialogoeffner.h"
#include "model/modinit.h"
#include "render/ModDTP.h"
#include "support/Fakes.h"
#include "Dialogtesthilfe.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

struct AktivAnsicht : FakeAnsicht {
    std::vector<bool> aktiv;
    void Aktivieren(bool an) override { aktiv.push_back(an); }
};

// A dialog that only counts what the protocol asks of it and notes the shared state then.
struct Zaehldialog : QDialog, Eigenschaftsseite {
    explicit Zaehldialog(Protokollart art = {}) : protokoll(this, this, art) {}
    void Laden() override {
        ++geladen;
        sperreBeimLaden = G.Zeichensperre;
        vorschauBeimLaden = G.Vorschaumodus;
    }
    void Speichern() override {
        ++gespeichert;
        sichtbarBeimSpeichern = isVisible();
    }
    int geladen = 0, gespeichert = 0;
    int sperreBeimLaden = -1;
    float vorschauBeimLaden = 0;
    bool sichtbarBeimSpeichern = true;
    Eigenschaftsprotokoll protokoll;
};

class Protokoll : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        Dienste::AnsichtSetzen(&ansicht);
        Dialogoeffner::Zuruecksetzen();
        Dialogoeffner::Setzen(Dialogart::Kalenderdesign, [this](int) { ++kalenderdesign; });
        vorherLoeschen = Eigenschaftsprotokoll::NeuenRahmenLoeschen();
        Eigenschaftsprotokoll::NeuenRahmenLoeschen() = [this] { ++geloescht; };
    }
    void TearDown() override {
        Eigenschaftsprotokoll::NeuenRahmenLoeschen() = vorherLoeschen;
        Dialogoeffner::Zuruecksetzen();
    }
    Programmumgebung u;
    AktivAnsicht ansicht;
    int kalenderdesign = 0;
    int geloescht = 0;
    std::function<void()> vorherLoeschen;
};

} // namespace

TEST_F(Protokoll, OeffnenSperrtLaedtUndZeigtOkSpeichertUndGibtFrei) {
    Zaehldialog d;
    std::vector<bool> geschlossen;
    QObject::connect(&d.protokoll, &Eigenschaftsprotokoll::geschlossen,
                     [&](bool ok) { geschlossen.push_back(ok); });
    G.Fokussperre = false;
    d.protokoll.Oeffnen();
    EXPECT_EQ(d.geladen, 1);
    EXPECT_EQ(d.sperreBeimLaden, 255);
    EXPECT_EQ(d.vorschauBeimLaden, -1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.protokoll.Offen());
    EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(ansicht.aktiv, std::vector<bool>{false});

    const long vorher = SeiteZeichnenZaehler();
    d.protokoll.Ok();
    EXPECT_EQ(d.gespeichert, 1);
    EXPECT_FALSE(d.sichtbarBeimSpeichern); // hidden first, then stored
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(ansicht.aktiv, (std::vector<bool>{false, true}));
    EXPECT_EQ(G.Vorschaumodus, 0);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_TRUE(G.Fokussperre);
    EXPECT_EQ(G.Zeichensperre, 0);
    EXPECT_EQ(SeiteZeichnenZaehler(), vorher + 1);
    EXPECT_EQ(geschlossen, std::vector<bool>{true});
    EXPECT_EQ(geloescht, 0);
    EXPECT_EQ(kalenderdesign, 0);
}

TEST_F(Protokoll, AbbruchVerwirftNurEinenGeradeEingefuegtenRahmen) {
    struct Fall {
        double bearbeitungsmodus;
        int geloescht;
    };
    for (Fall f : {Fall{2, 1}, Fall{0, 0}, Fall{1, 0}}) {
        SCOPED_TRACE(f.bearbeitungsmodus);
        geloescht = 0;
        Zaehldialog d;
        G.Bearbeitungsmodus = f.bearbeitungsmodus;
        d.protokoll.Oeffnen();
        d.protokoll.Abbrechen();
        EXPECT_EQ(geloescht, f.geloescht);
        EXPECT_EQ(d.gespeichert, 0);
        EXPECT_EQ(G.Bearbeitungsmodus, 0);
        EXPECT_EQ(G.Vorschaumodus, 0);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST_F(Protokoll, EscapeUndSchliessfeldSindAbbruch) {
    Zaehldialog d;
    G.Bearbeitungsmodus = 2;
    d.protokoll.Oeffnen();
    Dialogtest::Taste(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(geloescht, 1);
    EXPECT_FALSE(d.protokoll.Offen());

    G.Bearbeitungsmodus = 2;
    d.protokoll.Oeffnen();
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(geloescht, 2);
    EXPECT_EQ(d.gespeichert, 0);
}

TEST_F(Protokoll, ZurueckZumKalenderdesignNachOkUndAbbruch) {
    Zaehldialog d;
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        kalenderdesign = 0;
        ansicht.aktiv.clear();
        G.AusZedazoridesign = true;
        d.protokoll.Oeffnen();
        ok ? d.protokoll.Ok() : d.protokoll.Abbrechen();
        EXPECT_EQ(kalenderdesign, 1);
        EXPECT_FALSE(G.AusZedazoridesign);
        // The main window stays disabled under the calendar design dialog.
        EXPECT_EQ(ansicht.aktiv, (std::vector<bool>{false, true, false}));
    }
    // Without the flag nothing returns there.
    kalenderdesign = 0;
    d.protokoll.Oeffnen();
    d.protokoll.Ok();
    EXPECT_EQ(kalenderdesign, 0);
}

TEST_F(Protokoll, NichtmodalLaesstDasHauptfensterFrei) {
    Protokollart art;
    art.HauptfensterSperren = false;
    art.Vorschau = false;
    art.NeuenRahmenVerwerfen = false;
    art.FokussperreSetzen = false;
    Zaehldialog d(art);
    G.Bearbeitungsmodus = 2;
    G.Fokussperre = false;
    d.protokoll.Oeffnen();
    EXPECT_EQ(d.windowModality(), Qt::NonModal);
    EXPECT_EQ(d.vorschauBeimLaden, 0);
    d.protokoll.Neuladen();
    EXPECT_EQ(d.geladen, 2);
    d.protokoll.Abbrechen();
    EXPECT_TRUE(ansicht.aktiv.empty());
    EXPECT_EQ(geloescht, 0);
    EXPECT_EQ(G.Bearbeitungsmodus, 2);
    EXPECT_FALSE(G.Fokussperre);
    EXPECT_EQ(G.Zeichensperre, 0);
}
