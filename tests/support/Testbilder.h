#pragma once
// Picture files made by the tests themselves: PCX and WMF written byte by byte, the rest through
// QImage, plus a picture of four coloured quadrants that every format can carry.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace Testbilder {

inline bool Schreiben(const QString& pfad, const QByteArray& daten) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

inline QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Red top left, green top right, blue bottom left, white bottom right.
inline QImage Quadranten(int breite = 64, int hoehe = 48) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            const bool rechts = x >= breite / 2, unten = y >= hoehe / 2;
            bild.setPixel(x, y,
                          !unten ? (rechts ? qRgb(0, 255, 0) : qRgb(255, 0, 0))
                                 : (rechts ? qRgb(255, 255, 255) : qRgb(0, 0, 255)));
        }
    return bild;
}

inline QImage Einfarbig(QRgb farbe, int breite = 8, int hoehe = 8) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

inline void U16(QByteArray& b, int stelle, int wert) {
    b[stelle] = char(wert & 0xff);
    b[stelle + 1] = char((wert >> 8) & 0xff);
}

// Run-length coding of one plane line: runs up to 63, bytes of 0xC0 and above always as a run.
inline void PcxZeile(QByteArray& aus, const QByteArray& zeile) {
    for (int i = 0; i < zeile.size();) {
        int j = i;
        while (j < zeile.size() && zeile[j] == zeile[i] && j - i < 63)
            ++j;
        const int n = j - i;
        if (n > 1 || uchar(zeile[i]) >= 0xC0) aus.append(char(0xC0 | n));
        aus.append(zeile[i]);
        i = j;
    }
}

inline QByteArray PcxKopf(int bits, int ebenen, int breite, int hoehe, int zeilenbytes) {
    QByteArray k(128, '\0');
    k[0] = 0x0A;
    k[1] = 5;
    k[2] = 1;
    k[3] = char(bits);
    U16(k, 8, breite - 1);
    U16(k, 10, hoehe - 1);
    U16(k, 12, 72);
    U16(k, 14, 72);
    k[65] = char(ebenen);
    U16(k, 66, zeilenbytes);
    U16(k, 68, 1);
    return k;
}

// 1 bit per pixel; `zeilen` holds '0' and '1' per pixel. With `mitPalette` the header's first two
// palette entries are `farbe0` and `farbe1`, otherwise the palette stays all zero.
inline QByteArray Pcx1Bit(const std::vector<QByteArray>& zeilen, bool mitPalette, QRgb farbe0 = 0,
                          QRgb farbe1 = 0) {
    const int breite = int(zeilen[0].size()), hoehe = int(zeilen.size());
    const int zeilenbytes = (breite + 15) / 16 * 2;
    QByteArray d = PcxKopf(1, 1, breite, hoehe, zeilenbytes);
    if (mitPalette) {
        const QRgb f[2] = {farbe0, farbe1};
        for (int i = 0; i < 2; ++i) {
            d[16 + 3 * i] = char(qRed(f[i]));
            d[17 + 3 * i] = char(qGreen(f[i]));
            d[18 + 3 * i] = char(qBlue(f[i]));
        }
    }
    for (const QByteArray& z : zeilen) {
        QByteArray bytes(zeilenbytes, '\0');
        for (int x = 0; x < breite; ++x)
            if (z[x] == '1') bytes[x / 8] = char(uchar(bytes[x / 8]) | (0x80 >> (x % 8)));
        PcxZeile(d, bytes);
    }
    return d;
}

// 8 bits per pixel with the 256-colour palette at the end of the file.
inline QByteArray Pcx8Bit(const QImage& indiziert) {
    const int breite = indiziert.width(), hoehe = indiziert.height();
    const int zeilenbytes = (breite + 1) / 2 * 2;
    QByteArray d = PcxKopf(8, 1, breite, hoehe, zeilenbytes);
    for (int y = 0; y < hoehe; ++y) {
        QByteArray bytes(zeilenbytes, '\0');
        for (int x = 0; x < breite; ++x)
            bytes[x] = char(indiziert.pixelIndex(x, y));
        PcxZeile(d, bytes);
    }
    d.append(char(0x0C));
    const auto tabelle = indiziert.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb f = i < tabelle.size() ? tabelle[i] : 0;
        d.append(char(qRed(f))).append(char(qGreen(f))).append(char(qBlue(f)));
    }
    return d;
}

