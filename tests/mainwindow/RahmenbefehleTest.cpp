/*
 * Tests the frame commands against the global state `G`: deleting template and inserted frames,
 * inserting with reuse of released list slots, giving up a waiting insertion, the four paint-order
 * commands and anchoring. Each case builds its own `Programmumgebung`, whose `fragebox` records
 * every question asked and answers from the scripted `antworten` queue. `SeiteZeichnenZaehler` is
 * read before and after a command to tell whether the page was redrawn. `Starten` and
 * `FuenfRahmen` build the start states, and `zWerte` and `Dicht` read back the paint order.
 */
#include "mainwindow/Rahmenbefehle.h"

#include "FensterTestHilfe.h"
#include "files/modDaten.h"
#include "render/ModDTP.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <set>

namespace {

// The start state of an edition with `extra` inserted frames on top of the template: each a
// finished insertion (visible, Bearbeitungsmodus back to 0).
void Starten(const char* edition, const std::vector<Elementart>& extra = {}) {
    // Each extra frame is made visible (-1) and `Bearbeitungsmodus` is reset to 0; without the
    // reset the next `RahmenEinfuegen` would give up the previous frame as a waiting insertion.
    EditionStarten(QString::fromLatin1(edition));
    for (Elementart art : extra) {
        RahmenEinfuegen(art);
        G.Rahmenliste[size_t(G.AktRahmen)].Sichtbar = -1;
        G.Bearbeitungsmodus = 0;
    }
}

// Reads the z of frames 1 to `AnzahlRahmen` in list order; index 0 of the frame list is never
// used.
std::vector<int> zWerte() {
    std::vector<int> z;
    for (int i = 1; i <= int(G.AnzahlRahmen); ++i)
        z.push_back(G.Rahmenliste[size_t(i)].z);
    return z;
}

// True when the z values are exactly 1 to n: no duplicates (set size equals count), lowest 1 and
// highest n. For example, {2,1,3} passes, while {1,1,3} fails on size and {1,2,4} fails on the
// highest value. No frames counts as dense.
bool Dicht() {
    std::vector<int> z = zWerte();
    std::set<int> s(z.begin(), z.end());
    return s.size() == z.size() && (z.empty() || (*s.begin() == 1 && *s.rbegin() == int(z.size())));
}

// Deleting a template frame never removes it: every row expects `AnzahlRahmen` unchanged. What it
// does instead (empty the text, empty the bound picture path, show a notice, or nothing) depends
// on edition and frame.
TEST(RahmenLoeschen, VorlagenrahmenJeEditionUndArt) {
    struct Fall {
        const char* was;
        const char* edition;
        int rahmen;          // the current frame
        bool gebunden;       // frame made data-bound first
        bool still;          // the silent call
        const char* hinweis; // the notice, or nullptr
        bool textLeer;       // the template text is emptied
        bool bildpfadLeer;   // the picture path of the current record is emptied
        bool gezeichnet;
    };
    // The rows show the edition deciding the effect: frame 3 is emptied and redrawn in "DU
    // Vodududez" but left alone in "DU Vuzavedo", and the silent call on a template frame does
    // nothing at all.
    const Fall faelle[] = {
        {"Text im Briefkopf", "DU Vodududez", 3, false, false, nullptr, true, false, true},
        {"Text auf der Karte", "DE Vodezazedozi", 22, false, false, nullptr, true, false, true},
        {"RTF-Rahmen", "DU Vodududez", 31, false, false, "Sie können nur eingefügte Rahmen löschen", false,
         false, false},
        {"Text im Kalender", "DU Vuzavedo", 3, false, false, nullptr, false, false, false},
        {"still auf Vorlage", "DU Vodududez", 3, false, true, nullptr, false, false, false},
        {"gebundenes Bild", "DE Vodezazedozi", 32, true, false, nullptr, false, true, true},
        {"gebundenes Bild im Kalender", "DU Vuzavedo", 32, true, false, nullptr, false, false, false},
    };
    for (const Fall& f : faelle) {
        Programmumgebung u;
        // The template has 31 frames, so the inserted picture becomes frame 32; row 21 of
        // `Datentabelle` holds the picture path of the current record.
        Starten(f.edition, {Elementart::Bild});
        G.Datentabelle(21, 1) = Wert(QStringLiteral("bild.jpg"));
        G.Schriftliste[3].Textstring = QStringLiteral("Titel");
        G.Schriftliste[22].Textstring = QStringLiteral("Name");
        // Both `Textstring` and `Text1` are filled so that the test can see each of them emptied.
        Text1Setzen(3, QStringLiteral("Titel"));
        Text1Setzen(22, QStringLiteral("Name"));
        // Only frame 32 is made data-bound; the rows with frame 32 and `gebunden` false do not
        // occur.
        if (f.gebunden) G.Rahmenliste[32].bilddaten = 1;
        G.AktRahmen = f.rahmen;
        const double anzahl = G.AnzahlRahmen;
        const long zuvor = SeiteZeichnenZaehler();
        RahmenLoeschen(f.still);
        EXPECT_EQ(G.AnzahlRahmen, anzahl) << f.was;
        // ASSERT so that `fragen[0]` is read only when a notice was expected.
        ASSERT_EQ(u.fragebox.fragen.size(), f.hinweis ? 1u : 0u) << f.was;
        if (f.hinweis) {
            EXPECT_EQ(u.fragebox.fragen[0].titel, QStringLiteral("Hinweis"));
            EXPECT_EQ(u.fragebox.fragen[0].text, QString::fromUtf8(f.hinweis));
            EXPECT_EQ(u.fragebox.fragen[0].art, QStringLiteral("ok"));
        }
        // Rows on frames other than 22 check frame 3, so the picture and RTF rows also prove that
        // the text of frame 3 stays untouched.
        const int text = f.rahmen == 22 ? 22 : 3;
        EXPECT_EQ(G.Schriftliste[size_t(text)].Textstring.isEmpty(), f.textLeer) << f.was;
        EXPECT_EQ(G.Text1[size_t(text)].isEmpty(), f.textLeer) << f.was;
        EXPECT_EQ(G.Datentabelle(21, 1).Text().isEmpty(), f.bildpfadLeer) << f.was;
        EXPECT_EQ(SeiteZeichnenZaehler() > zuvor, f.gezeichnet) << f.was;
    }
}

// Answer 1 is yes and 2 is no. Only yes removes inserted line frame 32, bringing the counts back
// to 31 frames and 0 lines, and redraws the page.
TEST(RahmenLoeschen, FragtUndLoeschtNurBeiJa) {
    for (int antwort : {1, 2}) {
        Programmumgebung u;
        Starten("DU Vodududez", {Elementart::Linie});
        u.fragebox.antworten = {antwort};
        G.AktRahmen = 32;
        const long zuvor = SeiteZeichnenZaehler();
        RahmenLoeschen();
        ASSERT_EQ(u.fragebox.fragen.size(), 1u);
        EXPECT_EQ(u.fragebox.fragen[0].titel, QStringLiteral("Rahmen"));
        EXPECT_EQ(u.fragebox.fragen[0].text,
                  QString::fromUtf8("Soll dieser Rahmen wirklich gelöscht werden?"));
        EXPECT_EQ(u.fragebox.fragen[0].art, QStringLiteral("ja"));
        EXPECT_EQ(G.AnzahlRahmen, antwort == 1 ? 31 : 32);
        EXPECT_EQ(G.AnzahlLinie, antwort == 1 ? 0 : 1);
        EXPECT_EQ(SeiteZeichnenZaehler() > zuvor, antwort == 1);
    }
}

TEST(RahmenLoeschen, HaeltListenNummernUndZDicht) {
    Programmumgebung u;
    // Frames 32 to 36: line 1, image 1, line 2, line 3, text 31.
    Starten("DU Vodududez",
            {Elementart::Linie, Elementart::Bild, Elementart::Linie, Elementart::Linie, Elementart::Schrift});
    G.Linienliste[2].Staerke = 7;
    G.Linienliste[3].Staerke = 9;
    // A document load leaves element numbers as text; they are compared as numbers.
    G.Rahmenliste[35].Objektnummer = Wert(QStringLiteral("3"));
    G.Rahmenliste[36].Proportional = -1; // a moved frame keeps its fields
    // Paint order: frame 34 lies at the back.
    G.AktRahmen = 34;
    // Sending frame 34 to the back gives it z 1 and raises the z of the others, so z no longer
    // matches the index and deletion must renumber z to keep it dense.
    RahmenGanzNachHinten();
    ASSERT_TRUE(Dicht());
    // The slot count is taken after all insertions so that the delete is seen not to shrink the
    // line list.
    const size_t linienslots = G.Linienliste.size();

    u.fragebox.antworten = {1};
    G.AktRahmen = 34; // line 2
    RahmenLoeschen();
    EXPECT_EQ(G.AnzahlRahmen, 35);
    EXPECT_EQ(G.AnzahlLinie, 2);
    EXPECT_EQ(G.Linienliste.size(), linienslots); // the list keeps its length
    EXPECT_EQ(G.Linienliste[2].Staerke, 9);       // line 3 moved down
    EXPECT_EQ(G.Linienliste[3], ClassLinie{});    // the last slot released
    EXPECT_EQ(G.Rahmenliste[34].Objekttyp, QStringLiteral("Linie"));
    EXPECT_EQ(G.Rahmenliste[34].Objektnummer.Zahl(), 2); // was frame 35, line 3
    EXPECT_EQ(G.Rahmenliste[32].Objektnummer.Zahl(), 1);
    EXPECT_EQ(G.Rahmenliste[33].Objektnummer.Zahl(), 1); // the image keeps its number
    EXPECT_EQ(G.Rahmenliste[35].Objekttyp, QStringLiteral("Schrift"));
    EXPECT_EQ(G.Rahmenliste[35].Proportional, -1);
    // The last frame slot is reset to a default frame rather than removed, so index 36 stays
    // valid.
    EXPECT_EQ(G.Rahmenliste[36], ClassRahmen{});
    // Frame 34 held z 1; after it is gone the remaining z values must again be 1 to 35.
    EXPECT_TRUE(Dicht());
    // The visible frame with the lowest index is current; the text index goes back to 1.
    EXPECT_EQ(G.AktRahmen, 1);
}

// The image element itself is data-bound. Deleting its frame drops the frame count to 32 but keeps
// both images, so the frame moved down from 33 still refers to image 2 and the image list is not
// compacted.
TEST(RahmenLoeschen, GebundenesBildelementBleibtInDerListe) {
    Programmumgebung u;
    Starten("DE Vodezazedozi", {Elementart::Bild, Elementart::Bild});
    G.Bildliste[1].bilddaten = 1;
    u.fragebox.antworten = {1};
    G.AktRahmen = 32; // its frame is not data-bound, the element is
    RahmenLoeschen();
    EXPECT_EQ(G.AnzahlRahmen, 32);
    EXPECT_EQ(G.AnzahlBild, 2);
    EXPECT_EQ(G.Rahmenliste[32].Objektnummer.Zahl(), 2);
}

// Expected current frame after deleting inserted frame 32: 1 while template frames are visible,
// and for "QX Etikett" with all of them hidden, 21. The current text is 21 for the label edition
// and 1 otherwise.
TEST(RahmenLoeschen, NeuerAktuellerRahmenLiegtInDerListe) {
    struct Fall {
        const char* edition;
        bool sichtbare; // template frames stay visible
        double erwartet;
    };
    const Fall faelle[] = {
        {"DU Vodududez", true, 1},
        {"QX Etikett", true, 1},
        {"QX Etikett", false, 21},
        {"DU Vodududez", false, 1},
    };
    for (const Fall& f : faelle) {
        Programmumgebung u;
        Starten(f.edition, {Elementart::Schrift});
        if (!f.sichtbare)
            for (int i = 1; i <= 32; ++i)
                G.Rahmenliste[size_t(i)].Sichtbar = 0;
        u.fragebox.antworten = {1};
        G.AktRahmen = 32;
        RahmenLoeschen();
        EXPECT_EQ(G.AktRahmen, f.erwartet) << f.edition << f.sichtbare;
        const bool karten = QString::fromLatin1(f.edition) == QLatin1String("QX Etikett");
        EXPECT_EQ(G.AktSchrift, karten ? 21 : 1);
    }
    // A page with fewer frames than the label default: the default is clamped to the list.
    Programmumgebung u;
    // Hiding frames 1 to 31 and deleting from 31 down to 13 takes 19 deletions and leaves 12
    // frames; the expected 21 is beyond the list, so the result is 12.
    Starten("QX Etikett");
    G.Vorlagenrahmen = 0;
    for (int i = 1; i <= 31; ++i)
        G.Rahmenliste[size_t(i)].Sichtbar = 0;
    // 31 yes answers, more than the 19 questions asked.
    u.fragebox.antworten = std::deque<int>(31, 1);
    for (int n = 31; n > 12; --n) {
        G.AktRahmen = n;
        RahmenLoeschen();
    }
    EXPECT_EQ(G.AnzahlRahmen, 12);
    EXPECT_EQ(G.AktRahmen, 12);
}

// In the 31-frame template each kind becomes frame 32 with z 32, X = 32 * 50 + 50 = 1650 and width
// 500. It stays invisible (0) with `Bearbeitungsmodus` 1 until the insertion is finished. Only the
// picture starts with `Proportional` -1.
TEST(RahmenEinfuegen, JeArtMitSlotWiederverwendung) {
    struct Fall {
        Elementart art;
        const char* typ;
        int16_t proportional;
    };
    const Fall faelle[] = {
        {Elementart::Schrift, "Schrift", 0},
        {Elementart::Bild, "Bild", -1},
        {Elementart::Linie, "Linie", 0},
    };
    for (const Fall& f : faelle) {
        Programmumgebung u;
        Starten("DU Vodududez");
        // Recorded so the test can show that the first picture fills the existing slot 1 instead
        // of growing the image list.
        const size_t bildslots = G.Bildliste.size();
        int n = RahmenEinfuegen(f.art);
        EXPECT_EQ(n, 32);
        EXPECT_EQ(G.AnzahlRahmen, 32);
        EXPECT_EQ(G.AktRahmen, 32);
        EXPECT_EQ(G.Bearbeitungsmodus, 1);
        const ClassRahmen& r = G.Rahmenliste[32];
        EXPECT_EQ(r.Objekttyp, QString::fromLatin1(f.typ));
        EXPECT_EQ(r.Sichtbar, 0);
        EXPECT_EQ(r.Proportional, f.proportional);
        EXPECT_EQ(r.z, 32);
        EXPECT_EQ(r.X, 32 * 50 + 50);
        EXPECT_EQ(r.Breite, 500);
        const int k = int(r.Objektnummer.Zahl());
        if (f.art == Elementart::Schrift) {
            // The template holds 30 texts, so the new text is number 31 and becomes current.
            EXPECT_EQ(k, 31);
            EXPECT_EQ(G.AktSchrift, 31);
            EXPECT_EQ(G.Schriftliste[31].fontname, QStringLiteral("Arial"));
        } else if (f.art == Elementart::Bild) {
            // The image list starts with an empty slot 1: the first picture fills it.
            EXPECT_EQ(k, 1);
            EXPECT_EQ(G.Bildliste.size(), bildslots);
        } else {
            EXPECT_EQ(k, 1);
            EXPECT_EQ(G.Linienliste[1].Form, 1);
        }
    }
    // Deleting the last element leaves its slot; the next insertion uses it again.
    Programmumgebung u;
    Starten("DU Vodududez", {Elementart::Linie, Elementart::Linie});
    const size_t linien = G.Linienliste.size();
    const size_t rahmen = G.Rahmenliste.size();
    G.AktRahmen = 33;
    RahmenLoeschen(true);
    EXPECT_EQ(G.AnzahlLinie, 1);
    RahmenEinfuegen(Elementart::Linie);
    EXPECT_EQ(G.AnzahlLinie, 2);
    EXPECT_EQ(G.Linienliste.size(), linien);
    EXPECT_EQ(G.Rahmenliste.size(), rahmen);
    EXPECT_EQ(G.Rahmenliste[33].Objektnummer.Zahl(), 2);
}

TEST(RahmenEinfuegen, AbbruchEntferntDenWartendenRahmenStill) {
    Programmumgebung u;
    Starten("DU Vodududez");
    // This insertion leaves `Bearbeitungsmodus` at 1, so the next one gives it up without a
    // question and the text count falls back to 30.
    RahmenEinfuegen(Elementart::Schrift);
    // A second insertion gives up the first: only one new frame remains.
    RahmenEinfuegen(Elementart::Linie);
    EXPECT_EQ(G.AnzahlRahmen, 32);
    EXPECT_EQ(G.AnzahlSchrift, 30);
    EXPECT_EQ(G.Rahmenliste[32].Objekttyp, QStringLiteral("Linie"));
    EXPECT_EQ(G.Bearbeitungsmodus, 1);
    EXPECT_TRUE(u.fragebox.fragen.empty());
    // Deleting the waiting frame ends the insertion.
    u.fragebox.antworten = {1};
    // `AktRahmen` is still 32, the waiting line frame set by `RahmenEinfuegen`.
    RahmenLoeschen();
    EXPECT_EQ(G.AnzahlRahmen, 31);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    // Giving up an insertion never touches a template frame.
    G.Schriftliste[31].Textstring = QStringLiteral("bleibt");
    G.Bearbeitungsmodus = 1;
    G.AktRahmen = 3;
    EXPECT_TRUE(EinfuegenAbbrechen());
    EXPECT_EQ(G.AnzahlRahmen, 31);
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_EQ(G.Schriftliste[31].Textstring, QStringLiteral("bleibt"));
    EXPECT_FALSE(EinfuegenAbbrechen());
}

TEST(RahmenEinfuegen, EinNeuesDokumentBeendetDasEinfuegen) {
    Programmumgebung u;
    Starten("DU Vodududez");
    G.AktuelleDatei = u.Pfad("brief.qxb");
    // The document is saved before the insertion begins, so loading it back restores 31 frames and
    // no picture.
    ASSERT_TRUE(DateiSpeichern());
    RahmenEinfuegen(Elementart::Bild);
    ASSERT_EQ(G.Bearbeitungsmodus, 1);
    G.LadeDatei.clear();
    ASSERT_TRUE(DateiLaden());
    // Loading the document ends the waiting insertion.
    EXPECT_EQ(G.Bearbeitungsmodus, 0);
    EXPECT_EQ(G.AnzahlRahmen, 31);
    EXPECT_EQ(G.AnzahlBild, 0);
}

// Five frames with z 1 to 5 (frame i has z i).
void FuenfRahmen(int aktuell) {
    ZustandZuruecksetzen();
    // Six entries, because index 0 is unused and frames are 1 to 5.
    G.Rahmenliste.resize(6);
    for (int i = 1; i <= 5; ++i)
        G.Rahmenliste[size_t(i)].z = int16_t(i);
    G.AnzahlRahmen = 5;
    G.AktRahmen = aktuell;
}

TEST(Zeichenreihenfolge, FuenfRahmenBeispiel) {
    Programmumgebung u;
    FuenfRahmen(2);
    // Frame 2 to the front: its z 2 becomes 5 and z 3 to 5 drop by one, giving {1,5,2,3,4}. Then
    // to the back: its z 5 becomes 1 and the rest rise by one, giving {2,1,3,4,5}.
    RahmenGanzNachVorne();
    EXPECT_EQ(zWerte(), (std::vector<int>{1, 5, 2, 3, 4}));
    RahmenGanzNachHinten();
    EXPECT_EQ(zWerte(), (std::vector<int>{2, 1, 3, 4, 5}));

    struct Fall {
        const char* was;
        int aktuell;
        void (*befehl)();
        std::vector<int> z;
        bool gezeichnet;
    };
    // The "ganz" commands redraw even when the frame is already at the edge, while the "eins"
    // commands redraw only when something moves. "eins vor" from z 2 swaps with the frame at z 3,
    // giving {1,3,2,4,5}.
    const Fall faelle[] = {
        {"vorne, schon oben", 5, RahmenGanzNachVorne, {1, 2, 3, 4, 5}, true},
        {"hinten, schon unten", 1, RahmenGanzNachHinten, {1, 2, 3, 4, 5}, true},
        {"eins vor, schon oben", 5, RahmenEinsNachVorne, {1, 2, 3, 4, 5}, false},
        {"eins zurueck, schon unten", 1, RahmenEinsNachHinten, {1, 2, 3, 4, 5}, false},
        {"eins vor", 2, RahmenEinsNachVorne, {1, 3, 2, 4, 5}, true},
        {"eins zurueck", 4, RahmenEinsNachHinten, {1, 2, 4, 3, 5}, true},
    };
    for (const Fall& f : faelle) {
        FuenfRahmen(f.aktuell);
        const long zuvor = SeiteZeichnenZaehler();
        f.befehl();
        EXPECT_EQ(zWerte(), f.z) << f.was;
        EXPECT_EQ(SeiteZeichnenZaehler() > zuvor, f.gezeichnet) << f.was;
    }
    // A single frame stays at 1.
    ZustandZuruecksetzen();
    G.Rahmenliste.resize(2);
    G.Rahmenliste[1].z = 1;
    G.AnzahlRahmen = 1;
    G.AktRahmen = 1;
    // With one frame all four commands must leave z at 1.
    for (auto befehl : {RahmenGanzNachVorne, RahmenGanzNachHinten, RahmenEinsNachVorne, RahmenEinsNachHinten})
        befehl();
    EXPECT_EQ(zWerte(), (std::vector<int>{1}));
}

TEST(Zeichenreihenfolge, ZufallsfolgenBleibenEinePermutation) {
    Programmumgebung u;
    // The fixed seed makes the random sequence repeatable: 20 rounds of 1 to 9 frames with
    // shuffled z, each checked for density after every one of 50 random commands.
    std::mt19937 zufall(12);
    void (*befehle[])() = {RahmenGanzNachVorne, RahmenGanzNachHinten, RahmenEinsNachVorne,
                           RahmenEinsNachHinten};
    for (int runde = 0; runde < 20; ++runde) {
        const int n = 1 + int(zufall() % 9);
        ZustandZuruecksetzen();
        G.Rahmenliste.resize(size_t(n) + 1);
        std::vector<int> z(static_cast<size_t>(n));
        std::iota(z.begin(), z.end(), 1);
        std::shuffle(z.begin(), z.end(), zufall);
        for (int i = 1; i <= n; ++i)
            G.Rahmenliste[size_t(i)].z = int16_t(z[size_t(i - 1)]);
        G.AnzahlRahmen = n;
        for (int schritt = 0; schritt < 50; ++schritt) {
            G.AktRahmen = 1 + int(zufall() % unsigned(n));
            befehle[zufall() % 4]();
            ASSERT_TRUE(Dicht()) << runde << " " << schritt;
        }
    }
}

TEST(Verankerung, UmschaltenUndAlle) {
    Programmumgebung u;
    Starten("DU Vuzavedo");
    G.AktRahmen = 2;
    // The toggle returns whether the frame is anchored afterwards: 0 becomes -1 (true) and -1
    // becomes 0 (false).
    EXPECT_TRUE(VerankerungUmschalten());
    EXPECT_EQ(G.Rahmenliste[2].Verankert, -1);
    EXPECT_FALSE(VerankerungUmschalten());
    EXPECT_EQ(G.Rahmenliste[2].Verankert, 0);
    // Any other value counts as free.
    G.Rahmenliste[2].Verankert = 1;
    EXPECT_TRUE(VerankerungUmschalten());
    const long zuvor = SeiteZeichnenZaehler();
    // `AlleVerankern` sets every frame in one step without a page redraw.
    AlleVerankern(true);
    for (int i = 1; i <= int(G.AnzahlRahmen); ++i)
        EXPECT_EQ(G.Rahmenliste[size_t(i)].Verankert, -1);
    AlleVerankern(false);
    for (int i = 1; i <= int(G.AnzahlRahmen); ++i)
        EXPECT_EQ(G.Rahmenliste[size_t(i)].Verankert, 0);
    EXPECT_EQ(SeiteZeichnenZaehler(), zuvor); // the handles only
}

TEST(Verankerung, SchalterKippenBitweise) {
    float s = 0;
    // The value's bits are inverted: ~0 = -1, ~-1 = 0 and ~1 = -2 in two's complement, and the new
    // value is returned.
    EXPECT_EQ(SchalterUmschalten(s), -1);
    EXPECT_EQ(SchalterUmschalten(s), 0);
    s = 1; // any other value: its bits inverted
    EXPECT_EQ(SchalterUmschalten(s), -2);
}

} // namespace
