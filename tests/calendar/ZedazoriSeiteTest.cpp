#include "calendar/Kalenderentwurf.h"

#include <algorithm>

namespace {

constexpr double eps = 1e-9;

std::vector<Zellenliste> AlleRahmen(const Kalenderstand& k, const std::vector<int>& reihenfolge) {
    std::vector<Zellenliste> ergebnis(40);
    for (int i : reihenfolge) {
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        if (r.Sichtbar == 0) continue;
        const Kalenderseite s = KalenderseiteBerechnen(G, k);
        ergebnis[size_t(i)] =
            r.Objekttyp == "Linie" ? ZedazoriRahmenZellen(G, k, s, i) : ZedazoriTextZellen(G, k, s, i);
    }
    return ergebnis;
}

// The steps come from the design, not from the frame painted before: any paint order, and the
// first page after a change of type, give the same cells.
TEST_F(Kalender, ReihenfolgeUnabhaengig) {
    std::vector<int> vorwaerts;
    for (int i = 1; i <= 39; ++i)
        vorwaerts.push_back(i);
    std::vector<int> rueckwaerts(vorwaerts.rbegin(), vorwaerts.rend());
    for (int typ = 1; typ <= 7; ++typ) {
        const Kalenderstand k = Stand(typ, 2002, typ == 6 ? 10 : 1);
        EXPECT_EQ(AlleRahmen(k, vorwaerts), AlleRahmen(k, rueckwaerts)) << typ;
    }
    // Pocket calendar drawn straight after the half-year calendar, text before frames: February's
    // day numbers lie one month frame width right of the design position.
    AlleRahmen(Stand(1, 2002, 1), vorwaerts);
    const Zellenliste ziffern = Textzellen(Stand(3, 2002), 3);
    const Kalenderzelle* c = ZelleAm(ziffern, 1, 2); // 1 February 2002, a Friday
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->Rahmen.X, DesignRahmen(3).X + DesignRahmen(34).Breite, eps);
    EXPECT_NEAR(c->Rahmen.Y, DesignRahmen(3).Y + 4 * DesignRahmen(3).Hoehe, eps);
    const Kalenderzelle* juli = ZelleAm(ziffern, 1, 7);
    ASSERT_NE(juli, nullptr);
    EXPECT_NEAR(juli->Rahmen.Y, DesignRahmen(3).Y + DesignRahmen(32).Hoehe / 2, eps); // a Monday
}

