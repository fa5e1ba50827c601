#include "calendar/Kalenderentwurf.h"

#include <set>

namespace {

constexpr double eps = 1e-9;

QString Text(const Zellenliste& l, int tag, int monat) {
    const Kalenderzelle* c = ZelleAm(l, tag, monat);
    return c ? c->Text : QString();
}

// Saturday, then holiday (its own colour first), then Sunday; appointments do not colour days.
TEST_F(Kalender, TagesfarbeReihenfolge) {
    const int32_t eigen = FarbeBilden(10, 20, 30);
    G.Feiertagtext(6, 1) = QStringLiteral("Hl. 3 Könige"); // Sunday
    G.Feiertagtextfarbe(6, 1) = eigen;
    G.Feiertagtext(5, 1) = QStringLiteral("Samstagsfest"); // Saturday
    G.Feiertagtextfarbe(5, 1) = eigen;
    G.Feiertagtext(1, 1) = QStringLiteral("Neujahr");   // Tuesday
    G.Feiertagtext(2, 1) = QStringLiteral("Eigenfest"); // Wednesday
    G.Feiertagtextfarbe(2, 1) = eigen;
    G.Termintexte(7, 1) = QStringLiteral("Zahnarzt"); // Monday
    G.Termintextfarbe(7, 1) = eigen;
    struct Fall {
        int tag;
        int32_t farbe;
    } faelle[] = {{6, Sonntagsfarbe},  {13, Sonntagsfarbe}, {5, eigen}, {12, Samstagsfarbe},
                  {1, Feiertagsfarbe}, {2, eigen},          {3, -1},    {7, -1}};
    for (int typ : {4, 5, 1, 2, 7}) {
        const Kalenderstand k = Stand(typ, 2002, 1);
        for (int element : {3, 4}) {
            const Zellenliste l = Textzellen(k, element);
            for (const Fall& f : faelle) {
                const Kalenderzelle* c = ZelleAm(l, f.tag, 1);
                ASSERT_NE(c, nullptr) << typ << " " << element << " " << f.tag;
                EXPECT_EQ(c->Farbvorgabe, f.farbe) << typ << " " << element << " " << f.tag;
            }
        }
    }
    // The weekday names run from Sunday = 1.
    const Zellenliste namen = Textzellen(Stand(5, 2002, 1), 4);
    EXPECT_EQ(Text(namen, 1, 1), "Di");
    EXPECT_EQ(Text(namen, 6, 1), "So");
    EXPECT_EQ(Text(namen, 7, 1), "Mo");
}

// The appointment text in the appointment colour; without one the holiday text in the holiday
// colour; neither: nothing drawn. The planner shows neither.
TEST_F(Kalender, TermintextUndFeiertagstext) {
    const int32_t eigen = FarbeBilden(1, 2, 3);
    G.Termintexte(1, 1) = QStringLiteral("Empfang");
    G.Feiertagtext(1, 1) = QStringLiteral("Neujahr");
    G.Termintexte(2, 1) = QStringLiteral("Abgabe");
    G.Termintextfarbe(2, 1) = eigen;
    G.Feiertagtext(3, 1) = QStringLiteral("Fest");
    G.Feiertagtext(4, 1) = QStringLiteral("Eigenfest");
    G.Feiertagtextfarbe(4, 1) = eigen;
    G.Termintexte(5, 1) = QStringLiteral("Zeile 1\r\nZeile 2");
    struct Fall {
        int tag;
        const char* text;
        int32_t farbe;
    } faelle[] = {{1, "Empfang", Terminfarbe},
                  {2, "Abgabe", eigen},
                  {3, "Fest", Feiertagsfarbe},
                  {4, "Eigenfest", eigen},
                  {5, "Zeile 1\r\nZeile 2", Terminfarbe}};
    for (int typ : {1, 2, 4, 5, 6}) {
        const Zellenliste l = Textzellen(Stand(typ, 2002, 1), 5);
        for (const Fall& f : faelle) {
            const Kalenderzelle* c = ZelleAm(l, f.tag, 1);
            ASSERT_NE(c, nullptr) << typ << " " << f.tag;
            EXPECT_EQ(c->Text, QString::fromLatin1(f.text));
            EXPECT_EQ(c->Farbvorgabe, f.farbe) << typ << " " << f.tag;
        }
        EXPECT_EQ(ZelleAm(l, 6, 1), nullptr) << typ;
    }
    EXPECT_TRUE(Textzellen(Stand(7, 2002, 1), 5).Zellen.empty());
}

// Slots past a month's end (types 1, 2, 7) show no day number, weekday or text, even when the
// tables hold something there; the frames are still drawn.
TEST_F(Kalender, DreissigsterFebruarZeichnetNichts) {
    G.Termintexte(30, 2) = QStringLiteral("Geistertermin");
    G.Feiertagtext(30, 2) = QStringLiteral("Geisterfest");
    for (int typ : {1, 2, 7}) {
        const Kalenderstand k = Stand(typ, 2002, 1);
        for (int element : {3, 4, 5, 6})
            for (int tag : {29, 30, 31})
                EXPECT_EQ(ZelleAm(Textzellen(k, element), tag, 2), nullptr) << typ << " " << element;
        EXPECT_NE(ZelleAm(Rahmenzellen(k, 4), 30, 2), nullptr) << typ;
        EXPECT_EQ(ZelleAm(Rahmenzellen(k, 6), 30, 2), nullptr) << typ;
    }
    // In a leap year 29 February is a real day.
    EXPECT_EQ(Text(Textzellen(Stand(1, 2004, 1), 3), 29, 2), "29");
}

struct Wochennummerfall {
    int typ, jahr, seite, tag, monat;
    const char* text; // "" = no number drawn
};

TEST_F(Kalender, WochennummerBeispiele) {
    const Wochennummerfall faelle[] = {
        {5, 2002, 1, 1, 1, "1"},     {5, 2002, 1, 7, 1, "2"},     {5, 2002, 1, 14, 1, "3"}, // Tuesday start
        {4, 2002, 1, 1, 1, ""},      {4, 2002, 1, 7, 1, "2"}, // no number in row 1
        {5, 2010, 1, 1, 1, ""},      {5, 2010, 1, 4, 1, "1"}, // Friday start
        {5, 2007, 1, 1, 1, "1"},     {5, 2007, 1, 8, 1, "2"}, // Monday start
        {5, 2003, 1, 1, 1, "1"},     {5, 2009, 1, 1, 1, "1"},     {5, 2005, 1, 1, 1, ""},
        {5, 2006, 1, 1, 1, ""},      {5, 2026, 12, 28, 12, "53"}, {5, 2015, 12, 28, 12, "53"},
        {5, 2020, 12, 28, 12, "53"}, // 53 weeks
        {5, 2025, 12, 29, 12, "1"},  {5, 2002, 12, 30, 12, "1"},  {5, 2008, 12, 29, 12, "1"},
        {4, 2026, 12, 28, 12, "53"}, {1, 2026, 2, 28, 12, "53"},  {2, 2026, 1, 28, 12, "53"},
        {7, 2026, 4, 28, 12, "53"},  {1, 2002, 1, 1, 1, "1"},     {2, 2010, 1, 1, 1, ""},
        {5, 2002, 1, 2, 1, ""},      {7, 2002, 1, 1, 1, "1"},
    };
    for (const Wochennummerfall& f : faelle)
        EXPECT_EQ(Text(Textzellen(Stand(f.typ, f.jahr, f.seite), 6), f.tag, f.monat),
                  QString::fromLatin1(f.text))
            << f.typ << " " << f.jahr << "-" << f.monat << "-" << f.tag;
}

// Over many years: every Monday shows its ISO 8601 week, 1 January shows 1 when it lies in week 1
// (except in "Monat 1"), and no other day shows a number. The number sits in the Monday's row.
TEST_F(Kalender, WochennummernAlleJahre) {
    for (int jahr = 1990; jahr <= 2040; ++jahr) {
        const int neujahr = QDate(jahr, 1, 1).dayOfWeek();
        for (int typ : {4, 5}) {
            for (int monat = 1; monat <= 12; ++monat) {
                const Kalenderstand k = Stand(typ, jahr, monat);
                const Zellenliste l = Textzellen(k, 6);
                const Zellenliste ziffern = Textzellen(k, 3);
                std::set<int> mitNummer;
                for (const Kalenderzelle& c : l.Zellen) {
                    const QDate d(jahr, c.Monat, c.Tag);
                    mitNummer.insert(c.Tag);
                    if (d.dayOfWeek() == 1) {
                        EXPECT_EQ(c.Text, QString::number(d.weekNumber()))
                            << d.toString(Qt::ISODate).toStdString();
                        EXPECT_EQ(c.Rahmen.Y, ZelleAm(ziffern, c.Tag, c.Monat)->Rahmen.Y);
                    } else {
                        EXPECT_TRUE(c.Tag == 1 && c.Monat == 1 && neujahr >= 2 && neujahr <= 4 && typ == 5)
                            << d.toString(Qt::ISODate).toStdString();
                        EXPECT_EQ(c.Text, "1");
                    }
                }
                for (QDate d(jahr, monat, 1); d.month() == monat; d = d.addDays(1))
                    if (d.dayOfWeek() == 1) {
                        EXPECT_TRUE(mitNummer.count(d.day())) << d.toString(Qt::ISODate).toStdString();
                    }
            }
        }
    }
}

// The week calendar: the pages of a year show every day once and in order, the day frames and
// the day numbers share their cells, the first page starts in the row of 1 January's weekday and
// ends on the first Sunday, and each page reports where the next one starts.
TEST_F(Kalender, WochenkalenderSeiten) {
    const ClassRahmen& r = DesignRahmen(35);
    const double zh = 1240.0 / 7;
    for (int jahr = 2000; jahr <= 2030; ++jahr) {
        QDate erwartet(jahr, 1, 1);
        const int seiten = Wochenseitenzahl(jahr);
        for (int p = 1; p <= seiten; ++p) {
            const Kalenderstand k = Stand(6, jahr, p);
            const Zellenliste ziffern = Textzellen(k, 3);
            const Zellenliste tage = Rahmenzellen(k, 4);
            ASSERT_FALSE(ziffern.Zellen.empty()) << jahr << " page " << p;
            ASSERT_EQ(tage.Zellen.size(), ziffern.Zellen.size()) << jahr << " page " << p;
            const int ersteZeile = p == 1 ? QDate(jahr, 1, 1).dayOfWeek() - 1 : 0;
            for (size_t i = 0; i < ziffern.Zellen.size(); ++i) {
                const Kalenderzelle& c = ziffern.Zellen[i];
                ASSERT_EQ(QDate(jahr, c.Monat, c.Tag), erwartet) << jahr << " page " << p;
                EXPECT_EQ(c.Text, QString::number(erwartet.day()));
                EXPECT_NEAR(c.Rahmen.Y, r.Y + zh * double(ersteZeile + int(i)), 1e-6);
                EXPECT_EQ(tage.Zellen[i].Rahmen.X, c.Rahmen.X);
                EXPECT_NEAR(tage.Zellen[i].Rahmen.Y, c.Rahmen.Y, 1e-6);
                EXPECT_EQ(tage.Zellen[i].Tag, c.Tag);
                erwartet = erwartet.addDays(1);
            }
            const QDate letzter(jahr, ziffern.Zellen.back().Monat, ziffern.Zellen.back().Tag);
            EXPECT_TRUE(letzter.dayOfWeek() == 7 || letzter == QDate(jahr, 12, 31)) << jahr << " page " << p;
            const Kalenderseite s = KalenderseiteBerechnen(G, k);
            ASSERT_TRUE(s.Naechster);
            EXPECT_EQ(*s.Naechster, WochenseiteStart(jahr, p + 1)) << jahr << " page " << p;
            // The week number only in the page's first cell.
            const Zellenliste nummern = Textzellen(k, 6);
            ASSERT_LE(nummern.Zellen.size(), 1u);
            const QDate erster(jahr, ziffern.Zellen.front().Monat, ziffern.Zellen.front().Tag);
            const int wt = erster.dayOfWeek();
            const bool nummer = wt == 1 || (p == 1 && wt >= 2 && wt <= 4);
            ASSERT_EQ(nummern.Zellen.size(), nummer ? 1u : 0u) << jahr << " page " << p;
            if (nummer) {
                EXPECT_EQ(nummern.Zellen[0].Text, QString::number(erster.weekNumber()));
            }
        }
        EXPECT_EQ(erwartet, QDate(jahr + 1, 1, 1)) << jahr;
    }
    // 2003 starts on a Wednesday: day numbers 1 to 5 in rows 2 to 6, the next page at 5 January.
    const Kalenderstand k = Stand(6, 2003, 1);
    const Zellenliste ziffern = Textzellen(k, 3);
    ASSERT_EQ(ziffern.Zellen.size(), 5u);
    EXPECT_NEAR(ziffern.Zellen[0].Rahmen.Y, r.Y + 2 * zh, 1e-6);
    EXPECT_EQ(*KalenderseiteBerechnen(G, k).Naechster, (Wochenstart{5, 1}));
    // The last page of 2002 holds 30 and 31 December; the year is over after it.
    const Kalenderstand letzte = Stand(6, 2002, 53);
    EXPECT_EQ(Textzellen(letzte, 3).Zellen.size(), 2u);
    EXPECT_EQ(Rahmenzellen(letzte, 5).Zellen.size(), 2u);
    EXPECT_EQ(*KalenderseiteBerechnen(G, letzte).Naechster, (Wochenstart{0, 13}));
    // 2012 needs a 54th page for Monday 31 December.
    const Zellenliste silvester = Textzellen(Stand(6, 2012, 54), 3);
    ASSERT_EQ(silvester.Zellen.size(), 1u);
    EXPECT_EQ(silvester.Zellen[0].Tag, 31);
    EXPECT_EQ(Text(Textzellen(Stand(6, 2012, 54), 6), 31, 12), "1");
    // Page elements once per page: the month name of the page's first day.
    EXPECT_EQ(Textzellen(Stand(6, 2002, 6), 2).Zellen.size(), 1u);
    EXPECT_EQ(Textzellen(Stand(6, 2002, 6), 2).Zellen[0].Text, "Februar"); // 4 to 10 February
}

// The second half of the year calendar is drawn upright at the mirrored positions.
TEST_F(Kalender, JahrA5WinkelDerZweitenHaelfte) {
    const Kalenderstand k = Stand(2, 2002);
    for (int element : {1, 7}) {
        const Zellenliste l = Textzellen(k, element);
        ASSERT_EQ(l.Zellen.size(), 2u);
        const ClassRahmen& r = DesignRahmen(element);
        EXPECT_EQ(l.Zellen[0].Winkelvorgabe, -1);
        EXPECT_EQ(l.Zellen[1].Winkelvorgabe, 0);
        EXPECT_EQ(l.Zellen[0].Rahmen.X, r.X);
        EXPECT_EQ(l.Zellen[1].Rahmen.X, 2100 - r.X - r.Breite);
        EXPECT_EQ(l.Zellen[1].Rahmen.Y, 2970 - r.Y - r.Hoehe);
        EXPECT_EQ(l.Zellen[0].Text, element == 1 ? "Titel" : "Fuss");
    }
    const Zellenliste namen = Textzellen(k, 2);
    ASSERT_EQ(namen.Zellen.size(), 12u);
    for (const Kalenderzelle& c : namen.Zellen) {
        EXPECT_EQ(c.Winkelvorgabe, c.Monat >= 7 ? 0 : -1) << c.Monat;
        EXPECT_EQ(c.Text, G.Monatsnamen[size_t(c.Monat)]);
    }
    const Zellenliste monatsrahmen = Rahmenzellen(k, 3);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(namen.Zellen[i].Rahmen.X, monatsrahmen.Zellen[i].Rahmen.X, eps);
        EXPECT_NEAR(namen.Zellen[i].Rahmen.Y, monatsrahmen.Zellen[i].Rahmen.Y, eps);
    }
    for (int element : {3, 4, 6}) {
        const Zellenliste l = Textzellen(k, element);
        EXPECT_FALSE(l.Zellen.empty());
        for (const Kalenderzelle& c : l.Zellen)
            EXPECT_EQ(c.Winkelvorgabe, c.Monat >= 7 ? 0 : -1) << element << " " << c.Monat;
    }
    // Day numbers on the day frames, in both halves.
    const Zellenliste ziffern = Textzellen(k, 3), tage = Rahmenzellen(k, 4);
    EXPECT_EQ(ziffern.Zellen.size(), 365u);
    for (const Kalenderzelle& c : ziffern.Zellen) {
        const Kalenderzelle* f = ZelleAm(tage, c.Tag, c.Monat);
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(c.Rahmen.X, f->Rahmen.X, eps);
        EXPECT_NEAR(c.Rahmen.Y, f->Rahmen.Y, eps);
    }
}

