#include "platform/Rasterflaeche.h"

#include <gtest/gtest.h>

namespace {
bool Tinte(const QImage& bild, int x, int y) { return (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }
} // namespace

TEST(Rasterflaeche, RechteckOhneRechteUndUntereKante) {
    Rasterflaeche f(QSize(40, 40));
    f.Rectangle(30, 30, 10, 10); // reversed corners
    const QImage& b = f.Bild();
    EXPECT_TRUE(Tinte(b, 10, 10));
    EXPECT_TRUE(Tinte(b, 29, 29));
    EXPECT_FALSE(Tinte(b, 30, 29));
    EXPECT_FALSE(Tinte(b, 29, 30));
    EXPECT_FALSE(Tinte(b, 20, 20)); // FillStyle 1: no fill
}
