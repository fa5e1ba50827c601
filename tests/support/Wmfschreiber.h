#pragma once
// WMF files written record by record for tests, benchmarks and fuzz seeds: a placeable header,
// the standard header and the records, each as its function and its 16-bit parameters.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Wmf {

struct Schreiber {
    QByteArray saetze;
    quint32 groesster = 3; // the largest record so far, in words
    int objekte = 0;       // objects made so far (the header's table size)

    static void W16(QByteArray& b, int v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    }
    static void W32(QByteArray& b, quint32 v) {
        W16(b, int(v & 0xffff));
        W16(b, int(v >> 16));
    }
    void Satz(int funktion, std::initializer_list<int> p) { Satz(funktion, std::vector<int>(p)); }
    void Satz(int funktion, const std::vector<int>& p) {
        W32(saetze, quint32(3 + p.size()));
        W16(saetze, funktion);
        for (int v : p)
            W16(saetze, v);
        groesster = std::max(groesster, quint32(3 + p.size()));
    }
    // A colour as two words of a COLORREF.
    static std::vector<int> Farbe(int r, int g, int b) { return {r | g << 8, b}; }

    // The file: placeable header with the box (0, 0, breite, hoehe) in `proZoll` units per inch
    // (no placeable header when proZoll is 0), the header and the records with the end record.
    QByteArray Datei(int breite, int hoehe, int proZoll = 1440) {
        Satz(0x0000, {});
        QByteArray kopf;
        if (proZoll > 0) {
            W32(kopf, 0x9AC6CDD7u);
            for (int v : {0, 0, 0, breite, hoehe, proZoll})
                W16(kopf, v);
            W32(kopf, 0);
            int pruefsumme = 0;
            for (int i = 0; i < 10; ++i)
                pruefsumme ^= quint8(kopf[2 * i]) | quint8(kopf[2 * i + 1]) << 8;
            W16(kopf, pruefsumme);
        }
        QByteArray h;
        for (int v : {1, 9, 0x0300})
            W16(h, v);
        W32(h, quint32((18 + saetze.size()) / 2));
        W16(h, std::max(objekte, 1));
        W32(h, groesster);
        W16(h, 0);
        return kopf + h + saetze;
    }

    // Records the tests use often.
    void Fenster(int x, int y, int breite, int hoehe) {
        Satz(0x020B, {y, x});          // SETWINDOWORG
        Satz(0x020C, {hoehe, breite}); // SETWINDOWEXT
    }
    void Stift(int stil, int breite, int r, int g, int b) {
        std::vector<int> p = {stil, breite, 0};
        for (int w : Farbe(r, g, b))
            p.push_back(w);
        Satz(0x02FA, p);
        ++objekte;
    }
    void Pinsel(int stil, int r, int g, int b, int schraffur = 0) {
        std::vector<int> p = {stil};
        for (int w : Farbe(r, g, b))
            p.push_back(w);
        p.push_back(schraffur);
        Satz(0x02FC, p);
        ++objekte;
    }
    // CREATEFONTINDIRECT: height, width, escapement, orientation, weight, italic/underline,
    // strike-out/charset, precisions, quality/pitch, face name of 32 bytes.
    void Schrift(int hoehe, const QByteArray& name = "Arial", int escapement = 0, int gewicht = 400,
                 bool kursiv = false, bool unterstrichen = false, int zeichensatz = 0) {
        std::vector<int> p = {hoehe,
                              0,
                              escapement,
                              escapement,
                              gewicht,
                              (kursiv ? 1 : 0) | (unterstrichen ? 1 : 0) << 8,
                              zeichensatz << 8,
                              0,
                              0};
        const std::vector<int> n = Textworte(name.leftJustified(32, '\0').left(32));
        p.insert(p.end(), n.begin(), n.end());
        Satz(0x02FB, p);
        ++objekte;
    }
    void Waehlen(int nummer) { Satz(0x012D, {nummer}); }
    void Loeschen(int nummer) { Satz(0x01F0, {nummer}); }
    void Rechteck(int l, int o, int r, int u) { Satz(0x041B, {u, r, o, l}); }
    void Ellipse(int l, int o, int r, int u) { Satz(0x0418, {u, r, o, l}); }
    void Vieleck(const std::vector<std::pair<int, int>>& punkte, int funktion = 0x0324) {
        std::vector<int> p = {int(punkte.size())};
        for (const auto& [x, y] : punkte)
            p.insert(p.end(), {x, y});
        Satz(funktion, p);
    }
    void Textfarbe(int r, int g, int b) { Satz(0x0209, Farbe(r, g, b)); }
    void Textausrichtung(int a) { Satz(0x012E, {a}); }
    // EXTTEXTOUT at x, y, without a rectangle; with advances when `abstaende` is not empty.
    void Text(int x, int y, const QByteArray& text, const std::vector<int>& abstaende = {}) {
        std::vector<int> p = {y, x, int(text.size()), 0};
        const std::vector<int> t = Textworte(text);
        p.insert(p.end(), t.begin(), t.end());
        p.insert(p.end(), abstaende.begin(), abstaende.end());
        Satz(0x0A32, p);
    }
    void TextOut(int x, int y, const QByteArray& text) {
        std::vector<int> p = {int(text.size())};
        const std::vector<int> t = Textworte(text);
        p.insert(p.end(), t.begin(), t.end());
        p.insert(p.end(), {y, x});
        Satz(0x0521, p);
    }

