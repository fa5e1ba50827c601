#include "model/Dateiwahl.h"

#include <gtest/gtest.h>

TEST(Dateiwahl, NamensfilterAusDemFilterDerDialoge) {
    struct Fall {
        QString filter;
        QStringList namen;
    };
    const Fall faelle[] = {
        {"", {}},
        {"DE Vodezazedozi (*.qxv)|*.qxv", {"DE Vodezazedozi (*.qxv)"}},
        {"QX Etikett 3 (*.eti)|*.eti|Textdatei (*.txt)|*.txt", {"QX Etikett 3 (*.eti)", "Textdatei (*.txt)"}},
        // Two blanks in the description stay; a description without its pattern gets it.
        {"Version 5/6  (*.kal)|*.kal", {"Version 5/6  (*.kal)"}},
        {"Alle Dateien|*.*", {"Alle Dateien (*.*)"}},
        {"ohne Muster", {}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Namensfilter(f.filter), f.namen) << f.filter.toStdString();
}
