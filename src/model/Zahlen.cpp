#include "model/Zahlen.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

Zahlenformat& formatSpeicher() {
    static Zahlenformat format = Zahlenformat::Punkt();
    return format;
}

bool istLeer(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

int hexZiffer(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// "&H" and "&O" numbers: up to 4 digits make a 16-bit value, more a 32-bit one (as the
// legacy literals did, so "&HFFFF" is -1).
bool radixZahl(QStringView s, double& wert, qsizetype& gelesen) {
    if (s.size() < 2 || s[0] != u'&') return false;
    int basis = 0;
    if (s[1] == u'H' || s[1] == u'h') basis = 16;
    else if (s[1] == u'O' || s[1] == u'o') basis = 8;
    else return false;
    uint64_t v = 0;
    qsizetype i = 2;
    int ziffern = 0;
    while (i < s.size()) {
        int d = hexZiffer(s[i]);
        if (d < 0 || d >= basis) break;
        v = (v * basis + d) & 0xFFFFFFFFull;
        ++ziffern;
        ++i;
    }
    gelesen = i;
    if (ziffern == 0) {
        wert = 0;
        return true;
    }
    bool kurz = basis == 16 ? ziffern <= 4 : v <= 0xFFFF;
    if (kurz) wert = static_cast<int16_t>(static_cast<uint16_t>(v));
    else wert = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
}

// Reads the longest decimal number at the start of s (already free of blanks for the leading
// rule). The decimal point is '.' or the given separator. Returns the characters used (0: none).
qsizetype dezimalPraefix(QStringView s, QChar dezimal, std::string& ascii) {
    ascii.clear();
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-') ascii += '-';
        ++i;
    }
    int ziffern = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ascii += char(s[i].unicode());
        ++i;
        ++ziffern;
    }
    if (i < s.size() && (s[i] == u'.' || s[i] == dezimal)) {
        qsizetype j = i + 1;
        std::string frac;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            frac += char(s[j].unicode());
            ++j;
        }
        if (ziffern > 0 || !frac.empty()) {
            ascii += '.';
            ascii += frac;
            ziffern += int(frac.size());
            i = j;
        }
    }
    if (ziffern == 0) return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            exp += char(s[j].unicode());
            ++j;
        }
        qsizetype start = j;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            exp += char(s[j].unicode());
            ++j;
        }
        if (j > start) {
            ascii += exp;
            i = j;
        }
    }
    return i;
}

// Parses ascii (as built above) into a double; false when the exponent is out of range.
bool asciiNachDouble(const std::string& ascii, double& wert) {
    const char* b = ascii.data();
    const char* e = b + ascii.size();
    bool negativ = false;
    if (b < e && *b == '-') {
        negativ = true;
        ++b;
    }
    auto r = std::from_chars(b, e, wert, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars reports underflow as out of range too; a tiny value is simply 0.
        bool klein = ascii.find("e-") != std::string::npos;
        if (!klein) return false;
        wert = 0;
    } else if (r.ec != std::errc()) {
        wert = 0;
    }
    if (negativ) wert = -wert;
    return true;
}

struct Ziffern {
    std::string ziffern;  // significant digits without trailing zeros, at least one
    int exponent = 0;     // decimal exponent of the first digit
};

Ziffern zerlegen(double betrag, int stellen) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, betrag, std::chars_format::scientific, stellen - 1);
    std::string s(buf, r.ptr);
    auto epos = s.find('e');
    Ziffern z;
    for (size_t i = 0; i < epos; ++i)
        if (s[i] != '.') z.ziffern += s[i];
    z.exponent = std::stoi(s.substr(epos + 1));
    while (z.ziffern.size() > 1 && z.ziffern.back() == '0') z.ziffern.pop_back();
    return z;
}

