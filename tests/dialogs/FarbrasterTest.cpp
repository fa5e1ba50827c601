#include "dialogs/Farbraster.h"

#include "model/modinit.h"
#include "support/Fakes.h"
#include "Dialogtesthilfe.h"

#include <gtest/gtest.h>

namespace {

struct Zelle {
    double x, y;
    int eintrag;
};

} // namespace

TEST(Farbzelle, DieZellenDesEntworfenenRasters) {
    // 1485 x 1965 twips: cells of 247 x 245 twips.
    const Zelle faelle[] = {
        {0, 0, 1},        {246, 244, 1},    {247, 0, 2},     {3 * 247 + 10, 2 * 245 + 10, 16},
        {1481, 1959, 48}, {1484, 1964, 48}, // the leftover twips belong to the last cell
        {1484, 0, 6},     {0, 1964, 43},    {-1, 10, 0},     {10, -1, 0},
        {1485, 10, 0},    {10, 1965, 0},    {5000, 5000, 0}, // released outside: nothing
    };
    for (const Zelle& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(f.x).arg(f.y).toStdString());
        EXPECT_EQ(Farbzelle(1485, 1965, f.x, f.y), f.eintrag);
    }
    EXPECT_EQ(Farbzelle(5, 7, 1, 1), 0); // no room for a cell
}

TEST(Farbzelle, PalettenfarbenDerEcken) {
    Programmumgebung u;
    StartwerteSetzen();
    EXPECT_EQ(Palettenfarbe(1), FarbeBilden(0, 0, 0));
    EXPECT_EQ(Palettenfarbe(16), FarbeBilden(255, 128, 0));
    EXPECT_EQ(Palettenfarbe(48), FarbeBilden(255, 192, 255));
    EXPECT_EQ(Palettenfarbe(0), 0);
    EXPECT_EQ(Palettenfarbe(49), 0);
}

TEST(Farbraster, KlickWaehltDieFarbeUnterDerMaus) {
    Programmumgebung u;
    StartwerteSetzen();
    Farbraster raster(2);
    raster.show();
    struct Wahl {
        int index, eintrag;
        int32_t farbe;
    };
    std::vector<Wahl> spy;
    QObject::connect(&raster, &Farbraster::farbeGewaehlt, [&](int i, int k, int32_t f) {
        spy.push_back({i, k, f});
    });
    // Row 2, column 3 lies at 741..988 x 490..735 twips: pixel (55, 40).
    Dialogtest::Loslassen(&raster, QPoint(55, 40));
    Dialogtest::Loslassen(&raster, QPoint(1, 1), Qt::RightButton);
    Dialogtest::Loslassen(&raster, QPoint(98, 130));
    raster.KlickLoslassen(QPoint(120, 40)); // beside the grid
    ASSERT_EQ(spy.size(), 3);
    EXPECT_EQ(spy[0].index, 2);
    EXPECT_EQ(spy[0].eintrag, 16);
    EXPECT_EQ(spy[0].farbe, FarbeBilden(255, 128, 0));
    EXPECT_EQ(spy[1].eintrag, 1);
    EXPECT_EQ(spy[2].eintrag, 48);

    // What it shows agrees with what it picks.
    const QImage bild = raster.grab().toImage();
    EXPECT_EQ(bild.pixelColor(55, 40), QColor(255, 128, 0));
    EXPECT_EQ(bild.pixelColor(95, 128), QColor(255, 192, 255));
}
