/*
 * Tests the calendar's user operations through the free functions and the fields of G. These cover
 * reading the year and variant fields, setting texts and colours on a selected day range, and
 * choosing, loading, saving and restoring designs by calendar type and variant. The design tests
 * write real .qxk files into a test folder, load them, and check both G.Rahmenliste and the bytes
 * left on disk. A design is recognised by the X position of its frame 1. The last test follows the
 * appointments through a program end and a simulated restart via auto.qxd.
 */
#include "calendar/Kalenderbedienung.h"
#include "calendar/Standarddesigns.h"
#include "calendar/modZedazori.h"
#include "files/modDaten.h"
#include "support/Fakes.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Only whole numbers from 1583 to 9999 are accepted, with surrounding blanks ignored. Decimals
// with point or comma, signs, letters and the empty text all give no year.
TEST(Kalenderbedienung, JahrAusDemJahrfeld) {
    const std::pair<const char*, std::optional<int>> faelle[] = {
        {"2027", 2027},         {" 1583 ", 1583},        {"9999", 9999},           {"2002", 2002},
        {"1582", std::nullopt}, {"10000", std::nullopt}, {"2027.5", std::nullopt}, {"2027,0", std::nullopt},
        {"abc", std::nullopt},  {"", std::nullopt},      {"20x7", std::nullopt},   {"-2000", std::nullopt},
        {"0", std::nullopt},
    };
    for (const auto& [text, jahr] : faelle) {
        SCOPED_TRACE(text);
        EXPECT_EQ(JahrLesen(QString::fromLatin1(text)), jahr);
    }
}

// "Variante n" or a bare "n" with n of 2 or more gives the suffix "v" + n. Variant 1, zero,
// negatives, non-numbers and the form without a blank give the empty suffix. Variantennummer
// reverses this, turning the empty suffix back into 1.
TEST(Kalenderbedienung, VarianteAusDemVariantenfeld) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Variante 1", ""}, {"Variante 2", "v2"}, {"Variante 10", "v10"},
        {"Variante 0", ""}, {"Variante x", ""},   {"", ""},
        {"2", "v2"},        {"Variante 3", "v3"}, {"Variante -2", ""},
        {"Variante1.", ""},
    };
    for (const auto& [text, zusatz] : faelle) {
        SCOPED_TRACE(text);
        EXPECT_EQ(VariantenzusatzAus(QString::fromLatin1(text)), QString::fromLatin1(zusatz));
    }
    EXPECT_EQ(Variantennummer(""), 1);
    EXPECT_EQ(Variantennummer("v2"), 2);
    EXPECT_EQ(Variantennummer("v10"), 10);
}

// ---- Day editing ------------------------------------------------------------------------------

class Tagesbearbeitung : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        G.Zedazorimodus = -1;
        KalendertageLeeren();
    }
    // The selected day and month come first, then the range from and to, each as day and month.
    static Tagwahl Bereich(int tag, int monat, int vonTag, int vonMonat, int bisTag, int bisMonat) {
        return Tagwahl{tag, monat, vonTag, vonMonat, bisTag, bisMonat};
    }
    Programmumgebung u;
};

// Text and background reach 3 to 5 March only; the neighbours on 2 and 6 March stay empty. The
// text colour was never set, so it stays -1 everywhere.
TEST_F(Tagesbearbeitung, TextUndFarbeFuerDreiTageImMaerz) {
    const Tagwahl w = Bereich(3, 3, 3, 3, 5, 3);
    EXPECT_TRUE(TermintextSetzen(w, "Urlaub"));
    EXPECT_TRUE(TagesfarbeSetzen(Tagesfarbe::Terminhintergrund, w, 0x00FFFF));
    for (int t = 2; t <= 6; ++t) {
        SCOPED_TRACE(t);
        const bool drin = t >= 3 && t <= 5;
        EXPECT_EQ(TermintextVon(t, 3), drin ? "Urlaub" : "");
        EXPECT_EQ(G.Terminhintergrund(t, 3), drin ? 0x00FFFF : -1);
        EXPECT_EQ(G.Termintextfarbe(t, 3), -1);
    }
    // The same text again changes nothing.
    EXPECT_FALSE(TermintextSetzen(w, "Urlaub"));
}

