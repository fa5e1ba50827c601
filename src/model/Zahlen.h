#pragma once
// Number conversions shared by every reader and writer of the program's files.
// They never use the C library's locale (Qt sets it from the environment, and under a German
// locale strtod and printf switch to a decimal comma); the locale is passed in explicitly.

#include <QString>
#include <QStringView>
#include <cstdint>

// The user's number conventions as the locale-aware conversions need them.
struct Zahlenformat {
    QChar Dezimal = u'.';
    QString Wahr = QStringLiteral("Wahr");
    QString Falsch = QStringLiteral("Falsch");

    static Zahlenformat Punkt();   // "." decimal point
    static Zahlenformat Komma();   // "," decimal comma, German words for true and false
    static Zahlenformat System();  // from QLocale::system()
};

// The format the program uses; start-up sets it from the system, tests inject one.
const Zahlenformat& AktuellesZahlenformat();
void ZahlenformatSetzen(const Zahlenformat& format);

// Leading-number rule: skips blanks, tabs and line feeds (also between digits), reads an optional
// sign, digits with "." as the decimal point, an exponent, or "&H"/"&O" numbers; stops at the first
// character that cannot continue the number; 0 when there is none. Never fails.
double FuehrendeZahl(QStringView text);

// Plain number text: "." as decimal point, a leading blank for 0 or more, no 0 before the point,
// the shortest form with 15 (double) or 7 (single) significant digits.
QString ZahlText(double wert);
QString ZahlTextSingle(float wert);

// Locale number text: no leading blank, the locale's separator, a 0 before the separator.
QString LocaleZahlText(double wert, const Zahlenformat& format = AktuellesZahlenformat());
QString LocaleZahlTextSingle(float wert, const Zahlenformat& format = AktuellesZahlenformat());

// Rounds to the nearest whole number, halves to even.
double RundenGerade(double wert);

enum class Umwandlungsfehler { Keiner, Typfehler, Ueberlauf };

template <class T>
struct Umwandlung {
    T Wert{};
    Umwandlungsfehler Fehler = Umwandlungsfehler::Keiner;
    bool ok() const { return Fehler == Umwandlungsfehler::Keiner; }
};

// Strict conversion: blanks around the number are allowed, the locale's decimal separator (and
// ".") is the decimal point; a text that is no number is a type mismatch, a value outside the
// target's range an overflow. Integer targets round halves to even.
Umwandlung<double> NachDouble(QStringView text, const Zahlenformat& format = AktuellesZahlenformat());
Umwandlung<float> NachSingle(QStringView text, const Zahlenformat& format = AktuellesZahlenformat());
Umwandlung<int32_t> NachLong(QStringView text, const Zahlenformat& format = AktuellesZahlenformat());
Umwandlung<int16_t> NachInteger(QStringView text, const Zahlenformat& format = AktuellesZahlenformat());
Umwandlung<uint8_t> NachByte(QStringView text, const Zahlenformat& format = AktuellesZahlenformat());
// Flags: a number (not 0 is true) or the locale's words for true and false; gives -1 or 0.
Umwandlung<int16_t> NachFlag(QStringView text, const Zahlenformat& format = AktuellesZahlenformat());

// A double stored into an integer: rounded half to even, clamped into the target's range.
int32_t AlsLong(double wert);
int16_t AlsInteger(double wert);

// Flag text "-1" or "0".
QString FlagText(double flag);

// Colours: 24-bit RGB with red in the low byte.
struct RGBFarbe {
    int Rot = 0;
    int Gruen = 0;
    int Blau = 0;
};
RGBFarbe FarbeZerlegen(int64_t farbe);
int32_t FarbeBilden(int rot, int gruen, int blau);