QString zahlFormatieren(double wert, int stellen, int festGrenze, QChar dezimal, bool nullVorKomma) {
    if (!std::isfinite(wert) || wert == 0) return QStringLiteral("0");
    Ziffern z = zerlegen(std::fabs(wert), stellen);
    std::string out;
    if (z.exponent > -5 && z.exponent < festGrenze) {
        if (z.exponent < 0) {
            if (nullVorKomma) out += '0';
            out += '.';
            out.append(size_t(-z.exponent - 1), '0');
            out += z.ziffern;
        } else {
            size_t ganz = size_t(z.exponent) + 1;
            if (z.ziffern.size() <= ganz) {
                out = z.ziffern;
                out.append(ganz - z.ziffern.size(), '0');
            } else {
                out.assign(z.ziffern, 0, ganz);
                out += '.';
                out.append(z.ziffern, ganz, std::string::npos);
            }
        }
    } else {
        out += z.ziffern[0];
        if (z.ziffern.size() > 1) {
            out += '.';
            out.append(z.ziffern, 1, std::string::npos);
        }
        out += 'E';
        out += z.exponent < 0 ? '-' : '+';
        int e = std::abs(z.exponent);
        if (e < 10) out += '0';
        out += std::to_string(e);
    }
    QString text = QString::fromLatin1(out.data(), qsizetype(out.size()));
    if (dezimal != u'.') text.replace(u'.', dezimal);
    if (wert < 0) text.prepend(u'-');
    return text;
}

// Strict parse shared by all targets.
Umwandlung<double> strengParsen(QStringView text, const Zahlenformat& format) {
    Umwandlung<double> u;
    QStringView s = text.trimmed();
    if (s.isEmpty()) {
        u.Fehler = Umwandlungsfehler::Typfehler;
        return u;
    }
    double wert = 0;
    qsizetype gelesen = 0;
    if (radixZahl(s, wert, gelesen)) {
        if (gelesen != s.size() || gelesen == 2) u.Fehler = Umwandlungsfehler::Typfehler;
        u.Wert = wert;
        return u;
    }
    std::string ascii;
    gelesen = dezimalPraefix(s, format.Dezimal, ascii);
    if (gelesen == 0 || gelesen != s.size()) {
        u.Fehler = Umwandlungsfehler::Typfehler;
        return u;
    }
    if (!asciiNachDouble(ascii, wert)) {
        u.Fehler = Umwandlungsfehler::Ueberlauf;
        return u;
    }
    u.Wert = wert;
    return u;
}

template <class T>
Umwandlung<T> ganzzahlig(QStringView text, const Zahlenformat& format) {
    Umwandlung<T> u;
    auto d = strengParsen(text, format);
    if (!d.ok()) {
        u.Fehler = d.Fehler;
        return u;
    }
    double r = RundenGerade(d.Wert);
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max())) {
        u.Fehler = Umwandlungsfehler::Ueberlauf;
        return u;
    }
    u.Wert = static_cast<T>(r);
    return u;
}

} // namespace

Zahlenformat Zahlenformat::Punkt() {
    Zahlenformat f;
    f.Dezimal = u'.';
    f.Wahr = QStringLiteral("True");
    f.Falsch = QStringLiteral("False");
    return f;
}

Zahlenformat Zahlenformat::Komma() {
    Zahlenformat f;
    f.Dezimal = u',';
    f.Wahr = QStringLiteral("Wahr");
    f.Falsch = QStringLiteral("Falsch");
    return f;
}

Zahlenformat Zahlenformat::System() {
    QLocale l = QLocale::system();
    Zahlenformat f = l.language() == QLocale::German ? Komma() : Punkt();
    QString punkt = l.decimalPoint();
    f.Dezimal = punkt.isEmpty() ? QChar(u'.') : punkt.at(0);
    return f;
}

const Zahlenformat& AktuellesZahlenformat() { return formatSpeicher(); }
void ZahlenformatSetzen(const Zahlenformat& format) { formatSpeicher() = format; }

double FuehrendeZahl(QStringView text) {
    QString kompakt;
    kompakt.reserve(text.size());
    for (QChar c : text)
        if (!istLeer(c)) kompakt += c;
    double wert = 0;
    qsizetype gelesen = 0;
    if (radixZahl(kompakt, wert, gelesen)) return wert;
    std::string ascii;
    if (dezimalPraefix(kompakt, u'.', ascii) == 0) return 0;
    if (!asciiNachDouble(ascii, wert)) return 0;
    return wert;
}

