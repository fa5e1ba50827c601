#include "model/Zahlen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

struct FuehrendFall {
    const char16_t* text;
    double erwartet;
};

TEST(Zahlen, FuehrendeZahlRegel) {
    const FuehrendFall faelle[] = {
        {u"", 0},          {u"abc", 0},       {u"12", 12},        {u"  12abc", 12},  {u"1 2 3", 123},
        {u"\t-4.5x", -4.5}, {u"3,5", 3},      {u".5", 0.5},       {u"1e3", 1000},    {u"1E", 1},
        {u"2.5e-1", 0.25}, {u"&HFF", 255},    {u"&HFFFF", -1},    {u"&O17", 15},     {u"-", 0},
        {u"+7", 7},        {u"1\n2", 12},     {u"12.5.6", 12.5},  {u"1D2", 100},     {u"&H10000", 65536},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(FuehrendeZahl(QString::fromUtf16(f.text)), f.erwartet) << QString::fromUtf16(f.text).toStdString();
}

struct TextFall {
    double wert;
    const char* einfach; // plain number text
    const char* punkt;   // locale text, "." locale
    const char* komma;   // locale text, "," locale
};

TEST(Zahlen, ZahlTexte) {
    const TextFall faelle[] = {
        {0, " 0", "0", "0"},
        {5, " 5", "5", "5"},
        {-5, "-5", "-5", "-5"},
        {0.5, " .5", "0.5", "0,5"},
        {-0.5, "-.5", "-0.5", "-0,5"},
        {12.25, " 12.25", "12.25", "12,25"},
        {2100, " 2100", "2100", "2100"},
        {16777215, " 16777215", "16777215", "16777215"},
        {0.1 + 0.2, " .3", "0.3", "0,3"},
        {1e15, " 1E+15", "1E+15", "1E+15"},
        {123456789012345, " 123456789012345", "123456789012345", "123456789012345"},
        {0.0001, " .0001", "0.0001", "0,0001"},
        {0.00001, " 1E-05", "1E-05", "1E-05"},
        {-1.5e-7, "-1.5E-07", "-1.5E-07", "-1,5E-07"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZahlText(f.wert).toStdString(), f.einfach);
        EXPECT_EQ(LocaleZahlText(f.wert, Zahlenformat::Punkt()).toStdString(), f.punkt);
        EXPECT_EQ(LocaleZahlText(f.wert, Zahlenformat::Komma()).toStdString(), f.komma);
    }
    EXPECT_EQ(ZahlTextSingle(0.1f).toStdString(), " .1");
    EXPECT_EQ(ZahlTextSingle(-1.f).toStdString(), "-1");
    EXPECT_EQ(ZahlTextSingle(12345678.f).toStdString(), " 1.234568E+07");
    EXPECT_EQ(LocaleZahlTextSingle(2.5f, Zahlenformat::Komma()).toStdString(), "2,5");
}

TEST(Zahlen, RundenHalbeZurGeradenZahl) {
    const std::pair<double, double> faelle[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},   {-0.5, 0}, {-1.5, -2},
                                                {12.5, 12}, {13.5, 14}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
    for (auto [wert, erwartet] : faelle) EXPECT_EQ(RundenGerade(wert), erwartet) << wert;
    EXPECT_EQ(AlsInteger(40000), 32767);
    EXPECT_EQ(AlsLong(-2.5), -2);
}

struct StrengFall {
    const char16_t* text;
    bool komma;
    Umwandlungsfehler fehler;
    double wert;
};

TEST(Zahlen, StrengeUmwandlung) {
    using U = Umwandlungsfehler;
    const StrengFall faelle[] = {
        {u"12", false, U::Keiner, 12},        {u" 12 ", false, U::Keiner, 12},   {u"1.5", false, U::Keiner, 1.5},
        {u"1,5", false, U::Typfehler, 0},     {u"1,5", true, U::Keiner, 1.5},    {u"1.5", true, U::Keiner, 1.5},
        {u"", false, U::Typfehler, 0},        {u"abc", true, U::Typfehler, 0},   {u"12abc", false, U::Typfehler, 0},
        {u"-3e2", false, U::Keiner, -300},    {u"&H10", false, U::Keiner, 16},   {u"1e999", false, U::Ueberlauf, 0},
        {u".", false, U::Typfehler, 0},       {u"-", false, U::Typfehler, 0},
    };
    for (const auto& f : faelle) {
        auto fmt = f.komma ? Zahlenformat::Komma() : Zahlenformat::Punkt();
        auto u = NachDouble(QString::fromUtf16(f.text), fmt);
        EXPECT_EQ(u.Fehler, f.fehler) << QString::fromUtf16(f.text).toStdString();
        if (u.ok()) {
            EXPECT_DOUBLE_EQ(u.Wert, f.wert);
        }
    }
}

TEST(Zahlen, StrengeGanzzahlenUndFlags) {
    auto p = Zahlenformat::Punkt();
    auto k = Zahlenformat::Komma();
    EXPECT_EQ(NachInteger(u"2.5", p).Wert, 2);
    EXPECT_EQ(NachInteger(u"3,5", k).Wert, 4);
    EXPECT_EQ(NachInteger(u"32768", p).Fehler, Umwandlungsfehler::Ueberlauf);
    EXPECT_EQ(NachInteger(u"-32768", p).Wert, -32768);
    EXPECT_EQ(NachLong(u"2147483648", p).Fehler, Umwandlungsfehler::Ueberlauf);
    EXPECT_EQ(NachLong(u"16777215", p).Wert, 16777215);
    EXPECT_EQ(NachByte(u"256", p).Fehler, Umwandlungsfehler::Ueberlauf);
    EXPECT_EQ(NachByte(u"-1", p).Fehler, Umwandlungsfehler::Ueberlauf);
    EXPECT_EQ(NachByte(u"255", p).Wert, 255);
    EXPECT_EQ(NachSingle(u"1e39", p).Fehler, Umwandlungsfehler::Ueberlauf);
    EXPECT_FLOAT_EQ(NachSingle(u"0,25", k).Wert, 0.25f);

    EXPECT_EQ(NachFlag(u"-1", p).Wert, -1);
    EXPECT_EQ(NachFlag(u"0", p).Wert, 0);
    EXPECT_EQ(NachFlag(u"Wahr", k).Wert, -1);
    EXPECT_EQ(NachFlag(u"falsch", k).Wert, 0);
    EXPECT_EQ(NachFlag(u"True", p).Wert, -1);
    EXPECT_EQ(NachFlag(u"ja", p).Fehler, Umwandlungsfehler::Typfehler);
    EXPECT_EQ(FlagText(-1).toStdString(), "-1");
    EXPECT_EQ(FlagText(0).toStdString(), "0");
}

TEST(Zahlen, FarbenZerlegenUndBilden) {
    EXPECT_EQ(FarbeBilden(255, 255, 255), 16777215);
    EXPECT_EQ(FarbeBilden(192, 255, 192), 192 + 256 * 255 + 65536 * 192);
    auto f = FarbeZerlegen(FarbeBilden(10, 20, 30));
    EXPECT_EQ(f.Rot, 10);
    EXPECT_EQ(f.Gruen, 20);
    EXPECT_EQ(f.Blau, 30);
    auto minus = FarbeZerlegen(-1);
    EXPECT_EQ(minus.Rot, 255);
    EXPECT_EQ(minus.Gruen, 255);
    EXPECT_EQ(minus.Blau, 255);
}

// The conversions must not depend on the C library's locale, which a German desktop sets to a
// decimal comma as soon as the application object exists.
TEST(Zahlen, UnabhaengigVomCLocale) {
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    std::string alt = vorher ? vorher : "C";
    bool deutsch = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(ZahlText(0.5).toStdString(), " .5");
    EXPECT_EQ(LocaleZahlText(2.25, Zahlenformat::Punkt()).toStdString(), "2.25");
    EXPECT_DOUBLE_EQ(FuehrendeZahl(u"2.75"), 2.75);
    EXPECT_DOUBLE_EQ(NachDouble(u"2.75", Zahlenformat::Punkt()).Wert, 2.75);
    std::setlocale(LC_NUMERIC, alt.c_str());
    if (!deutsch) GTEST_SKIP() << "de_DE.UTF-8 is not generated on this machine";
}

} // namespace