TEST_F(Kalender, SchritteJeTyp) {
    struct Fall {
        int typ;
        std::optional<double> zb, zh;
    } faelle[] = {
        {1, 600.0 / 6, std::nullopt}, {2, 800.0 / 6, std::nullopt},    {3, 400, 300},
        {4, 1400.0 / 7, 1240.0 / 6},  {5, std::nullopt, 40},           {6, std::nullopt, 1240.0 / 7},
        {7, std::nullopt, 40},        {8, std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        const Kalenderseite s = KalenderseiteBerechnen(G, Stand(f.typ, 2002));
        EXPECT_EQ(s.Zellbreite, f.zb) << f.typ;
        EXPECT_EQ(s.Zellhoehe, f.zh) << f.typ;
    }
    // A pocket design without a visible month frame steps by its month names.
    G.Rahmenliste[34].Sichtbar = 0;
    G.Rahmenliste[2].Breite = 350;
    EXPECT_EQ(KalenderseiteBerechnen(G, Stand(3, 2002)).Zellbreite, 350);
}

// The month picture goes into image element 1 before the frames are drawn; the week calendar
// hands over the next page's start.
TEST_F(Kalender, SeiteVorbereiten) {
    G.Monatsbild[3] = QStringLiteral("maerz.jpg");
    G.Monatsbild[12] = QStringLiteral("dezember.jpg");
    G.AnzahlBild = 1;
    G.Bildliste[1].File = QStringLiteral("alt.jpg");
    struct Fall {
        int typ, seite;
        const char* datei;
    } faelle[] = {{4, 3, "maerz.jpg"}, {5, 12, "dezember.jpg"}, {4, 5, ""},
                  {1, 1, "alt.jpg"},   {4, 13, "alt.jpg"},      {7, 3, "alt.jpg"}};
    for (const Fall& f : faelle) {
        G.Bildliste[1].File = QStringLiteral("alt.jpg");
        G.Zedazorityp = f.typ;
        G.Zedazoriseite = f.seite;
        KalenderseiteVorbereiten();
        EXPECT_EQ(G.Bildliste[1].File, QString::fromLatin1(f.datei)) << f.typ << " " << f.seite;
    }
    // A design without image element 1 is left alone.
    G.Zedazorityp = 4;
    G.Zedazoriseite = 3;
    G.AnzahlBild = 0;
    G.Bildliste[1].File = QStringLiteral("alt.jpg");
    KalenderseiteVorbereiten();
    EXPECT_EQ(G.Bildliste[1].File, "alt.jpg");
    G.AnzahlBild = 1;
    G.Bildliste.resize(1);
    KalenderseiteVorbereiten();

    G.Zedazorityp = 6;
    G.Zedazorijahr = 2002;
    G.Wochenstarttag = 6;
    G.Wochenstartmonat = 1;
    KalenderseiteVorbereiten();
    EXPECT_EQ(G.NaechsterStarttag, 13);
    EXPECT_EQ(G.NaechsterStartmonat, 1);
    G.Wochenstarttag = 29;
    G.Wochenstartmonat = 12;
    KalenderseiteVorbereiten();
    EXPECT_EQ(G.NaechsterStartmonat, 13);
}

TEST_F(Kalender, StandAusDenGemeinsamenWerten) {
    G.Zedazorityp = 6;
    G.Zedazorijahr = 2012;
    G.Zedazoriseite = 7;
    G.Wochenstarttag = 12;
    G.Wochenstartmonat = 2;
    G.Zedazorimodus = 0;
    const Kalenderstand k = KalenderstandAus(G);
    EXPECT_EQ(k.Typ, 6);
    EXPECT_EQ(k.Jahr, 2012);
    EXPECT_EQ(k.Seite, 7);
    EXPECT_EQ(k.Woche, (Wochenstart{12, 2}));
    EXPECT_FALSE(k.Kalendermodus);
    EXPECT_FALSE(k.Editiermodus);
    EXPECT_EQ(k.Titel, "Titel");
    EXPECT_EQ(k.Unterschrift, "Fuss");
}

// Without frame 38 (or frame 32) the walks that need its steps stop where they would use them.
TEST_F(Kalender, FehlendeSchrittrahmen) {
    G.AnzahlRahmen = 37;
    struct Fall {
        int typ, seite, linie;
        size_t zellen;
    } faelle[] = {
        {4, 1, 4, 0}, // 1 January 2002 is a Tuesday: the first cell already needs the column step
        {4, 4, 4, 1}, // 1 April 2002 is a Monday
        {5, 1, 4, 1},   {6, 2, 4, 1},
        {7, 1, 5, 1},   {7, 1, 3, 3}, // planner month frames step by their own height
        {3, 1, 4, 365},               // the pocket calendar's steps come from other frames
        {1, 1, 4, 186},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Rahmenzellen(Stand(f.typ, 2002, f.seite), f.linie).Zellen.size(), f.zellen)
            << f.typ << " " << f.linie;
    EXPECT_TRUE(ZedazoriRahmenZellen(G, Stand(7, 2002), KalenderseiteBerechnen(G, Stand(7, 2002)), 38)
                    .Zellen.empty());

    G.AnzahlRahmen = 8; // text frames only: no month step for types 1 and 2
    EXPECT_EQ(Textzellen(Stand(1, 2002, 1), 3).Zellen.size(), 31u);
    EXPECT_EQ(Textzellen(Stand(2, 2002, 1), 3).Zellen.size(), 31u);
    EXPECT_EQ(Textzellen(Stand(2, 2002, 1), 2).Zellen.size(), 1u);
    EXPECT_EQ(Textzellen(Stand(4, 2002, 1), 1).Zellen.size(), 1u);
}

// A page the type does not have shows its page elements only.
TEST_F(Kalender, SeiteAusserhalb) {
    struct Fall {
        int typ, seite;
    } faelle[] = {{4, 13}, {4, 0}, {5, 13}, {5, -2}, {1, 3}, {1, 0}, {7, 5}, {2, 2}, {3, 2}, {3, 0}};
    for (const Fall& f : faelle) {
        const Kalenderstand k = Stand(f.typ, 2002, f.seite);
        for (int e = 2; e <= 6; ++e)
            EXPECT_TRUE(Textzellen(k, e).Zellen.empty()) << f.typ << " " << f.seite << " " << e;
        for (int e = 3; e <= 7; ++e)
            EXPECT_TRUE(Rahmenzellen(k, e).Zellen.empty()) << f.typ << " " << f.seite << " " << e;
        const size_t seitenelemente = f.typ == 2 ? 2 : 1;
        EXPECT_EQ(Textzellen(k, 1).Zellen.size(), seitenelemente) << f.typ << " " << f.seite;
        EXPECT_EQ(Rahmenzellen(k, 1).Zellen.size(), seitenelemente);
    }
    // Week starts outside the year.
    for (Wochenstart w : {Wochenstart{0, 13}, Wochenstart{40, 12}, Wochenstart{-5, 1}, Wochenstart{0, 200}}) {
        Kalenderstand k = Stand(6, 2002);
        k.Woche = w;
        EXPECT_TRUE(Textzellen(k, 3).Zellen.empty()) << w.Tag << "." << w.Monat;
        EXPECT_TRUE(Rahmenzellen(k, 4).Zellen.empty()) << w.Tag << "." << w.Monat;
        EXPECT_EQ(Textzellen(k, 1).Zellen.size(), 1u);
    }
}

TEST_F(Kalender, UngueltigeRahmenUndElemente) {
    const Kalenderstand k = Stand(4, 2002);
    const Kalenderseite s = KalenderseiteBerechnen(G, k);
    for (int i : {0, -1, 40, 1000}) {
        EXPECT_TRUE(ZedazoriRahmenZellen(G, k, s, i).Zellen.empty()) << i;
        EXPECT_TRUE(ZedazoriTextZellen(G, k, s, i).Zellen.empty()) << i;
    }
    // The wrong half for the frame's element type.
    EXPECT_TRUE(ZedazoriTextZellen(G, k, s, 35).Zellen.empty());
    EXPECT_TRUE(ZedazoriRahmenZellen(G, k, s, 3).Zellen.empty());
    // Element indices that the lists do not have.
    G.Rahmenliste[35].Objektnummer = Wert(50);
    G.Rahmenliste[3].Objektnummer = Wert(QStringLiteral("abc"));
    EXPECT_EQ(ZedazoriRahmenZellen(G, k, s, 35), Zellenliste{});
    EXPECT_EQ(ZedazoriTextZellen(G, k, s, 3), Zellenliste{});
    // A document load leaves the element index as text.
    G.Rahmenliste[36].Objektnummer = Wert(QStringLiteral("5"));
    EXPECT_EQ(ZedazoriRahmenZellen(G, k, s, 36).Zellen.size(), 31u);
    EXPECT_EQ(ZedazoriRahmenZellen(G, k, s, 36).Element, 5);
    // A walk that draws nothing still names its element and the text it leaves there.
    const Zellenliste termine = ZedazoriTextZellen(G, k, s, 5);
    EXPECT_TRUE(termine.Zellen.empty());
    EXPECT_EQ(termine.Element, 5);
    EXPECT_EQ(termine.Elementtext, QString());
}

// No table, name list or frame that is missing is ever indexed, whatever type, page and year.
TEST_F(Kalender, NieAusserhalbDerTabellen) {
    G.Termintexte = Tabelle<Wert>();
    G.Feiertagtext = Tabelle<QString>(3, 3);
    G.Termintextfarbe = Tabelle<int32_t>();
    G.Terminhintergrund = Tabelle<int32_t>();
    G.Feiertagtextfarbe = Tabelle<int32_t>();
    G.Feiertaghintergrund = Tabelle<int32_t>();
    G.Monatsnamen.resize(3);
    G.Wochentagsnamen.clear();
    G.Monatsbild.clear();
    G.Monatsbildtext.resize(5);
    for (int typ = 0; typ <= 8; ++typ)
        for (int seite : {-1, 0, 1, 2, 5, 12, 13, 54, 60})
            for (int jahr : {1, 2002, 9999})
                for (bool editieren : {false, true}) {
                    Kalenderstand k = Stand(typ, jahr, seite);
                    k.Editiermodus = editieren;
                    const Kalenderseite s = KalenderseiteBerechnen(G, k);
                    for (int i = 0; i <= 40; ++i) {
                        ZedazoriRahmenZellen(G, k, s, i);
                        ZedazoriTextZellen(G, k, s, i);
                    }
                }
    // Day numbers need no table; month names only as far as the list goes.
    EXPECT_EQ(Textzellen(Stand(5, 2002, 1), 3).Zellen.size(), 31u);
    EXPECT_EQ(Textzellen(Stand(5, 2002, 2), 2).Zellen.size(), 1u);
    EXPECT_TRUE(Textzellen(Stand(5, 2002, 3), 2).Zellen.empty());
    EXPECT_TRUE(Textzellen(Stand(5, 2002, 3), 4).Zellen.empty());
}

} // namespace
