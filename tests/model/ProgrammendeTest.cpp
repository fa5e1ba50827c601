#include "support/Fakes.h"

#include "model/modinit.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(Programmende, SpeichertEinmalUndBeendet) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Programmname = "DU Vodududez";
    EditionWaehlen();
    ProgrammBeenden();
    EXPECT_TRUE(QFile::exists(u.Pfad("qx.ini")));
    EXPECT_EQ(u.ansicht.entladen, 1);
    EXPECT_EQ(u.ansicht.beendet, 1);
    QFile::remove(u.Pfad("qx.ini"));
    // The unload handler calls again during the end: nothing is saved a second time.
    ProgrammBeenden();
    EXPECT_FALSE(QFile::exists(u.Pfad("qx.ini")));
    EXPECT_EQ(u.ansicht.entladen, 1);
    EXPECT_EQ(u.ansicht.beendet, 2);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

TEST(Programmende, FehlgeschlageneSicherungWirdEinmalGemeldet) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Programmordner = u.Pfad("gibtsnicht") + "\\";
    ProgrammBeenden();
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("qx.ini"));
    EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
    EXPECT_EQ(u.ansicht.entladen, 1);
    EXPECT_EQ(u.ansicht.beendet, 1);
}

} // namespace