// The month picture caption appears in the month calendars only.
TEST_F(Kalender, Monatsbildtext) {
    for (int m = 1; m <= 12; ++m)
        G.Monatsbildtext[size_t(m)] = QStringLiteral("Bild %1").arg(m);
    for (int typ = 1; typ <= 7; ++typ) {
        const Zellenliste l = Textzellen(Stand(typ, 2002, typ == 4 || typ == 5 ? 3 : 1), 8);
        if (typ == 4 || typ == 5) {
            ASSERT_EQ(l.Zellen.size(), 1u);
            EXPECT_EQ(l.Zellen[0].Text, "Bild 3");
            EXPECT_EQ(l.Elementtext, QString("Bild 3"));
        } else {
            EXPECT_TRUE(l.Zellen.empty()) << typ;
            EXPECT_FALSE(l.Elementtext) << typ;
        }
    }
}

// Edit mode: each text element once, with its first cell's text and colour.
TEST_F(Kalender, EditiermodusErsteZelle) {
    Kalenderstand k = Stand(4, 2002, 1);
    k.Editiermodus = true;
    struct Fall {
        int element;
        const char* text; // "" = nothing drawn
    } faelle[] = {{1, "Titel"}, {2, "Januar"}, {3, "1"}, {4, "Di"}, {5, ""}, {6, ""}, {7, "Fuss"}, {8, ""}};
    for (const Fall& f : faelle) {
        const Zellenliste l = Textzellen(k, f.element);
        ASSERT_EQ(l.Zellen.size(), *f.text ? 1u : 0u) << f.element;
        if (*f.text) {
            EXPECT_EQ(l.Zellen[0].Text, QString::fromLatin1(f.text));
        }
    }
    EXPECT_NEAR(Textzellen(k, 3).Zellen[0].Rahmen.X, DesignRahmen(3).X + 200, eps);
    // An element outside the convention keeps its own text.
    G.Rahmenliste[9].Sichtbar = -1;
    EXPECT_EQ(Textzellen(Stand(4, 2002, 1), 9).Zellen.size(), 1u);
    EXPECT_EQ(Textzellen(Stand(4, 2002, 1), 9).Zellen[0].Text, "frei");
}

// The element keeps the text of its last cell (element 3 of its last real day).
TEST_F(Kalender, ElementtextDerLetztenZelle) {
    G.Termintexte(31, 1) = QStringLiteral("Letzter");
    struct Fall {
        int typ, seite, element;
        const char* text;
    } faelle[] = {{4, 1, 3, "31"}, {4, 1, 4, "Do"},       {4, 1, 5, "Letzter"}, {4, 2, 5, ""},
                  {1, 1, 3, "30"}, {2, 1, 2, "Dezember"}, {4, 1, 1, "Titel"}};
    for (const Fall& f : faelle) {
        const Zellenliste l = Textzellen(Stand(f.typ, 2002, f.seite), f.element);
        ASSERT_TRUE(l.Elementtext) << f.typ << " " << f.element;
        EXPECT_EQ(*l.Elementtext, QString::fromLatin1(f.text)) << f.typ << " " << f.element;
    }
}

} // namespace
