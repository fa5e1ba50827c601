#include "model/Datensaetze.h"

#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

// A table of `anzahl` records; record r holds "r/f" in field f when `gefuellt`, current `akt`.
void Tabelle_(int anzahl, int akt, bool gefuellt = true) {
    G.Datentabelle = Tabelle<Wert>(30, anzahl);
    G.Datensatzanzahl = anzahl;
    G.AktuellerDatensatz = akt;
    if (gefuellt)
        for (int r = 1; r <= anzahl; ++r)
            for (int f = 1; f <= 30; ++f)
                G.Datentabelle(f, r) = Wert(QStringLiteral("%1/%2").arg(r).arg(f));
}

TEST(Datensaetze, Blaettern) {
    struct Fall {
        const char* was;
        int anzahl, akt;
        void (*befehl)();
        int erwartetAkt;
    };
    const Fall faelle[] = {
        {"erster", 5, 3, &Datensaetze::Erster, 1},  {"letzter", 5, 2, &Datensaetze::Letzter, 5},
        {"zurück", 5, 3, &Datensaetze::Zurueck, 2}, {"zurück auf 1", 5, 1, &Datensaetze::Zurueck, 1},
        {"vor", 5, 3, &Datensaetze::Vor, 4},        {"vor außerhalb", 5, 9, &Datensaetze::Zurueck, 4},
    };
    for (const Fall& f : faelle) {
        Programmumgebung u;
        Tabelle_(f.anzahl, f.akt);
        f.befehl();
        EXPECT_EQ(G.AktuellerDatensatz, f.erwartetAkt) << f.was;
        EXPECT_EQ(G.Datensatzanzahl, f.anzahl) << f.was;
    }
}

// Past the last record the table grows by one empty record, but only after a record with content
// in its fields 1 to 20.
TEST(Datensaetze, VorMitWachstum) {
    Programmumgebung u;
    Tabelle_(10, 10, false);
    G.Datentabelle(25, 10) = Wert(QStringLiteral("nur Feld 25"));
    Datensaetze::Vor();
    EXPECT_EQ(G.AktuellerDatensatz, 10);
    EXPECT_EQ(G.Datensatzanzahl, 10);
    G.Datentabelle(3, 10) = Wert(QStringLiteral("Text"));
    Datensaetze::Vor();
    EXPECT_EQ(G.AktuellerDatensatz, 11);
    EXPECT_EQ(G.Datensatzanzahl, 11);
    EXPECT_TRUE(G.Datentabelle.Gueltig(30, 11));
    for (int f = 1; f <= 30; ++f)
        EXPECT_TRUE(G.Datentabelle(f, 11).Text().isEmpty()) << f;
    // The new record is empty: the next step does not grow again.
    Datensaetze::Vor();
    EXPECT_EQ(G.Datensatzanzahl, 11);
    EXPECT_EQ(G.AktuellerDatensatz, 11);
}

TEST(Datensaetze, GetippteNummer) {
    const std::pair<const char*, int> faelle[] = {{"0", 1},  {"-2", 1}, {"5", 5}, {"6", 1},  {" 3", 3},
                                                  {"4x", 4}, {"ab", 1}, {"", 1},  {"2.6", 3}};
    for (auto [text, erwartet] : faelle) {
        Programmumgebung u;
        Tabelle_(5, 2);
        Datensaetze::Nummer(QString::fromUtf8(text));
        EXPECT_EQ(G.AktuellerDatensatz, erwartet) << text;
    }
}

TEST(Datensaetze, EinfuegenAufZweiVonFuenf) {
    Programmumgebung u;
    Tabelle_(5, 2);
    Datensaetze::Einfuegen();
    EXPECT_EQ(G.Datensatzanzahl, 6);
    EXPECT_EQ(G.AktuellerDatensatz, 2);
    for (int f = 1; f <= 30; ++f)
        EXPECT_TRUE(G.Datentabelle(f, 2).Text().isEmpty()) << f;
    EXPECT_EQ(G.Datentabelle(1, 1).Text(), "1/1");
    EXPECT_EQ(G.Datentabelle(21, 3).Text(), "2/21"); // the former record 2 with all its fields
    EXPECT_EQ(G.Datentabelle(30, 6).Text(), "5/30");
}

TEST(Datensaetze, Loeschen) {
    {
        SCOPED_TRACE("der letzte von dreien");
        Programmumgebung u;
        Tabelle_(3, 3);
        Datensaetze::Loeschen();
        EXPECT_EQ(G.Datensatzanzahl, 2);
        EXPECT_EQ(G.AktuellerDatensatz, 2);
        EXPECT_EQ(G.Datentabelle(1, 2).Text(), "2/1");
    }
    {
        SCOPED_TRACE("der erste von dreien");
        Programmumgebung u;
        Tabelle_(3, 1);
        Datensaetze::Loeschen();
        EXPECT_EQ(G.Datensatzanzahl, 2);
        EXPECT_EQ(G.AktuellerDatensatz, 1);
        EXPECT_EQ(G.Datentabelle(21, 1).Text(), "2/21");
        EXPECT_EQ(G.Datentabelle(1, 2).Text(), "3/1");
    }
    {
        SCOPED_TRACE("der einzige");
        Programmumgebung u;
        Tabelle_(1, 1);
        Datensaetze::Loeschen();
        EXPECT_EQ(G.Datensatzanzahl, 1);
        for (int f = 1; f <= 20; ++f)
            EXPECT_TRUE(G.Datentabelle(f, 1).Text().isEmpty()) << f;
        EXPECT_EQ(G.Datentabelle(21, 1).Text(), "1/21"); // the picture path stays
    }
}

