#include "calendar/Kalenderentwurf.h"

namespace {

constexpr double eps = 1e-9;

// Month calendar "Monat 1": Monday-first columns, the first day in its weekday's column, a new
// row after each Sunday; day and appointment frames and the day number text on the same cells.
TEST_F(Kalender, Monat1ErsteSpalteUndZeilen) {
    struct Fall {
        int jahr, monat;
    } faelle[] = {{2002, 1}, {2007, 1}, {2006, 1}, {2011, 1}, {2012, 2}, {2002, 12}, {2015, 2}};
    const ClassRahmen& r = DesignRahmen(35);
    const double zb = 1400.0 / 7, zh = 1240.0 / 6;
    for (const Fall& f : faelle) {
        const Kalenderstand k = Stand(4, f.jahr, f.monat);
        const int tage = QDate(f.jahr, f.monat, 1).daysInMonth();
        const int ersteSpalte = QDate(f.jahr, f.monat, 1).dayOfWeek() - 1;
        for (const Zellenliste& l : {Rahmenzellen(k, 4), Rahmenzellen(k, 5), Textzellen(k, 3)}) {
            ASSERT_EQ(int(l.Zellen.size()), tage) << f.jahr << "-" << f.monat;
            for (int d = 1; d <= tage; ++d) {
                const Kalenderzelle& c = l.Zellen[size_t(d - 1)];
                EXPECT_EQ(c.Tag, d);
                EXPECT_EQ(c.Monat, f.monat);
                const int spalte = QDate(f.jahr, f.monat, d).dayOfWeek() - 1;
                const int zeile = (d - 1 + ersteSpalte) / 7;
                EXPECT_NEAR(c.Rahmen.X, r.X + zb * spalte, eps) << f.jahr << "-" << f.monat << "-" << d;
                EXPECT_NEAR(c.Rahmen.Y, r.Y + zh * zeile, eps) << f.jahr << "-" << f.monat << "-" << d;
                EXPECT_EQ(c.Rahmen.Breite, r.Breite);
                EXPECT_EQ(c.Rahmen.Hoehe, r.Hoehe);
            }
        }
    }
    // The example of 2002: 1 January (Tuesday) in the second column, 6 January in the seventh,
    // 7 January in the first column one row lower.
    const Zellenliste l = Rahmenzellen(Stand(4, 2002, 1), 4);
    EXPECT_NEAR(ZelleAm(l, 1, 1)->Rahmen.X, r.X + zb, eps);
    EXPECT_NEAR(ZelleAm(l, 6, 1)->Rahmen.X, r.X + 6 * zb, eps);
    EXPECT_NEAR(ZelleAm(l, 7, 1)->Rahmen.X, r.X, eps);
    EXPECT_NEAR(ZelleAm(l, 7, 1)->Rahmen.Y, r.Y + zh, eps);
}

TEST_F(Kalender, Monat2EineZeileProTag) {
    const ClassRahmen& r = DesignRahmen(35);
    const Zellenliste l = Rahmenzellen(Stand(5, 2002, 2), 4);
    ASSERT_EQ(l.Zellen.size(), 28u);
    for (size_t i = 0; i < l.Zellen.size(); ++i) {
        EXPECT_EQ(l.Zellen[i].Rahmen.X, r.X);
        EXPECT_NEAR(l.Zellen[i].Rahmen.Y, r.Y + 1240.0 / 31 * double(i), eps);
    }
}

// Half year, page 2: months 7 to 12 in 31 slots each, each month Zellbreite (frame 32's height / 6)
// above the previous; slot 31 of a 30-day month keeps its frame, the week line marks real Mondays.
TEST_F(Kalender, HalbjahrSeite2) {
    const Kalenderstand k = Stand(1, 2002, 2);
    const ClassRahmen& r = DesignRahmen(35);
    const double zb = DesignRahmen(32).Hoehe / 6;
    const Zellenliste tage = Rahmenzellen(k, 4);
    ASSERT_EQ(tage.Zellen.size(), 6u * 31u);
    for (const Kalenderzelle& c : tage.Zellen) {
        ASSERT_GE(c.Monat, 7);
        ASSERT_LE(c.Monat, 12);
        EXPECT_NEAR(c.Rahmen.X, r.X + (c.Tag - 1) * r.Breite, eps);
        EXPECT_NEAR(c.Rahmen.Y, r.Y - (c.Monat - 7) * zb, eps);
    }
    EXPECT_NE(ZelleAm(tage, 31, 9), nullptr);  // 30 days in September
    EXPECT_NE(ZelleAm(tage, 31, 11), nullptr); // and in November

    const Zellenliste monate = Rahmenzellen(k, 3);
    ASSERT_EQ(monate.Zellen.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(monate.Zellen[i].Rahmen.Y, DesignRahmen(34).Y - zb * double(i), eps);

    const Zellenliste linien = Rahmenzellen(k, 6);
    int montage = 0;
    for (QDate d(2002, 7, 1); d.year() == 2002; d = d.addDays(1))
        montage += d.dayOfWeek() == 1;
    EXPECT_EQ(int(linien.Zellen.size()), montage);
    for (const Kalenderzelle& c : linien.Zellen) {
        QDate d(2002, c.Monat, 1);
        ASSERT_LE(c.Tag, d.daysInMonth());
        EXPECT_EQ(QDate(2002, c.Monat, c.Tag).dayOfWeek(), 1);
    }
}

// Year calendar: the second half turned through the page centre.
TEST_F(Kalender, JahrA5Spiegelung) {
    G.Rahmenliste[32].X = 100;
    G.Rahmenliste[32].Y = 200;
    G.Rahmenliste[32].Breite = 800;
    G.Rahmenliste[32].Hoehe = 600;
    const double B = 2100, H = 2970, zb = 800.0 / 6;
    const Kalenderstand k = Stand(2, 2002);

    const Zellenliste hintergrund = Rahmenzellen(k, 1);
    ASSERT_EQ(hintergrund.Zellen.size(), 2u);
    EXPECT_EQ(hintergrund.Zellen[0].Rahmen.X, 100);
    EXPECT_EQ(hintergrund.Zellen[0].Rahmen.Y, 200);
    EXPECT_EQ(hintergrund.Zellen[1].Rahmen.X, B - 900);
    EXPECT_EQ(hintergrund.Zellen[1].Rahmen.Y, H - 800);
    EXPECT_EQ(Rahmenzellen(k, 2).Zellen.size(), 2u);

    const ClassRahmen& m = DesignRahmen(34);
    const Zellenliste monate = Rahmenzellen(k, 3);
    ASSERT_EQ(monate.Zellen.size(), 12u);
    for (int c = 1; c <= 12; ++c) {
        const ClassRahmen& w = monate.Zellen[size_t(c - 1)].Rahmen;
        if (c <= 6) {
            EXPECT_NEAR(w.X, m.X - (c - 1) * zb, eps) << c;
            EXPECT_EQ(w.Y, m.Y);
        } else {
            EXPECT_NEAR(w.X, B - m.X - m.Breite + (c - 7) * zb, eps) << c;
            EXPECT_EQ(w.Y, H - m.Y - m.Hoehe);
        }
    }

    const ClassRahmen& r = DesignRahmen(35);
    const Zellenliste tage = Rahmenzellen(k, 4);
    ASSERT_EQ(tage.Zellen.size(), 12u * 31u);
    for (const Kalenderzelle& c : tage.Zellen) {
        if (c.Monat <= 6) {
            EXPECT_NEAR(c.Rahmen.X, r.X - (c.Monat - 1) * zb, eps);
            EXPECT_NEAR(c.Rahmen.Y, r.Y - (c.Tag - 1) * r.Hoehe, eps);
        } else {
            EXPECT_NEAR(c.Rahmen.X, B - r.X - r.Breite + (c.Monat - 7) * zb, eps);
            EXPECT_NEAR(c.Rahmen.Y, H - r.Y - r.Hoehe + (c.Tag - 1) * r.Hoehe, eps);
        }
    }
}

// Pocket calendar: a block per month, a column per week with Monday at the top; months 7 to 12
// half the background's height lower; month frames in two rows of six.
TEST_F(Kalender, TascheBloeckeUndSpalten) {
    const Kalenderstand k = Stand(3, 2002);
    const Kalenderseite s = KalenderseiteBerechnen(G, k);
    const ClassRahmen& r = DesignRahmen(35);
    ASSERT_TRUE(s.Zellbreite && s.Zellhoehe);
    EXPECT_EQ(*s.Zellbreite, DesignRahmen(34).Breite);
    EXPECT_EQ(*s.Zellhoehe, DesignRahmen(32).Hoehe / 2);

    const Zellenliste tage = Rahmenzellen(k, 4);
    ASSERT_EQ(tage.Zellen.size(), 365u);
    for (const Kalenderzelle& c : tage.Zellen) {
        const QDate d(2002, c.Monat, c.Tag);
        const int versatz = QDate(2002, c.Monat, 1).dayOfWeek() - 1;
        const int spalte = (c.Tag - 1 + versatz) / 7;
        const double x0 = r.X + ((c.Monat - 1) % 6) * *s.Zellbreite;
        const double y0 = r.Y + (c.Monat >= 7 ? *s.Zellhoehe : 0);
        EXPECT_NEAR(c.Rahmen.X, x0 + spalte * r.Breite, eps) << d.toString(Qt::ISODate).toStdString();
        EXPECT_NEAR(c.Rahmen.Y, y0 + (d.dayOfWeek() - 1) * r.Hoehe, eps)
            << d.toString(Qt::ISODate).toStdString();
    }
    // The day numbers lie on the day frames (they walk 31 slots per month but draw real days only).
    const Zellenliste ziffern = Textzellen(k, 3);
    ASSERT_EQ(ziffern.Zellen.size(), 365u);
    for (size_t i = 0; i < 365; ++i) {
        EXPECT_NEAR(ziffern.Zellen[i].Rahmen.X, tage.Zellen[i].Rahmen.X, eps);
        EXPECT_NEAR(ziffern.Zellen[i].Rahmen.Y, tage.Zellen[i].Rahmen.Y, eps);
    }

    const ClassRahmen& m = DesignRahmen(34);
    const Zellenliste monate = Rahmenzellen(k, 3);
    ASSERT_EQ(monate.Zellen.size(), 12u);
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(monate.Zellen[size_t(c - 1)].Rahmen.X, m.X + ((c - 1) % 6) * m.Breite);
        EXPECT_EQ(monate.Zellen[size_t(c - 1)].Rahmen.Y, m.Y + (c >= 7 ? *s.Zellhoehe : 0));
    }
    // Month names step with them.
    const Zellenliste namen = Textzellen(k, 2);
    ASSERT_EQ(namen.Zellen.size(), 12u);
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(namen.Zellen[i].Rahmen.X, monate.Zellen[i].Rahmen.X);
    // Background, title and the week line once.
    EXPECT_EQ(Rahmenzellen(k, 1).Zellen.size(), 1u);
    EXPECT_EQ(Rahmenzellen(k, 2).Zellen.size(), 1u);
    EXPECT_LE(Rahmenzellen(k, 6).Zellen.size(), 1u);
}

TEST_F(Kalender, PlanerStreifenUndSlots) {
    const Kalenderstand k = Stand(7, 2002, 1);
    const Zellenliste streifen = Rahmenzellen(k, 8);
    ASSERT_EQ(streifen.Zellen.size(), 27u);
    for (size_t i = 0; i < 27; ++i)
        EXPECT_EQ(streifen.Zellen[i].Rahmen.X, 50 + 70.0 * double(i));

    const ClassRahmen& r = DesignRahmen(36);
    const Zellenliste termine = Rahmenzellen(k, 5);
    ASSERT_EQ(termine.Zellen.size(), 93u);
    for (size_t i = 0; i < 93; ++i)
        EXPECT_NEAR(termine.Zellen[i].Rahmen.Y, r.Y - 1240.0 / 31 * double(i), eps);

    const Zellenliste monate = Rahmenzellen(k, 3);
    ASSERT_EQ(monate.Zellen.size(), 3u);
    EXPECT_EQ(monate.Zellen[2].Rahmen.Y, DesignRahmen(34).Y - 2 * DesignRahmen(34).Hoehe);

    // Page 4: October to December; the day numbers only on real days.
    const Zellenliste ziffern = Textzellen(Stand(7, 2002, 4), 3);
    EXPECT_EQ(ziffern.Zellen.size(), 31u + 30u + 31u);
    EXPECT_EQ(ziffern.Zellen.front().Monat, 10);
}

// The appointment frame takes the day's background: the appointment's over the holiday's.
TEST_F(Kalender, TerminrahmenHintergrund) {
    const int32_t feiertag = FarbeBilden(200, 255, 200), termin = FarbeBilden(255, 255, 150);
    G.Feiertaghintergrund(1, 1) = feiertag;
    G.Feiertaghintergrund(6, 1) = feiertag;
    G.Terminhintergrund(6, 1) = termin;
    G.Terminhintergrund(9, 1) = termin;
    G.Terminhintergrund(30, 2) = termin; // a slot that February does not have
    struct Fall {
        int typ, seite, tag, monat;
        int32_t farbe;
    } faelle[] = {{5, 1, 1, 1, feiertag}, {5, 1, 6, 1, termin}, {5, 1, 9, 1, termin}, {5, 1, 2, 1, -1},
                  {4, 1, 6, 1, termin},   {6, 1, 6, 1, termin}, {6, 2, 9, 1, termin}, {1, 1, 6, 1, termin},
                  {1, 1, 30, 2, termin},  {2, 1, 6, 1, termin}, {7, 1, 9, 1, termin}};
    for (const Fall& f : faelle) {
        const Zellenliste l = Rahmenzellen(Stand(f.typ, 2002, f.seite), 5);
        const Kalenderzelle* c = ZelleAm(l, f.tag, f.monat);
        ASSERT_NE(c, nullptr) << f.typ << " " << f.tag << "." << f.monat;
        EXPECT_EQ(c->Farbvorgabe, f.farbe) << f.typ << " " << f.tag << "." << f.monat;
    }
    // Other frames never get a colour override.
    for (const Kalenderzelle& c : Rahmenzellen(Stand(5, 2002, 1), 4).Zellen)
        EXPECT_EQ(c.Farbvorgabe, -1);
}

// Edit mode (or outside the calendar edition): each frame element once, at its first cell.
TEST_F(Kalender, EditiermodusJedesElementEinmal) {
    for (int typ = 1; typ <= 7; ++typ) {
        Kalenderstand k = Stand(typ, 2002);
        k.Editiermodus = true;
        for (int e = 1; e <= 8; ++e) {
            const Zellenliste l = Rahmenzellen(k, e);
            // The week line only when the first cell is a Monday (1 January 2002 is a Tuesday).
            EXPECT_EQ(l.Zellen.size(), e == 6 ? 0u : 1u) << typ << " " << e;
        }
        k.Editiermodus = false;
        k.Kalendermodus = false;
        EXPECT_EQ(Rahmenzellen(k, 4).Zellen.size(), 1u);
    }
    Kalenderstand k = Stand(1, 2007); // 1 January 2007 is a Monday
    k.Editiermodus = true;
    EXPECT_EQ(Rahmenzellen(k, 6).Zellen.size(), 1u);
    // The day frame of type 4 sits in the first day's column.
    k = Stand(4, 2002, 1);
    k.Editiermodus = true;
    EXPECT_NEAR(Rahmenzellen(k, 4).Zellen[0].Rahmen.X, DesignRahmen(35).X + 200, eps);
}

} // namespace