QString ZahlText(double wert) {
    QString t = zahlFormatieren(wert, 15, 15, u'.', false);
    return wert < 0 && wert != 0 && std::isfinite(wert) ? t : QStringLiteral(" ") + t;
}

QString ZahlTextSingle(float wert) {
    QString t = zahlFormatieren(double(wert), 7, 7, u'.', false);
    return wert < 0 && std::isfinite(wert) ? t : QStringLiteral(" ") + t;
}

QString LocaleZahlText(double wert, const Zahlenformat& format) {
    return zahlFormatieren(wert, 15, 15, format.Dezimal, true);
}

QString LocaleZahlTextSingle(float wert, const Zahlenformat& format) {
    return zahlFormatieren(double(wert), 7, 7, format.Dezimal, true);
}

double RundenGerade(double wert) {
    if (!std::isfinite(wert)) return wert;
    double unten = std::floor(wert);
    double rest = wert - unten;
    if (rest > 0.5) return unten + 1;
    if (rest < 0.5) return unten;
    return std::fmod(unten, 2.0) == 0 ? unten : unten + 1;
}

Umwandlung<double> NachDouble(QStringView text, const Zahlenformat& format) {
    return strengParsen(text, format);
}

Umwandlung<float> NachSingle(QStringView text, const Zahlenformat& format) {
    Umwandlung<float> u;
    auto d = strengParsen(text, format);
    u.Fehler = d.Fehler;
    if (d.ok()) {
        if (std::fabs(d.Wert) > double(std::numeric_limits<float>::max())) u.Fehler = Umwandlungsfehler::Ueberlauf;
        else u.Wert = static_cast<float>(d.Wert);
    }
    return u;
}

Umwandlung<int32_t> NachLong(QStringView text, const Zahlenformat& format) {
    return ganzzahlig<int32_t>(text, format);
}

Umwandlung<int16_t> NachInteger(QStringView text, const Zahlenformat& format) {
    return ganzzahlig<int16_t>(text, format);
}

Umwandlung<uint8_t> NachByte(QStringView text, const Zahlenformat& format) {
    return ganzzahlig<uint8_t>(text, format);
}

Umwandlung<int16_t> NachFlag(QStringView text, const Zahlenformat& format) {
    Umwandlung<int16_t> u;
    QStringView s = text.trimmed();
    if (s.compare(format.Wahr, Qt::CaseInsensitive) == 0 || s.compare(u"True", Qt::CaseInsensitive) == 0) {
        u.Wert = -1;
        return u;
    }
    if (s.compare(format.Falsch, Qt::CaseInsensitive) == 0 || s.compare(u"False", Qt::CaseInsensitive) == 0) {
        u.Wert = 0;
        return u;
    }
    auto d = strengParsen(s, format);
    u.Fehler = d.Fehler;
    if (d.ok()) u.Wert = d.Wert != 0 ? -1 : 0;
    return u;
}

int32_t AlsLong(double wert) {
    double r = RundenGerade(wert);
    if (!(r >= double(std::numeric_limits<int32_t>::min()))) return std::numeric_limits<int32_t>::min();
    if (r > double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(r);
}

int16_t AlsInteger(double wert) {
    double r = RundenGerade(wert);
    if (!(r >= -32768.0)) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<int16_t>(r);
}

QString FlagText(double flag) { return flag != 0 ? QStringLiteral("-1") : QStringLiteral("0"); }

RGBFarbe FarbeZerlegen(int64_t farbe) {
    auto bodenDiv = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    RGBFarbe f;
    f.Rot = int(farbe & 255);
    f.Gruen = int(bodenDiv(farbe, 256) & 255);
    f.Blau = int(bodenDiv(farbe, 65536) & 255);
    return f;
}

int32_t FarbeBilden(int rot, int gruen, int blau) { return rot + 256 * gruen + 65536 * blau; }