TEST(Datensaetze, OhneDatensaetzeGibtEsEinenLeeren) {
    Programmumgebung u;
    G.Datentabelle = Tabelle<Wert>(20, 0);
    G.Datensatzanzahl = 0;
    G.AktuellerDatensatz = 0;
    Datensaetze::MindestensEiner();
    EXPECT_EQ(G.Datensatzanzahl, 1);
    EXPECT_EQ(G.AktuellerDatensatz, 1);
    EXPECT_TRUE(G.Datentabelle.Gueltig(30, 1));
    // Typing into a data field then lands in the record.
    G.Schriftliste.resize(31);
    G.Rahmenliste.resize(31);
    Text1Setzen(22, QStringLiteral("Neu"));
    EXPECT_EQ(G.Datentabelle(2, 1).Text(), "Neu");
}

TEST(Datensaetze, Suchen) {
    struct Fall {
        const char* was;
        const char* suche;
        int akt;
        int erwartet; // 0: not found, the current record stays
    };
    // Records: 1 "Müller", 2 "M", 3 "Straße", 4 "ü", 5 "Schmidt".
    const Fall faelle[] = {
        {"Müller findet müller", "Müller", 5, 1}, {"klein geschrieben", "müLLER", 5, 1},
        {"Teil eines Feldes", "Mül", 5, 1},       {"nach dem aktuellen weiter", "M", 1, 2},
        {"rundherum", "Schmidt", 5, 0}, // only the current record holds it
        {"ß bleibt ß", "STRASSE", 1, 0},          {"ß gefunden", "straße", 1, 3},
        {"kein Treffer", "Meier", 2, 0},          {"leer", "", 2, 0},
        {"aktueller außerhalb", "Schmidt", 0, 5},
    };
    for (const Fall& f : faelle) {
        Programmumgebung u;
        Tabelle_(5, f.akt, false);
        const char* namen[] = {"Müller", "M", "Straße", "ü", "Schmidt"};
        for (int r = 1; r <= 5; ++r)
            G.Datentabelle(r == 3 ? 4 : 2, r) = Wert(QString::fromUtf8(namen[r - 1]));
        const bool gefunden = Datensaetze::Suchen(QString::fromUtf8(f.suche));
        EXPECT_EQ(gefunden, f.erwartet != 0) << f.was;
        EXPECT_EQ(G.AktuellerDatensatz, f.erwartet != 0 ? f.erwartet : f.akt) << f.was;
    }
    // A search with one record ends at once.
    Programmumgebung u;
    Tabelle_(1, 1);
    EXPECT_FALSE(Datensaetze::Suchen(QStringLiteral("1/1")));
    EXPECT_EQ(Datensaetze::Grossbuchstaben(QString::fromUtf8("straße")), QString::fromUtf8("STRAßE"));
}

} // namespace

namespace {

// A text emptied in its box hides its own frame, never a data field's frame, and never a frame
// that is current without being that text's frame.
TEST(Datenfelder, LeererTextVerbirgtNurSeinenRahmen) {
    struct Fall {
        const char* was;
        int rahmen, schrift;
        const char* typ;
        int objektnummer;
        bool verborgen;
    };
    const Fall faelle[] = {
        {"fester Text 5", 5, 5, "Schrift", 5, true},
        {"Datenfeld 25", 25, 25, "Schrift", 25, false},
        {"ein Bild ist aktuell", 32, 5, "Bild", 1, false},
        {"ein anderer Text ist aktuell", 6, 5, "Schrift", 6, false},
    };
    for (const Fall& f : faelle) {
        Programmumgebung u;
        StartwerteSetzen();
        if (f.rahmen > 31) RahmenNeu(f.rahmen, QString::fromLatin1(f.typ), f.objektnummer);
        ClassRahmen& r = G.Rahmenliste[size_t(f.rahmen)];
        r.Objekttyp = QString::fromLatin1(f.typ);
        r.Objektnummer = Wert(f.objektnummer);
        r.Sichtbar = -1;
        G.AktRahmen = f.rahmen;
        G.AktSchrift = f.schrift;
        Text1Setzen(f.schrift, QStringLiteral("x"));
        Text1Setzen(f.schrift, QString());
        EXPECT_EQ(r.Sichtbar == 0, f.verborgen) << f.was;
    }
}

} // namespace