// A range that crosses a month end writes only the selected day, whichever end that is, and
// WeitereTage offers no further days.
TEST_F(Tagesbearbeitung, BereichUeberDasMonatsendeSchreibtNurDenGewaehltenTag) {
    // 30 March to 2 April, with either end the selected day.
    for (const Tagwahl& w : {Bereich(30, 3, 30, 3, 2, 4), Bereich(2, 4, 30, 3, 2, 4)}) {
        KalendertageLeeren();
        TermintextSetzen(w, "Reise");
        TagesfarbeSetzen(Tagesfarbe::Termintext, w, 255);
        int mitText = 0;
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d)
                if (!TermintextVon(d, m).isEmpty()) {
                    ++mitText;
                    EXPECT_EQ(d, w.Tag);
                    EXPECT_EQ(m, w.Monat);
                    EXPECT_EQ(G.Termintextfarbe(d, m), 255);
                }
        EXPECT_EQ(mitText, 1);
        EXPECT_TRUE(WeitereTage(w).empty());
    }
}

// Clearing a text also resets both colours of its kind to -1. Feldfarbe turns -1 into white,
// 0xFFFFFF.
TEST_F(Tagesbearbeitung, LeererTextNimmtBeideFarben) {
    const Tagwahl w = Bereich(10, 6, 10, 6, 11, 6);
    TermintextSetzen(w, "Fest");
    TagesfarbeSetzen(Tagesfarbe::Termintext, w, 1);
    TagesfarbeSetzen(Tagesfarbe::Terminhintergrund, w, 2);
    EXPECT_TRUE(TermintextSetzen(w, ""));
    for (int t : {10, 11}) {
        EXPECT_EQ(TermintextVon(t, 6), "");
        EXPECT_EQ(G.Termintextfarbe(t, 6), -1);
        EXPECT_EQ(G.Terminhintergrund(t, 6), -1);
    }
    FeiertagtextSetzen(1, 5, "Maifeiertag");
    TagesfarbeSetzen(Tagesfarbe::Feiertagtext, EinTag(1, 5), 7);
    TagesfarbeSetzen(Tagesfarbe::Feiertaghintergrund, EinTag(1, 5), 8);
    EXPECT_TRUE(FeiertagtextSetzen(1, 5, ""));
    EXPECT_EQ(G.Feiertagtextfarbe(1, 5), -1);
    EXPECT_EQ(G.Feiertaghintergrund(1, 5), -1);
    EXPECT_EQ(Feldfarbe(G.Feiertaghintergrund(1, 5)), 0xFFFFFF);
}

// A colour reaches a day only with a text of its kind, and a cancel reaches none.
TEST_F(Tagesbearbeitung, FarbeOhneTextOderNachAbbruchFaelltWeg) {
    const struct Fall {
        Tagesfarbe art;
        bool termin;
    } faelle[] = {{Tagesfarbe::Termintext, true},
                  {Tagesfarbe::Terminhintergrund, true},
                  {Tagesfarbe::Feiertagtext, false},
                  {Tagesfarbe::Feiertaghintergrund, false}};
    for (const Fall& f : faelle) {
        KalendertageLeeren();
        const Tagwahl w = Bereich(3, 3, 3, 3, 4, 3);
        // With no text of its kind on the day, setting a colour returns false and nothing is
        // stored.
        EXPECT_FALSE(TagesfarbeSetzen(f.art, w, 99));
        EXPECT_EQ(TagesfarbeVon(f.art, 3, 3), -1);
        // A day with the other kind of text does not take it either.
        if (f.termin)
            FeiertagtextSetzen(3, 3, "Feiertag");
        else
            TermintextSetzen(w, "Termin");
        EXPECT_FALSE(TagesfarbeSetzen(f.art, w, 99));
        EXPECT_EQ(TagesfarbeVon(f.art, 3, 3), -1);
        // With its text: a cancel changes nothing, nor the rest of the range.
        if (f.termin)
            TermintextSetzen(w, "Termin");
        else
            FeiertagtextSetzen(3, 3, "Feiertag");
        // The colour -1 acts as a cancel: it returns false and touches neither the selected day
        // nor the rest of the range.
        EXPECT_FALSE(TagesfarbeSetzen(f.art, w, -1));
        EXPECT_EQ(TagesfarbeVon(f.art, 3, 3), -1);
        EXPECT_EQ(TagesfarbeVon(f.art, 4, 3), -1);
        EXPECT_TRUE(TagesfarbeSetzen(f.art, w, 99));
        EXPECT_EQ(TagesfarbeVon(f.art, 3, 3), 99);
        // Only the appointment colours go to the rest of the range.
        EXPECT_EQ(TagesfarbeVon(f.art, 4, 3), f.termin ? 99 : -1);
    }
}