    // The words of a text, two characters each.
    static std::vector<int> Textworte(const QByteArray& text) {
        std::vector<int> worte;
        for (qsizetype i = 0; i < text.size(); i += 2)
            worte.push_back(uchar(text[i]) | (i + 1 < text.size() ? uchar(text[i + 1]) << 8 : 0));
        return worte;
    }
};

// A page of text as converters write it: `anzahl` text records of about 30 characters, each with
// its advances, in lines of a few fonts (a letterhead block or an equation set character by
// character), on a drawing of 8,000 × 11,000 units at 1,440 per inch.
inline QByteArray Textseite(int anzahl) {
    Schreiber w;
    w.Satz(0x0103, {8}); // SETMAPMODE anisotropic
    w.Fenster(0, 0, 8000, 11000);
    w.Satz(0x0102, {1}); // SETBKMODE transparent
    const char* namen[] = {"Times New Roman", "Arial", "Courier New"};
    for (int i = 0; i < 3; ++i)
        w.Schrift(-160 - 40 * i, namen[i], 0, i == 1 ? 700 : 400, i == 2);
    const QByteArray satz = "Sehr geehrte Damen und Herren,";
    for (int i = 0; i < anzahl; ++i) {
        w.Waehlen(i % 3);
        w.Textfarbe((i * 37) % 200, 0, (i * 11) % 160);
        const int zeile = i / 2, x = 400 + (i % 2) * 3800, y = 400 + zeile * 70 % 10400;
        std::vector<int> abstaende(size_t(satz.size()), 110);
        w.Text(x, y, satz, abstaende);
    }
    return w.Datei(8000, 11000);
}

// A map-like drawing of `anzahl` polygons of 6 to 13 points in many colours, each with a brush
// made, selected and deleted as converters write them, on 10,000 × 10,000 units.
inline QByteArray Vieleckkarte(int anzahl) {
    Schreiber w;
    w.Satz(0x0103, {8});
    w.Fenster(0, 0, 10000, 10000);
    w.Stift(0, 5, 40, 40, 40); // object 0
    w.Waehlen(0);
    w.objekte = 2;
    for (int i = 0; i < anzahl; ++i) {
        w.Satz(0x02FC, {0, (i * 53) % 256 | ((i * 97) % 256) << 8, (i * 31) % 256, 0}); // object 1
        w.Waehlen(1);
        const int n = 6 + i % 8;
        const int cx = 100 + (i * 7919) % 9800, cy = 100 + (i * 104729) % 9800, r = 40 + i % 200;
        std::vector<std::pair<int, int>> punkte;
        for (int k = 0; k < n; ++k) {
            const double a = 6.283185307 * k / n;
            const int rr = r * (k % 2 ? 6 : 10) / 10;
            punkte.emplace_back(std::clamp(cx + int(rr * std::cos(a)), 0, 10000),
                                std::clamp(cy + int(rr * std::sin(a)), 0, 10000));
        }
        w.Vieleck(punkte);
        w.Loeschen(1);
    }
    return w.Datei(10000, 10000);
}

} // namespace Wmf
