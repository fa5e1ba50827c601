#include "calendar/Zelltextsatz.h"

#include <QRectF>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Made-up metrics a reader can follow: every character is half the point size wide, a line one and
// a half times the point size high (tenths of a millimetre).
Zeilenmass Messen(const QString& zeile, double punkte) {
    return {double(zeile.size()) * punkte / 2, punkte * 1.5};
}

ClassRahmen Zelle(double x, double y, double b, double h) {
    ClassRahmen r;
    r.X = x;
    r.Y = y;
    r.Breite = b;
    r.Hoehe = h;
    r.Sichtbar = -1;
    return r;
}

Zelltextvorgabe Vorgabe(int32_t winkel, int16_t h, int16_t v, double punkte, double mindestens) {
    Zelltextvorgabe z;
    z.Winkel = winkel;
    z.AusrichtungH = h;
    z.AusrichtungV = v;
    z.Punkte = punkte;
    z.Mindestpunkte = mindestens;
    return z;
}

QRectF Flaeche(const ClassRahmen& r) {
    return QRectF(r.X, r.Y, r.Breite, r.Hoehe);
}

struct Fall {
    const char* name;
    QString text;
    ClassRahmen zelle;
    Zelltextvorgabe vorgabe;
    QStringList zeilen;
    double punkte;
    bool gekuerzt;
    std::vector<QRectF> rahmen; // empty: not checked
};