// With no colour set on the day, the holiday text colour proposes G.FarbeFeiertag and the other
// three kinds propose white. Once a day has its own colour, that colour is proposed instead.
TEST_F(Tagesbearbeitung, FarbvorschlagDesFarbdialogs) {
    G.FarbeFeiertag = 0x00FF00;
    EXPECT_EQ(Farbvorschlag(Tagesfarbe::Feiertagtext, 1, 1), 0x00FF00);
    for (Tagesfarbe art :
         {Tagesfarbe::Termintext, Tagesfarbe::Terminhintergrund, Tagesfarbe::Feiertaghintergrund})
        EXPECT_EQ(Farbvorschlag(art, 1, 1), 0xFFFFFF);
    G.Feiertagtextfarbe(1, 1) = 0x123456;
    EXPECT_EQ(Farbvorschlag(Tagesfarbe::Feiertagtext, 1, 1), 0x123456);
}

// ---- Designs ----------------------------------------------------------------------------------

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Designwahl : public ::testing::Test {
protected:
    void SetUp() override {
        StartwerteSetzen();
        G.Programmname = QStringLiteral("DU Vuzavedo");
        EditionWaehlen();
        // The trailing slash is needed because paths are built by plain concatenation, as
        // G.Programmordner + "kal5.qxk" shows. The daten folder holds the factory copies.
        G.Programmordner = u.Ordner() + QStringLiteral("/");
        QDir(u.Ordner()).mkpath(QStringLiteral("daten"));
        G.Zeichensperre = 255;
    }
    // A design of type `typ` recognisable by the x position of its title frame.
    void DesignSchreiben(const QString& datei, int typ, double titelX) {
        StandarddesignAnlegen(typ, 1);
        G.Rahmenliste[1].X = titelX;
        G.AktuelleDatei = u.Pfad(datei);
        ASSERT_TRUE(DateiSpeichern());
    }
    void Laden(int typ, const QString& zusatz = QString()) {
        G.Zedazorityp = typ;
        G.Variantenzusatz = zusatz;
        herkunft = KalenderdesignLaden();
    }
    Programmumgebung u;
    Designherkunft herkunft = Designherkunft::Keine;
};

