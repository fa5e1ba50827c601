#include "dialogs/Dialogoeffner.h"
#include "model/modinit.h"

#include <gtest/gtest.h>

namespace {

struct Dialogoeffner_ : ::testing::Test {
    std::vector<std::pair<Dialogart, int>> geoeffnet;
    void SetUp() override {
        Dialogoeffner::Zuruecksetzen();
        for (Dialogart art : {Dialogart::Schrift, Dialogart::Bild, Dialogart::Linie})
            Dialogoeffner::Setzen(art, [this, art](int tab) { geoeffnet.emplace_back(art, tab); });
        G.Rahmenliste.assign(2, ClassRahmen{});
        G.AktRahmen = 1;
    }
    void TearDown() override { Dialogoeffner::Zuruecksetzen(); }
};

TEST_F(Dialogoeffner_, EigenschaftenOeffnenDenDialogDesElementtypsUndZeigenDenRahmen) {
    struct Fall {
        const char* typ;
        bool dialog;
        Dialogart art;
    };
    for (const Fall& f : {Fall{"Schrift", true, Dialogart::Schrift}, Fall{"Bild", true, Dialogart::Bild},
                          Fall{"Linie", true, Dialogart::Linie}, Fall{"RTF", false, Dialogart::Schrift}}) {
        geoeffnet.clear();
        G.Rahmenliste[1].Objekttyp = QString::fromLatin1(f.typ);
        G.Rahmenliste[1].Sichtbar = 0;
        EigenschaftenZeigen();
        EXPECT_EQ(G.Rahmenliste[1].Sichtbar, -1) << f.typ;
        ASSERT_EQ(geoeffnet.size(), f.dialog ? 1u : 0u) << f.typ;
        if (f.dialog) {
            EXPECT_EQ(geoeffnet[0], std::make_pair(f.art, 0)) << f.typ;
        }
    }
}

TEST_F(Dialogoeffner_, OhneOeffnerOderRahmenGeschiehtNichts) {
    EXPECT_FALSE(Dialogoeffner::Oeffnen(Dialogart::Position));
    EXPECT_FALSE(Dialogoeffner::Vorhanden(Dialogart::Position));
    G.AktRahmen = 5; // outside the list
    EigenschaftenZeigen();
    G.AktRahmen = 0;
    EigenschaftenZeigen();
    EXPECT_TRUE(geoeffnet.empty());
    Dialogoeffner::Setzen(Dialogart::Schrift, {});
    EXPECT_FALSE(Dialogoeffner::Vorhanden(Dialogart::Schrift));
}

} // namespace
