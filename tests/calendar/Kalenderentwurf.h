#pragma once
// A calendar design with round numbers for the generator tests: text element k in frame k
// (k = 1 to 8), hidden text frames 9 to 31, line element k in frame 31 + k (k = 1 to 8). The day
// texts lie exactly on the day frame, so both generator halves must put their cells on top of
// each other.

#include "calendar/Zedazorigenerator.h"
#include "model/Zahlen.h"
#include "support/Fakes.h"

#include <QDate>
#include <gtest/gtest.h>

struct Entwurfsrahmen {
    int nr;
    const char* typ;
    int element;
    double x, y, b, h;
};

inline const Entwurfsrahmen Entwurf[] = {
    {1, "Schrift", 1, 100, 100, 1000, 80},  // title
    {2, "Schrift", 2, 300, 350, 400, 50},   // month name, on the month frame
    {3, "Schrift", 3, 300, 400, 50, 30},    // day number, on the day frame
    {4, "Schrift", 4, 300, 400, 50, 30},    // weekday
    {5, "Schrift", 5, 300, 400, 50, 30},    // appointment text
    {6, "Schrift", 6, 300, 400, 50, 30},    // week number
    {7, "Schrift", 7, 100, 2700, 1000, 80}, // footer
    {8, "Schrift", 8, 100, 1500, 1000, 60}, // month picture caption
    {32, "Linie", 1, 100, 200, 800, 600},   // background
    {33, "Linie", 2, 100, 100, 1000, 80},   // title frame
    {34, "Linie", 3, 300, 350, 400, 50},    // month frame
    {35, "Linie", 4, 300, 400, 50, 30},     // day frame
    {36, "Linie", 5, 300, 400, 50, 30},     // appointment frame
    {37, "Linie", 6, 300, 400, 50, 30},     // week separator line
    {38, "Linie", 7, 0, 0, 1400, 1240},     // month group frame: the day steps of types 4 to 7
    {39, "Linie", 8, 50, 2800, 70, 100},    // planner strip
};

inline const int32_t Sonntagsfarbe = FarbeBilden(255, 0, 0);
inline const int32_t Samstagsfarbe = FarbeBilden(0, 0, 255);
inline const int32_t Feiertagsfarbe = FarbeBilden(0, 160, 0);
inline const int32_t Terminfarbe = FarbeBilden(128, 0, 128);

inline void KalenderentwurfAnlegen() {
    StartwerteSetzen();
    G.Zedazorimodus = -1;
    G.Seite.Breite = 2100;
    G.Seite.Hoehe = 2970;
    G.Rahmenliste.assign(40, ClassRahmen{});
    G.Schriftliste.assign(32, ClassSchrift{});
    G.Linienliste.assign(9, ClassLinie{});
    for (int i = 9; i <= 31; ++i) {
        ClassRahmen& r = G.Rahmenliste[size_t(i)];
        r = ClassRahmen{50.0 * i, 50.0 * i, int16_t(i), 0,       0,
                        0,        500,      200,        Wert(i), QStringLiteral("Schrift")};
        G.Schriftliste[size_t(i)].Textstring = QStringLiteral("frei");
    }
    for (const Entwurfsrahmen& e : Entwurf) {
        ClassRahmen& r = G.Rahmenliste[size_t(e.nr)];
        r = ClassRahmen{
            e.x, e.y, int16_t(e.nr), -1, -1, 0, e.b, e.h, Wert(e.element), QString::fromLatin1(e.typ)};
    }
    G.AnzahlRahmen = 39;
    G.AnzahlSchrift = 31;
    G.AnzahlLinie = 8;
    G.TextTitel = QStringLiteral("Titel");
    G.TextUnterschrift = QStringLiteral("Fuss");
    // The lines of the last dates file are not what the calendar shows.
    G.Zedazorititel = QStringLiteral("Testkalender");
    G.Zedazoriunterschrift = QStringLiteral("Text unter dem Zedazori");
    G.FarbeSonntag = Sonntagsfarbe;
    G.FarbeSamstag = Samstagsfarbe;
    G.FarbeFeiertag = Feiertagsfarbe;
    G.FarbeTermin = Terminfarbe;
    // As the calendar edition's start leaves them: no day has colours of its own.
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) {
            G.Termintextfarbe(d, m) = -1;
            G.Terminhintergrund(d, m) = -1;
            G.Feiertagtextfarbe(d, m) = -1;
            G.Feiertaghintergrund(d, m) = -1;
        }
}

inline const ClassRahmen& DesignRahmen(int nr) {
    return G.Rahmenliste[size_t(nr)];
}

inline Kalenderstand Stand(int typ, int jahr, int seite = 1) {
    Kalenderstand k = KalenderstandAus(G);
    k.Typ = typ;
    k.Jahr = jahr;
    k.Seite = seite;
    k.Woche = typ == 6 ? WochenseiteStart(jahr, seite) : Wochenstart{};
    return k;
}

inline Zellenliste Rahmenzellen(const Kalenderstand& k, int linienelement) {
    return ZedazoriRahmenZellen(G, k, KalenderseiteBerechnen(G, k), 31 + linienelement);
}

inline Zellenliste Textzellen(const Kalenderstand& k, int schriftelement) {
    return ZedazoriTextZellen(G, k, KalenderseiteBerechnen(G, k), schriftelement);
}

inline const Kalenderzelle* ZelleAm(const Zellenliste& l, int tag, int monat) {
    for (const Kalenderzelle& c : l.Zellen)
        if (c.Tag == tag && c.Monat == monat) return &c;
    return nullptr;
}

class Kalender : public ::testing::Test {
protected:
    void SetUp() override { KalenderentwurfAnlegen(); }
    Programmumgebung umgebung;
};
