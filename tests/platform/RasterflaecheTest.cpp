// Pixel probes of the picture surface: each proves one promise of the drawing layer with a
// tolerance of one pixel. Text is probed only by the box of its ink, never against a picture.

#include "platform/Rasterflaeche.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int32_t Schwarz = 0;
constexpr int32_t Rot = 0x0000FF;

bool Tinte(const QImage& bild, int x, int y) {
    return (bild.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// The box of every pixel that is not white, or nothing.
std::optional<QRect> Tintenbox(const QImage& bild) {
    QRect box;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (Tinte(bild, x, y)) box |= QRect(x, y, 1, 1);
    if (box.isNull()) return std::nullopt;
    return box;
}

void ErwarteNah(const QRect& ist, const QRect& soll) {
    EXPECT_NEAR(ist.left(), soll.left(), 1) << "left";
    EXPECT_NEAR(ist.top(), soll.top(), 1) << "top";
    EXPECT_NEAR(ist.right(), soll.right(), 1) << "right";
    EXPECT_NEAR(ist.bottom(), soll.bottom(), 1) << "bottom";
}

// A surface for text probes: text without antialiasing, a created font of em height `geviert`.
struct Textflaeche {
    Rasterflaeche f;
    LogFont schrift;
    explicit Textflaeche(int geviert, int escapement = 0) : f(QSize(200, 200)) {
        f.TextGlaetten(false);
        schrift.Hoehe = -geviert;
        schrift.Escapement = escapement;
        schrift.Name = QStringLiteral("Arial");
        f.SelectObject(f.CreateFontIndirect(schrift));
    }
};

} // namespace

TEST(Rasterflaeche, HatGenau96Dpi) {
    Rasterflaeche f(QSize(10, 10));
    EXPECT_EQ(f.TwipsPerPixelX(), 15);
    EXPECT_EQ(f.TwipsPerPixelY(), 15);
    EXPECT_EQ(f.GetDeviceCaps(Gdi::LOGPIXELSX), 96);
    EXPECT_EQ(f.GetDeviceCaps(Gdi::LOGPIXELSY), 96);
    EXPECT_EQ(f.Width(), 150);
    EXPECT_FALSE(f.IstDrucker());
}

TEST(Rasterflaeche, RechteckOhneRechteUndUntereKanteAuchMitVertauschtenEcken) {
    for (auto ecken : {QRect(QPoint(10, 10), QPoint(30, 30)), QRect(QPoint(30, 30), QPoint(10, 10)),
                       QRect(QPoint(30, 10), QPoint(10, 30))}) {
        Rasterflaeche f(QSize(40, 40));
        f.Rectangle(ecken.left(), ecken.top(), ecken.right(), ecken.bottom());
        const QImage& b = f.Bild();
        EXPECT_TRUE(Tinte(b, 10, 10));
        EXPECT_TRUE(Tinte(b, 29, 29));
        EXPECT_TRUE(Tinte(b, 29, 20)); // the one-pixel pen on the last pixel inside
        EXPECT_FALSE(Tinte(b, 30, 29));
        EXPECT_FALSE(Tinte(b, 29, 30));
        EXPECT_FALSE(Tinte(b, 20, 20)); // FillStyle 1: no fill
    }
}

TEST(Rasterflaeche, GefuelltesRechteckUndUnsichtbarerStift) {
    Rasterflaeche f(QSize(40, 40));
    f.FillStyle(0);
    f.FillColor(Rot);
    f.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(f.Bild().pixel(15, 15) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(f.Bild().pixel(19, 19) & 0xFFFFFF, 0u); // the pen's pixel

    Rasterflaeche g(QSize(40, 40));
    g.FillStyle(0);
    g.FillColor(Schwarz);
    g.DrawStyle(5); // no pen: one pixel less across and down
    g.Rectangle(10, 10, 20, 20);
    ErwarteNah(*Tintenbox(g.Bild()), QRect(QPoint(10, 10), QPoint(18, 18)));
    EXPECT_FALSE(Tinte(g.Bild(), 19, 19));
}

TEST(Rasterflaeche, EllipseImRechteckOhneRechteUndUntereKante) {
    Rasterflaeche f(QSize(60, 60));
    f.Ellipse(50, 40, 10, 10);
    ErwarteNah(*Tintenbox(f.Bild()), QRect(QPoint(10, 10), QPoint(49, 39)));
}

TEST(Rasterflaeche, BreiterStiftHatRundeEnden) {
    Rasterflaeche f(QSize(80, 60));
    f.DrawWidth(9);
    f.Polyline({QPoint(20, 30), QPoint(40, 30)});
    const QImage& b = f.Bild();
    EXPECT_TRUE(Tinte(b, 43, 30)); // the cap reaches half the width past the end
    EXPECT_TRUE(Tinte(b, 30, 26));
    EXPECT_FALSE(Tinte(b, 44, 26)); // round: the corner of a square cap stays white
    EXPECT_FALSE(Tinte(b, 16, 34));
    ErwarteNah(*Tintenbox(b), QRect(QPoint(16, 26), QPoint(44, 34)));
}

TEST(Rasterflaeche, GepunkteterStiftLaesstLuecken) {
    Rasterflaeche f(QSize(60, 10));
    f.DrawStyle(2);
    f.Line(0, 5 * 15, 50 * 15, 5 * 15);
    const QImage& b = f.Bild();
    int tinte = 0, luecken = 0, wechsel = 0;
    bool vorher = Tinte(b, 0, 5);
    for (int x = 0; x < 48; ++x) {
        const bool jetzt = Tinte(b, x, 5);
        (jetzt ? tinte : luecken)++;
        if (jetzt != vorher) ++wechsel;
        vorher = jetzt;
    }
    EXPECT_GT(tinte, 16);
    EXPECT_GT(luecken, 16);
    EXPECT_GE(wechsel, 10); // short dots, not a dash or a solid line
}

TEST(Rasterflaeche, ExklusivOderZweimalStelltWiederHer) {
    Rasterflaeche f(QSize(40, 40));
    f.DrawMode(7);
    f.ForeColor(Rot);
    f.FillStyle(0);
    f.FillColor(Rot);
    f.Rectangle(10, 10, 30, 30);
    EXPECT_EQ(f.Bild().pixel(20, 20) & 0xFFFFFF, 0x00FFFFu); // white xor red
    EXPECT_EQ(f.Bild().pixel(10, 20) & 0xFFFFFF, 0x00FFFFu); // the pen's pixels are hit once too
    f.Rectangle(10, 10, 30, 30);
    EXPECT_FALSE(Tintenbox(f.Bild()).has_value());
}

TEST(Rasterflaeche, ClipBleibtBeiVerschobenemFensterursprungAufDenGeraetepixeln) {
    Rasterflaeche f(QSize(100, 100));
    f.FillStyle(0);
    f.SetWindowOrgEx(50, 50);
    const int region = f.CreateRectRgn(0, 0, 10, 10);
    f.SelectClipRgn(region);
    f.DeleteObject(region);      // the selected clip is a copy
    f.Rectangle(0, 0, 200, 200); // logical: device -50 to 150
    ErwarteNah(*Tintenbox(f.Bild()), QRect(0, 0, 10, 10));

    // The origin moves the drawing; a clip moved by OffsetClipRgn goes along in device pixels.
    Rasterflaeche g(QSize(100, 100));
    g.FillStyle(0);
    g.SetWindowOrgEx(-20, -20);
    g.SelectClipRgn(g.CreateRectRgn(0, 0, 10, 10));
    g.OffsetClipRgn(30, 30);
    g.Rectangle(0, 0, 80, 80); // device 20 to 100
    ErwarteNah(*Tintenbox(g.Bild()), QRect(30, 30, 10, 10));

    g.SelectClipRgn(0);
    g.OffsetWindowOrgEx(20, 20);
    g.Rectangle(90, 0, 95, 5);
    EXPECT_TRUE(Tinte(g.Bild(), 90, 0));
}

TEST(Rasterflaeche, LeereRegionLaesstNichtsDurch) {
    Rasterflaeche f(QSize(40, 40));
    f.FillStyle(0);
    const int leer = f.CreateRectRgn(10, 10, 10, 30);
    EXPECT_EQ(f.SelectClipRgn(leer), Gdi::NULLREGION);
    f.Rectangle(0, 0, 40, 40);
    f.TextOut(5, 5, QStringLiteral("X"));
    EXPECT_FALSE(Tintenbox(f.Bild()).has_value());
}

TEST(Rasterflaeche, PolygonRegionBeschneidet) {
    Rasterflaeche f(QSize(60, 60));
    f.FillStyle(0);
    f.SelectClipRgn(f.CreatePolygonRgn({QPoint(0, 0), QPoint(40, 0), QPoint(0, 40)}));
    f.Rectangle(0, 0, 60, 60);
    EXPECT_TRUE(Tinte(f.Bild(), 5, 5));
    EXPECT_FALSE(Tinte(f.Bild(), 30, 30));
}

TEST(Rasterflaeche, TextHaengtAmBezugspunktBei0Grad) {
    Textflaeche t(40);
    t.f.TextOut(30, 50, QStringLiteral("H"));
    QFontMetrics m(t.f.QtSchrift(t.schrift));
    // Hanging from the reference point: the baseline lies at y + ascent.
    const QRect glyph = m.tightBoundingRect(QStringLiteral("H")).translated(30, 50 + m.ascent());
    ErwarteNah(*Tintenbox(t.f.Bild()), glyph);
    EXPECT_GT(glyph.top(), 50);
    EXPECT_NEAR(glyph.bottom(), 50 + m.ascent() - 1, 1);
}

TEST(Rasterflaeche, TextDrehtSichUmDieObereLinkeEckeGegenDenUhrzeigersinn) {
    // "H" at 0 degrees spans x from left side bearing to its advance and hangs down from y; turned
    // by 90 degrees counter-clockwise it runs upwards from the reference point and hangs to the right.
    Textflaeche gerade(40);
    gerade.f.TextOut(100, 100, QStringLiteral("H"));
    const QRect a = *Tintenbox(gerade.f.Bild()); // relative to (100, 100): u across, v down
    const int u0 = a.left() - 100, u1 = a.right() - 100, v0 = a.top() - 100, v1 = a.bottom() - 100;

    Textflaeche gedreht(40, 900);
    gedreht.f.TextOut(100, 100, QStringLiteral("H"));
    const QRect b = *Tintenbox(gedreht.f.Bild());
    ErwarteNah(b, QRect(QPoint(100 + v0, 100 - u1), QPoint(100 + v1, 100 - u0)));
}

TEST(Rasterflaeche, NichtInstallierteSchriftWirdErsetztNichtUmbenannt) {
    // fontconfig draws Arial as Liberation Sans, Times New Roman as Liberation Serif, Courier New
    // as Liberation Mono; the logical font keeps the name it was given.
    const std::pair<const char*, const char*> paare[] = {{"Arial", "Liberation Sans"},
                                                         {"Times New Roman", "Liberation Serif"},
                                                         {"Courier New", "Liberation Mono"}};
    for (auto [windows, ersatz] : paare) {
        Rasterflaeche f(QSize(10, 10));
        LogFont a;
        a.Hoehe = -33;
        a.Name = QString::fromLatin1(windows);
        LogFont b = a;
        b.Name = QString::fromLatin1(ersatz);
        f.SelectObject(f.CreateFontIndirect(a));
        const QSize mitWindowsname = f.GetTextExtentPoint32(QStringLiteral("Wellenbrecher 123"));
        EXPECT_EQ(f.AktuelleSchrift().Name, QString::fromLatin1(windows));
        f.SelectObject(f.CreateFontIndirect(b));
        EXPECT_EQ(f.GetTextExtentPoint32(QStringLiteral("Wellenbrecher 123")), mitWindowsname) << windows;
    }
}

TEST(Rasterflaeche, ZeichenabstandVerlaengertUmNMalExtra) {
    Textflaeche t(30);
    const QSize ohne = t.f.GetTextExtentPoint32(QStringLiteral("ABC"));
    t.f.TextOut(10, 10, QStringLiteral("ABC"));
    const QRect tinteOhne = *Tintenbox(t.f.Bild());

    Textflaeche s(30);
    EXPECT_EQ(s.f.SetTextCharacterExtra(7), 0);
    const QSize mit = s.f.GetTextExtentPoint32(QStringLiteral("ABC"));
    EXPECT_EQ(mit.width(), ohne.width() + 3 * 7);
    EXPECT_EQ(mit.height(), ohne.height());
    s.f.TextOut(10, 10, QStringLiteral("ABC"));
    const QRect tinteMit = *Tintenbox(s.f.Bild());
    EXPECT_NEAR(tinteMit.left(), tinteOhne.left(), 1);
    EXPECT_NEAR(tinteMit.right(), tinteOhne.right() + 2 * 7, 1); // the last glyph moves by two gaps
    EXPECT_EQ(s.f.GetTextCharacterExtra(), 7);                   // persistent surface state
}

TEST(Rasterflaeche, TextMitZeilenumbruchZeileFuerZeile) {
    Textflaeche t(30);
    const QSize eine = t.f.GetTextExtentPoint32(QStringLiteral("ABCD"));
    const QSize zwei = t.f.GetTextExtentPoint32(QStringLiteral("AB\r\nABCD"));
    EXPECT_EQ(zwei.width(), eine.width());
    EXPECT_EQ(zwei.height(), 2 * eine.height());
    EXPECT_EQ(t.f.GetTextExtentPoint32(QStringLiteral("A\nB\rC")).height(), 3 * eine.height());

    t.f.TextOut(10, 10, QStringLiteral("I\r\nI"));
    const QRect ink = *Tintenbox(t.f.Bild());
    Textflaeche e(30);
    e.f.TextOut(10, 10, QStringLiteral("I"));
    const QRect einzeln = *Tintenbox(e.f.Bild());
    EXPECT_NEAR(ink.bottom(), einzeln.bottom() + eine.height(), 1);
    EXPECT_NEAR(ink.left(), einzeln.left(), 1);
}

TEST(Rasterflaeche, UndurchsichtigerHintergrundFuelltDieZelle) {
    Textflaeche t(20);
    t.f.BackColor(Rot);
    t.f.SetBkMode(Gdi::OPAQUE);
    const QSize z = t.f.GetTextExtentPoint32(QStringLiteral("x"));
    t.f.TextOut(10, 10, QStringLiteral("x"));
    EXPECT_EQ(t.f.Bild().pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(t.f.Bild().pixel(10, 10 + z.height() + 1) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(Rasterflaeche, BildfeldweltInTwips) {
    Rasterflaeche f(QSize(100, 100));
    f.Line(150, 150, 450, 450, Rot, Linienart::GefuellterKasten); // pixels 10 to 30, both corners
    EXPECT_EQ(f.Bild().pixel(20, 20) & 0xFFFFFF, 0xFF0000u);
    ErwarteNah(*Tintenbox(f.Bild()), QRect(QPoint(10, 10), QPoint(30, 30)));
    EXPECT_EQ(f.CurrentX(), 450);
    EXPECT_EQ(f.ForeColor(), Schwarz); // the colour argument does not change ForeColor
    EXPECT_EQ(f.FillStyle(), 1);

    f.Cls();
    EXPECT_FALSE(Tintenbox(f.Bild()).has_value());
    EXPECT_EQ(f.CurrentX(), 0);

    f.Line(150, 150, 450, 450, -1, Linienart::Kasten);
    EXPECT_TRUE(Tinte(f.Bild(), 30, 30));
    EXPECT_FALSE(Tinte(f.Bild(), 20, 20));

    f.Cls();
    f.Circle(750, 750, 300); // centre 50, 50, radius 20 pixels
    ErwarteNah(*Tintenbox(f.Bild()), QRect(QPoint(30, 30), QPoint(70, 70)));
}

TEST(Rasterflaeche, PrintSchreibtInDerEigenenSchriftUndGehtZurNaechstenZeile) {
    Rasterflaeche f(QSize(200, 100));
    f.TextGlaetten(false);
    f.FontName(QStringLiteral("Arial"));
    f.FontSize(12); // 16 pixels
    f.CurrentX(300);
    f.CurrentY(150);
    const double hoehe = f.TextHeight(QStringLiteral("Hallo"));
    f.Print(QStringLiteral("Hallo"));
    const QRect ink = *Tintenbox(f.Bild());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.left(), 22);
    EXPECT_GE(ink.top(), 10);
    EXPECT_EQ(f.CurrentX(), 0);
    EXPECT_EQ(f.CurrentY(), 150 + hoehe);
    EXPECT_NEAR(f.TextWidth(QStringLiteral("Hallo")) / 15, ink.width(), 3);
    EXPECT_EQ(std::fmod(f.TextWidth(QStringLiteral("Hallo")), 15.0), 0.0); // whole pixels
}

TEST(Rasterflaeche, GroesseAendernBehaeltDieZeichnung) {
    Rasterflaeche f(QSize(20, 20));
    f.FillStyle(0);
    f.Rectangle(2, 2, 6, 6);
    f.Width(40 * 15);
    f.Height(30 * 15);
    EXPECT_EQ(f.Pixelgroesse(), QSize(40, 30));
    EXPECT_TRUE(Tinte(f.Bild(), 3, 3));
    EXPECT_FALSE(Tinte(f.Bild(), 35, 25));
}

TEST(Rasterflaeche, BildInEinGeraeterechteck) {
    Rasterflaeche f(QSize(60, 60));
    QImage rot(4, 4, QImage::Format_RGB32);
    rot.fill(QColor(255, 0, 0));
    f.SetWindowOrgEx(5, 5);
    f.BildZeichnen(QRect(15, 15, 20, 10), rot); // logical: device 10 to 29 across, 10 to 19 down
    ErwarteNah(*Tintenbox(f.Bild()), QRect(10, 10, 20, 10));
    f.BildZeichnen(0, 0, 150, 150, rot); // twips: logical 0 to 9, device -5 to 4
    EXPECT_EQ(f.Bild().pixel(2, 2) & 0xFFFFFF, 0xFF0000u);
}

TEST(Rasterflaeche, SchriftenUndRegionenAlsHandles) {
    Rasterflaeche f(QSize(10, 10));
    const int a = f.CreateFontIndirect(LogFont{});
    const int b = f.CreateFontIndirect(LogFont{});
    EXPECT_NE(a, b);
    EXPECT_EQ(f.SelectObject(a), 0);
    EXPECT_EQ(f.SelectObject(b), a);
    EXPECT_FALSE(f.DeleteObject(b)); // selected
    EXPECT_TRUE(f.DeleteObject(a));
    EXPECT_FALSE(f.DeleteObject(a));
    EXPECT_EQ(f.SelectObject(12345), 0); // unknown: nothing changes
    EXPECT_EQ(f.Zustand().Schrift, b);
    f.FontSize(20); // the surface's own font again
    EXPECT_EQ(f.Zustand().Schrift, 0);
    EXPECT_TRUE(f.DeleteObject(b));
    EXPECT_EQ(f.SelectClipRgn(999), Gdi::REGIONFEHLER);
}
