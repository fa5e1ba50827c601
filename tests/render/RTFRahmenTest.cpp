#include "render/RTFRahmen.h"

#include "model/modinit.h"
#include "platform/Protokollflaeche.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

TEST(RTFRahmen, GelbesFeldMitGrauemHinweis) {
    Programmumgebung umgebung;
    G.Einheitenfaktor = 5.67;
    ClassRahmen rahmen;
    rahmen.X = 100;
    rahmen.Y = 200;
    rahmen.Breite = 1000;
    rahmen.Hoehe = 400;
    RTFRahmenZeichnen(rahmen); // no canvas: nothing happens

    Protokollflaeche canvas;
    G.PictureSeite = &canvas;
    QStringList boxen;
    for (double zoom : {1.0, 0.5}) {
        canvas.Leeren();
        G.Zoomfaktor = zoom;
        RTFRahmenZeichnen(rahmen);
        const auto line = canvas.Aufrufe(QStringLiteral("Line")).front();
        boxen << line.Zeile();
        EXPECT_EQ(line.Zustand.ForeColor, 0xC0FFFF); // RGB(255, 255, 192)
        const auto print = canvas.Aufrufe(QStringLiteral("Print")).front();
        EXPECT_EQ(print.Text, QStringLiteral("Brieftext (Anzeige unter Vorschau)"));
        EXPECT_EQ(print.Zustand.ForeColor, 0xC0C0C0);
        EXPECT_EQ(print.Zustand.FontName, QStringLiteral("Arial"));
        EXPECT_EQ(print.Zustand.FontSize, 10); // the note keeps its size
        EXPECT_FALSE(print.Zustand.FontBold);
        EXPECT_EQ(print.Zustand.Hintergrundmodus, Gdi::TRANSPARENT);
        EXPECT_DOUBLE_EQ(print.Zustand.CurrentX, 100 * zoom * 5.67);
        EXPECT_DOUBLE_EQ(print.Zustand.CurrentY, 200 * zoom * 5.67);
    }
    EXPECT_EQ(boxen, (QStringList{"Line 567 1134 6237 3402 -1 2", "Line 283.5 567 3118.5 1701 -1 2"}));
    EXPECT_EQ(canvas.FontName(), QStringLiteral("Arial"));
    EXPECT_EQ(canvas.ForeColor(), 0xC0C0C0);
}