// A user file in the program folder wins over its factory copy in daten: 111 is loaded, not 222.
TEST_F(Designwahl, DateiWerkskopieOderEingebautesDesign) {
    DesignSchreiben("kal4.qxk", 4, 111);
    DesignSchreiben("daten/kal4.qxk", 4, 222);
    DesignSchreiben("daten/kal5.qxk", 5, 333);
    const QByteArray kal4 = Inhalt(u.Pfad("kal4.qxk"));

    Laden(4);
    EXPECT_EQ(herkunft, Designherkunft::Datei);
    EXPECT_EQ(G.Rahmenliste[1].X, 111);

    // kal5.qxk is missing: its factory copy stands in, and goes to kal5.qxk at the next save.
    ASSERT_TRUE(KalenderdesignSichern());
    Laden(5);
    EXPECT_EQ(herkunft, Designherkunft::Werkskopie);
    EXPECT_EQ(G.Rahmenliste[1].X, 333);
    EXPECT_EQ(G.Zedazorityp, 5);
    EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "kal5.qxk");
    // The factory copy is only read; the user file kal5.qxk is created by the next
    // KalenderdesignSichern, not by loading.
    EXPECT_FALSE(QFile::exists(u.Pfad("kal5.qxk")));
    ASSERT_TRUE(KalenderdesignSichern());
    EXPECT_TRUE(QFile::exists(u.Pfad("kal5.qxk")));

    // Neither kal6.qxk nor its factory copy: the built-in week design; kal4.qxk stays untouched.
    Laden(6);
    EXPECT_EQ(herkunft, Designherkunft::Eingebaut);
    EXPECT_EQ(G.Zedazorityp, 6);
    // The built-in design has at least 38 frames, and 39 is expected as G.Vorlagenrahmen. At
    // program end only the current design, kal6.qxk, is written, so kal4.qxk keeps its bytes.
    EXPECT_GE(G.AnzahlRahmen, 38);
    EXPECT_EQ(G.Vorlagenrahmen, 39);
    ProgrammBeenden();
    EXPECT_EQ(Inhalt(u.Pfad("kal4.qxk")), kal4);
    EXPECT_TRUE(QFile::exists(u.Pfad("kal6.qxk")));
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
}

// A variant without any design leaves the page and never lands in that variant's file.
TEST_F(Designwahl, OhneDesignBleibtDieSeite) {
    DesignSchreiben("kal4.qxk", 4, 111);
    Laden(4);
    // Loading variant v3 finds no kal4v3.qxk and no factory copy. The frames stay those of
    // kal4.qxk, and a single message names the missing file.
    Laden(4, "v3");
    EXPECT_EQ(herkunft, Designherkunft::Keine);
    EXPECT_EQ(G.Rahmenliste[1].X, 111);
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("kal4v3.qxk"));
    ProgrammBeenden();
    EXPECT_FALSE(QFile::exists(u.Pfad("kal4v3.qxk")));
}

