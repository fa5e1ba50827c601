#include "dialogs/LeadAnzeige.h"

#include "support/Testbilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace Testbilder;

TEST(LeadAnzeige, ZeigtDasBildEingepasstAufWeiss) {
    QTemporaryDir dir;
    ASSERT_TRUE(Quadranten(40, 40).save(dir.filePath("q.png")));
    LeadAnzeige anzeige;
    anzeige.resize(200, 100);
    EXPECT_TRUE(anzeige.Bildbereich().isEmpty());
    ASSERT_EQ(anzeige.Steuerung().Load(dir.filePath("q.png")), QString());
    EXPECT_EQ(anzeige.Bildbereich(), QRectF(50, 0, 100, 100));

    QImage bild = anzeige.grab().toImage();
    EXPECT_EQ(bild.pixel(20, 50), qRgb(255, 255, 255)); // beside the picture
    EXPECT_TRUE(Nahe(bild.pixel(70, 20), qRgb(255, 0, 0), 2));
    EXPECT_TRUE(Nahe(bild.pixel(130, 80), qRgb(255, 255, 255), 2));
    EXPECT_TRUE(Nahe(bild.pixel(70, 80), qRgb(0, 0, 255), 2));

    // A correction shows at once: the picture turned counter-clockwise brings green to the top left.
    anzeige.Steuerung().Rotate(9000);
    bild = anzeige.grab().toImage();
    EXPECT_TRUE(Nahe(bild.pixel(70, 20), qRgb(0, 255, 0), 2));
}

TEST(LeadAnzeige, NachEinemFehlerLeer) {
    QTemporaryDir dir;
    ASSERT_TRUE(Einfarbig(qRgb(0, 0, 0), 20, 20).save(dir.filePath("s.png")));
    ASSERT_TRUE(Schreiben(dir.filePath("alt.cmp"), "xxxx"));
    LeadAnzeige anzeige;
    anzeige.resize(60, 60);
    ASSERT_EQ(anzeige.Steuerung().Load(dir.filePath("s.png")), QString());
    EXPECT_EQ(anzeige.grab().toImage().pixel(30, 30), qRgb(0, 0, 0));
    EXPECT_FALSE(anzeige.Steuerung().Load(dir.filePath("alt.cmp")).isEmpty());
    EXPECT_EQ(anzeige.grab().toImage().pixel(30, 30), qRgb(255, 255, 255));
}

} // namespace