TEST(Zelltextsatz, ZeilenGroesseUndRahmen) {
    const QString termin = QString::fromUtf8("Geburtstag Tante Hildegard");
    const QString titel = QString::fromUtf8("Familienkalender 2027 – Familie Müller-Lüdenscheid");
    const Fall faelle[] = {
        {"passt: die Zelle und die eigene Größe",
         QStringLiteral("Zahnarzt"),
         Zelle(10, 20, 100, 20),
         Vorgabe(0, 0, 2, 10, 10),
         {"Zahnarzt"},
         10,
         false,
         {QRectF(10, 20, 100, 20)}},
        {"umbrochen, unten ausgerichtet",
         termin,
         Zelle(10, 20, 100, 50),
         Vorgabe(0, 0, 2, 10, 10),
         {"Geburtstag Tante", "Hildegard"},
         10,
         false,
         {QRectF(10, 40, 100, 15), QRectF(10, 55, 100, 15)}},
        {"oben ausgerichtet",
         termin,
         Zelle(10, 20, 100, 50),
         Vorgabe(0, 0, 0, 10, 10),
         {"Geburtstag Tante", "Hildegard"},
         10,
         false,
         {QRectF(10, 20, 100, 15), QRectF(10, 35, 100, 15)}},
        {"eine Zeile Platz: am Rand abgeschnitten",
         QString::fromUtf8("Geburtstag Tante Hildegard – Kaffee und Kuchen um 15 Uhr"),
         Zelle(0, 0, 100, 20),
         Vorgabe(0, 0, 2, 10, 10),
         {"Geburtstag Tante Hi"},
         10,
         true,
         {QRectF(0, 0, 100, 20)}},
        {"die letzte Zeile nimmt den Rest bis zum Rand",
         QString::fromUtf8("Skiurlaub im Allgäu mit der ganzen Familie"),
         Zelle(0, 0, 100, 30),
         Vorgabe(0, 0, 2, 10, 10),
         {"Skiurlaub im Allgäu", "mit der ganzen Fami"},
         10,
         true,
         {}},
        {"nach dem Bindestrich",
         QString::fromUtf8("Müller-Lüdenscheid"),
         Zelle(0, 0, 60, 30),
         Vorgabe(0, 0, 0, 10, 10),
         {QString::fromUtf8("Müller-"), QString::fromUtf8("Lüdenscheid")},
         10,
         false,
         {}},
        {"ein Wort länger als die Zeile",
         QStringLiteral("Donaudampfschifffahrtsgesellschaft"),
         Zelle(0, 0, 60, 60),
         Vorgabe(0, 0, 0, 10, 10),
         {"Donaudampfs", "chifffahrts", "gesellschaf", "t"},
         10,
         false,
         {}},
        {"Zeilen des Textes bleiben Zeilen",
         QStringLiteral("Erste Zeile\r\nZweite"),
         Zelle(0, 0, 100, 50),
         Vorgabe(0, 0, 0, 10, 10),
         {"Erste Zeile", "Zweite"},
         10,
         false,
         {}},
        {"Titel kleiner, bis er in seinen Kasten passt",
         titel,
         Zelle(100, 100, 400, 40),
         Vorgabe(0, 2, 0, 24, KleinsterSchriftgrad),
         {titel},
         15.5,
         false,
         {QRectF(100, 100, 400, 40)}},
        {"Titel umbrochen, wo der Kasten Platz hat",
         titel,
         Zelle(100, 100, 400, 120),
         Vorgabe(0, 2, 0, 24, KleinsterSchriftgrad),
         {QString::fromUtf8("Familienkalender 2027 – Familie"), QString::fromUtf8("Müller-Lüdenscheid")},
         24,
         false,
         {QRectF(100, 100, 400, 36), QRectF(100, 136, 400, 36)}},
        {"Titel auch im kleinsten Grad zu lang: abgeschnitten",
         titel + u' ' + titel + u' ' + titel,
         Zelle(0, 0, 100, 10),
         Vorgabe(0, 1, 1, 24, KleinsterSchriftgrad),
         {QString::fromUtf8("Familienkalender 2027 – Familie M")},
         KleinsterSchriftgrad,
         true,
         {QRectF(0, 0, 100, 10)}},
        // Turned a quarter to the left the text runs up the cell; its lines stack from the left.
        {"90 Grad, quer mittig",
         termin,
         Zelle(10, 20, 30, 100),
         Vorgabe(90, 1, 2, 10, 10),
         {"Geburtstag Tante", "Hildegard"},
         10,
         false,
         {QRectF(10, 20, 15, 100), QRectF(25, 20, 15, 100)}},
        {"90 Grad, links: ein Viertel Zeile Abstand",
         termin,
         Zelle(10, 20, 30, 100),
         Vorgabe(90, 0, 1, 10, 10),
         {"Geburtstag Tante Hi"},
         10,
         true,
         {QRectF(10, 20, 30, 100)}},
        // Upside down the first line is the lowest; "top" is the cell's bottom.
        {"180 Grad",
         termin,
         Zelle(10, 20, 100, 50),
         Vorgabe(180, 0, 0, 10, 10),
         {"Geburtstag Tante", "Hildegard"},
         10,
         false,
         {QRectF(10, 55, 100, 15), QRectF(10, 40, 100, 15)}},
        {"270 Grad",
         termin,
         Zelle(10, 20, 40, 100),
         Vorgabe(270, 1, 1, 10, 10),
         {"Geburtstag Tante", "Hildegard"},
         10,
         false,
         {QRectF(30, 20, 15, 100), QRectF(15, 20, 15, 100)}},
        {"schräg: eine Zeile",
         termin,
         Zelle(0, 0, 100, 100),
         Vorgabe(45, 0, 0, 10, 10),
         {"Geburtstag Tante Hi"},
         10,
         true,
         {QRectF(0, 0, 100, 100)}},
        {"schmaler als ein Zeichen: nichts",
         QStringLiteral("Zahnarzt"),
         Zelle(0, 0, 4, 20),
         Vorgabe(0, 0, 0, 10, 10),
         {},
         10,
         true,
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Zelltextsatz satz = ZelltextSetzen(f.text, f.zelle, f.vorgabe, Messen);
        EXPECT_EQ(QStringList(satz.Zeilen.begin(), satz.Zeilen.end()), f.zeilen);
        EXPECT_EQ(satz.Punkte, f.punkte);
        EXPECT_EQ(satz.Gekuerzt, f.gekuerzt);
        ASSERT_EQ(satz.Rahmen.size(), satz.Zeilen.size());
        if (!f.rahmen.empty()) {
            std::vector<QRectF> rahmen;
            for (const ClassRahmen& r : satz.Rahmen)
                rahmen.push_back(Flaeche(r));
            EXPECT_EQ(rahmen, f.rahmen);
        }
        // Every line fits its length, and every line frame lies in the cell.
        const bool quer = f.vorgabe.Winkel == 90 || f.vorgabe.Winkel == 270;
        for (size_t i = 0; i < satz.Zeilen.size(); ++i) {
            EXPECT_LE(Messen(satz.Zeilen[i], satz.Punkte).Breite, quer ? f.zelle.Hoehe : f.zelle.Breite);
            EXPECT_TRUE(Flaeche(f.zelle).contains(Flaeche(satz.Rahmen[i]))) << i;
        }
    }
}

} // namespace