// Three planes of 8 bits: each line holds the red, then the green, then the blue plane.
inline QByteArray Pcx24Bit(const QImage& bild) {
    const int breite = bild.width(), hoehe = bild.height();
    const int zeilenbytes = (breite + 1) / 2 * 2;
    QByteArray d = PcxKopf(8, 3, breite, hoehe, zeilenbytes);
    for (int y = 0; y < hoehe; ++y) {
        for (int kanal = 0; kanal < 3; ++kanal) {
            QByteArray bytes(zeilenbytes, '\0');
            for (int x = 0; x < breite; ++x) {
                const QRgb p = bild.pixel(x, y);
                bytes[x] = char(kanal == 0 ? qRed(p) : kanal == 1 ? qGreen(p) : qBlue(p));
            }
            PcxZeile(d, bytes);
        }
    }
    return d;
}

// A placeable WMF of `breite` x `hoehe` logical units at `proZoll` units per inch: the left half
// a rectangle filled with `links`, the right half with `rechts`; outlined with a black pen of
// `stift` units (0: no outlines).
inline QByteArray WmfZweiFlaechen(QRgb links, QRgb rechts, int breite = 200, int hoehe = 100,
                                  int proZoll = 100, uint16_t stift = 0) {
    std::vector<uint16_t> rumpf;
    uint32_t groessterSatz = 0;
    auto satz = [&](uint16_t funktion, std::vector<uint16_t> werte) {
        const uint32_t n = 3 + uint32_t(werte.size());
        groessterSatz = std::max(groessterSatz, n);
        rumpf.push_back(uint16_t(n & 0xffff));
        rumpf.push_back(uint16_t(n >> 16));
        rumpf.push_back(funktion);
        rumpf.insert(rumpf.end(), werte.begin(), werte.end());
    };
    auto colorref = [](QRgb f) {
        return uint32_t(qRed(f)) | uint32_t(qGreen(f)) << 8 | uint32_t(qBlue(f)) << 16;
    };
    auto pinsel = [&](QRgb f) {
        const uint32_t c = colorref(f);
        satz(0x02FC, {0, uint16_t(c & 0xffff), uint16_t(c >> 16), 0}); // CREATEBRUSHINDIRECT, solid
    };
    const uint16_t b = uint16_t(breite), h = uint16_t(hoehe), m = uint16_t(breite / 2);
    satz(0x020B, {0, 0});          // SETWINDOWORG y, x
    satz(0x020C, {h, b});          // SETWINDOWEXT y, x
    if (stift == 0)
        satz(0x02FA, {5, 0, 0, 0, 0}); // CREATEPENINDIRECT, null pen -> object 0
    else
        satz(0x02FA, {0, stift, stift, 0, 0}); // solid black pen
    satz(0x012D, {0});             // SELECTOBJECT
    pinsel(links);                 // -> object 1
    satz(0x012D, {1});
    satz(0x041B, {h, m, 0, 0}); // RECTANGLE bottom, right, top, left
    satz(0x01F0, {1});          // DELETEOBJECT
    pinsel(rechts);
    satz(0x012D, {1});
    satz(0x041B, {h, b, 0, m});
    satz(0x0000, {}); // EOF

    std::vector<uint16_t> alles = {0xCDD7, 0x9AC6, 0, 0, 0, b, h, uint16_t(proZoll), 0, 0};
    uint16_t pruef = 0;
    for (uint16_t w : alles)
        pruef ^= w;
    alles.push_back(pruef);
    const uint32_t worte = 9 + uint32_t(rumpf.size());
    const std::vector<uint16_t> kopf = {1,
                                        9,
                                        0x0300,
                                        uint16_t(worte & 0xffff),
                                        uint16_t(worte >> 16),
                                        2,
                                        uint16_t(groessterSatz & 0xffff),
                                        uint16_t(groessterSatz >> 16),
                                        0};
    alles.insert(alles.end(), kopf.begin(), kopf.end());
    alles.insert(alles.end(), rumpf.begin(), rumpf.end());
    QByteArray d;
    for (uint16_t w : alles)
        d.append(char(w & 0xff)).append(char(w >> 8));
    return d;
}

// Channels of two colours differ by at most `toleranz` each.
inline bool Nahe(QRgb a, QRgb b, int toleranz) {
    return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz &&
           std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

// The mean difference of two pictures of one size, in levels of 255 per channel.
inline double MittlereAbweichung(const QImage& a, const QImage& b) {
    double summe = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            summe +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return summe / (3.0 * a.width() * a.height());
}

// How two pictures of one size differ: the largest and the mean difference of a channel, in
// levels of 255.
struct Abweichung {
    int groesste = 0;
    double mittel = 0;
};
inline Abweichung Vergleichen(const QImage& a, const QImage& b) {
    Abweichung w;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                w.groesste = std::max(w.groesste, std::abs(d));
        }
    w.mittel = MittlereAbweichung(a, b);
    return w;
}

} // namespace Testbilder
