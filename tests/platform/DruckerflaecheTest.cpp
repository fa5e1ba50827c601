/*
 * Two tests drive a printer surface built on a QPdfWriter: the first checks the device values it
 * derives from the writer's resolution and page layout, the second draws a two-page document
 * through it and reads the PDF bytes back.
 */
#include "platform/Druckerflaeche.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Druckerflaeche, AufloesungUndSeiteDesGeraets) {
    QTemporaryDir ordner;
    QPdfWriter pdf(ordner.filePath(QStringLiteral("t.pdf")));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 10, 10),
                                  QPageLayout::Millimeter));
    Druckerflaeche f(pdf);
    EXPECT_TRUE(f.IstDrucker());
    EXPECT_DOUBLE_EQ(f.TwipsPerPixelX(), 2.4); // 1440 / 600
    EXPECT_EQ(f.GetDeviceCaps(Gdi::LOGPIXELSX), 600);
    EXPECT_NEAR(f.GetDeviceCaps(Gdi::PHYSICALOFFSETX), 236, 5); // 10 mm at 600 dpi, via whole points
    EXPECT_NEAR(f.GetDeviceCaps(Gdi::PHYSICALOFFSETY), 472, 5);
    EXPECT_NEAR(f.GetDeviceCaps(Gdi::PHYSICALWIDTH), 4961, 5); // 210 mm
    EXPECT_EQ(f.GetDeviceCaps(Gdi::HORZRES), pdf.width());     // the printable area
    // The left and right margins of 10 mm each take about 236 pixels apiece, so 4961 - 2 × 236 =
    // 4489.
    EXPECT_NEAR(f.GetDeviceCaps(Gdi::HORZRES), 4961 - 472, 10);
    // Width is in twips: the writer's pixel width times 2.4 twips per pixel.
    EXPECT_DOUBLE_EQ(f.Width(), pdf.width() * 2.4);
}

TEST(Druckerflaeche, DokumentMitZweiSeiten) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("t.pdf"));
    {
        QPdfWriter pdf(datei);
        pdf.setResolution(300);
        Druckerflaeche f(pdf);
        // Constructing the surface does not start a document; the first drawing call does.
        EXPECT_FALSE(f.Offen());
        f.FontTransparent(true);
        f.Print(QStringLiteral(" ")); // opens the document
        EXPECT_TRUE(f.Offen());
        f.Cls(); // nothing on paper
        f.FillStyle(0);
        f.Rectangle(100, 100, 400, 300);
        f.SetWindowOrgEx(-50, -50);
        f.SelectClipRgn(f.CreateRectRgn(0, 0, 200, 200));
        f.TextOut(10, 10, QStringLiteral("Karte"));
        EXPECT_TRUE(f.NewPage());
        f.Ellipse(10, 10, 100, 100);
        EXPECT_TRUE(f.EndDoc());
        // A second EndDoc reports failure, since the document is already closed.
        EXPECT_FALSE(f.EndDoc());
    }
    QFile pdf(datei);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    // Only "/Type /Page" followed by whitespace counts, so "/Type /Pages" is not counted; one
    // NewPage gives two pages.
    EXPECT_EQ(inhalt.count("/Type /Page\n") + inhalt.count("/Type /Page\r") + inhalt.count("/Type /Page "),
              2);
}