// A design file the reader refuses stays as it is, even at program end; "Standard" replaces it.
TEST_F(Designwahl, KaputteDateiBleibtBisStandard) {
    // The factory copy is written first; the truncated text is then put into the user file, which
    // the reader must refuse.
    DesignSchreiben("daten/kal3.qxk", 3, 444);
    {
        QFile f(u.Pfad("kal3.qxk"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abgeschnitten\r\n");
    }
    Laden(3);
    EXPECT_EQ(herkunft, Designherkunft::Werkskopie);
    EXPECT_EQ(G.Rahmenliste[1].X, 444);
    // The reader's refusal and the note on what is shown.
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.contains("bleibt unverändert"));
    // The refused file counts as not savable, so Sichern returns true without writing, and the
    // truncated bytes remain.
    EXPECT_FALSE(KalenderdesignSpeicherbar("kal3.qxk"));
    EXPECT_TRUE(KalenderdesignSichern());
    EXPECT_EQ(Inhalt(u.Pfad("kal3.qxk")), QByteArray("abgeschnitten\r\n"));

    // Restoring the standard copies the factory file over the user file, which makes it savable
    // again. The change to 555 then reaches disk at program end.
    EXPECT_TRUE(StandarddesignWiederherstellen());
    EXPECT_EQ(Inhalt(u.Pfad("kal3.qxk")), Inhalt(u.Pfad("daten/kal3.qxk")));
    EXPECT_TRUE(KalenderdesignSpeicherbar("kal3.qxk"));
    G.Rahmenliste[1].X = 555;
    ProgrammBeenden();
    EXPECT_NE(Inhalt(u.Pfad("kal3.qxk")), Inhalt(u.Pfad("daten/kal3.qxk")));
}

TEST_F(Designwahl, StandardOhneWerkskopieAendertNichts) {
    DesignSchreiben("kal2.qxk", 2, 111);
    Laden(2);
    G.Rahmenliste[1].X = 123;
    // Without a factory copy the restore returns false and reports it. It keeps the frames in
    // memory and leaves the user file in place.
    EXPECT_FALSE(StandarddesignWiederherstellen());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_TRUE(u.nachrichten.meldungen[0].text.contains("fehlt"));
    EXPECT_EQ(G.Rahmenliste[1].X, 123);
    EXPECT_EQ(Inhalt(u.Pfad("kal2.qxk")).isEmpty(), false);

    DesignSchreiben("daten/kal2.qxk", 2, 666);
    Laden(2);
    EXPECT_TRUE(StandarddesignWiederherstellen());
    EXPECT_EQ(G.Rahmenliste[1].X, 666);
    EXPECT_EQ(Inhalt(u.Pfad("kal2.qxk")), Inhalt(u.Pfad("daten/kal2.qxk")));
}

// The design dialog finds an element's frame by its type and number, wherever it lies.
TEST_F(Designwahl, DesignelementNachTypUndNummer) {
    // DesignelementRahmen gives the frame index that holds an element of that type and number, and
    // 0 when no frame holds it.
    StandarddesignAnlegen(1, 1);
    EXPECT_EQ(DesignelementRahmen("Schrift", 3), 3);
    EXPECT_EQ(DesignelementRahmen("Linie", 7), 38);
    // Frames 3 and 38 change places.
    std::swap(G.Rahmenliste[3], G.Rahmenliste[38]);
    EXPECT_EQ(DesignelementRahmen("Schrift", 3), 38);
    EXPECT_EQ(DesignelementRahmen("Linie", 7), 3);
    // An element no frame holds, or that does not exist.
    G.Rahmenliste[3].Objekttyp = QStringLiteral("RTF");
    EXPECT_EQ(DesignelementRahmen("Linie", 7), 0);
    EXPECT_FALSE(DesignelementBearbeitbar("Linie", 7));
    EXPECT_EQ(DesignelementRahmen("Linie", 99), 0);
    EXPECT_EQ(DesignelementRahmen("Schrift", 0), 0);

    // The week separator line only where it is repeated.
    for (int typ = 1; typ <= 7; ++typ) {
        G.Zedazorityp = typ;
        EXPECT_EQ(DesignelementBearbeitbar("Linie", 6), typ <= 2 || typ == 7) << typ;
        EXPECT_TRUE(DesignelementBearbeitbar("Linie", 5)) << typ;
    }
}

} // namespace

namespace {

// What the program end wrote comes back at the next start; the user's dates file keeps its name.
TEST_F(Designwahl, LetzteTermineNachDemNeustart) {
    // On a first start no auto.qxd exists, and loading it must stay silent.
    LetzteTermineLaden(); // the first start: nothing there, nothing said
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    KalendertageLeeren();
    G.Termintexte(3, 3) = Wert(QStringLiteral("Urlaub"));
    G.Terminhintergrund(3, 3) = 0x00FFFF;
    G.Monatsbild[3] = QStringLiteral("maerz.jpg");
    G.TextTitel = QStringLiteral("Familie");
    ProgrammBeenden();
    ASSERT_TRUE(QFile::exists(u.Pfad("auto.qxd")));

    // These lines simulate a restart by resetting the start values and folder as SetUp does, then
    // choosing a different dates file name before loading.
    StartwerteSetzen();
    G.Programmname = QStringLiteral("DU Vuzavedo");
    EditionWaehlen();
    G.Programmordner = u.Ordner() + QStringLiteral("/");
    KalendertageLeeren();
    G.Datendatei = G.Programmordner + QStringLiteral("neu.qxd");
    LetzteTermineLaden();
    EXPECT_EQ(G.Termintexte(3, 3).Text(), "Urlaub");
    EXPECT_EQ(G.Terminhintergrund(3, 3), 0x00FFFF);
    EXPECT_EQ(G.Monatsbild[3], "maerz.jpg");
    EXPECT_EQ(G.TextTitel, "Familie");
    // Loading the last appointments must not replace the user's G.Datendatei with the name of the
    // file it read.
    EXPECT_EQ(G.Datendatei, G.Programmordner + "neu.qxd");
}

} // namespace
