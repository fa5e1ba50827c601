// Writes the factory files of the program folder through the program's own writers:
// the templates neu.lay, the five layouts of the card, label and letterhead editions, the 19 sample
// designs of the list "Vorlage" (business cards and letters), the sample address table daten.dat,
// the label sheet presets etikett.ini and the calendar's dates file auto.qxd with the holidays of
// its year.
// Usage: werksdaten [folder]   (default "data"; the files go below folder/editionen/<edition>/)

#include "calendar/Feiertage.h"
#include "calendar/modZedazori.h"
#include "files/Einstellungen.h"
#include "files/modDaten.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

QString ziel; // folder/editionen/<edition>/
bool fehlerfrei = true;

void pruefen(bool ok, const QString& was) {
    if (ok) return;
    std::fprintf(stderr, "werksdaten: %s nicht geschrieben\n", qPrintable(was));
    fehlerfrei = false;
}

void starten(const char* programmname, const char* ordner, const QString& basis) {
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Programmname = QString::fromLatin1(programmname);
    EditionWaehlen();
    // Line 4 of a document names its calendar type, and the reader takes a type of 1 or more into
    // the settings: the files of the other editions carry 0, so that loading them changes nothing.
    G.Zedazorityp = 0;
    ziel = basis + QStringLiteral("/editionen/") + QString::fromLatin1(ordner) + u'/';
    QDir().mkpath(ziel);
    G.Programmordner = ziel;
}

// A text frame with its text element; lengths in tenths of a millimetre, size in points.
struct Feld {
    int nr;
    double x, y, breite, hoehe;
    double groesse = 9;
    int ausrichtung = 0; // 0 left, 1 centre, 2 right
    bool sichtbar = true;
    QString text = QString();
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
};

void setzen(const Feld& f) {
    ClassRahmen& r = G.Rahmenliste[size_t(f.nr)];
    r.X = f.x;
    r.Y = f.y;
    r.Breite = f.breite;
    r.Hoehe = f.hoehe;
    r.z = int16_t(f.nr);
    r.Sichtbar = f.sichtbar ? -1 : 0;
    r.Objekttyp = QStringLiteral("Schrift");
    r.Objektnummer = Wert(f.nr);
    ClassSchrift& s = G.Schriftliste[size_t(f.nr)];
    s.FontSize = Wert(f.groesse);
    s.AusrichtungH = int16_t(f.ausrichtung);
    s.Textstring = f.text;
    s.Bold = f.fett ? -1 : 0;
    s.Italic = f.kursiv ? -1 : 0;
    s.Underline = f.unterstrichen ? -1 : 0;
    s.X = f.x;
    s.Top = f.y;
    s.widht = f.breite;
    s.Height = f.hoehe;
    s.z = int16_t(f.nr);
}

// Every template frame hidden and empty on the card, the RTF frame 31 hidden.
void leeren(double breite) {
    for (int i = 1; i <= 30; ++i)
        setzen({i, 50, 40, breite - 100, 40, 9, 0, false});
    G.Rahmenliste[31].X = 50;
    G.Rahmenliste[31].Y = 40;
    G.Rahmenliste[31].Sichtbar = 0;
}

// A data field 21 to 30 and its fixed text 1 to 10 at the same place: the user fills one of the
// two, the fixed text for the same words on every card, the data field from the address table.
// The fixed text stays hidden until the user types into it (the panel shows it then), so that an
// empty one never lies over its data field on the canvas or takes its clicks.
void paar(const Feld& daten, bool festSichtbar = false) {
    setzen(daten);
    Feld fest = daten;
    fest.nr = daten.nr - 20;
    fest.sichtbar = festSichtbar && daten.sichtbar;
    fest.text.clear();
    setzen(fest);
}

// Data field `feld` and its fixed text moved to column x of width `breite`.
void verschieben(int feld, double x, double breite) {
    for (int i : {feld, feld - 20}) {
        G.Rahmenliste[size_t(i)].X = x;
        G.Rahmenliste[size_t(i)].Breite = breite;
        G.Schriftliste[size_t(i)].X = x;
        G.Schriftliste[size_t(i)].widht = breite;
    }
}

// Fixed texts `von` to `bis` moved to x, where the width the program gives them fits.
void festVerschieben(int von, int bis, double x) {
    for (int i = von; i <= bis; ++i) {
        G.Rahmenliste[size_t(i)].X = x;
        G.Schriftliste[size_t(i)].X = x;
    }
}

void speichern(const QString& name, bool vorlage = false) {
    G.AktuelleDatei = ziel + name;
    pruefen(DateiSpeichern(), name);
    if (!vorlage) return;
    // Line 5 "Vorlage" marks the template, so that loading it keeps the address table.
    Textleser l;
    QStringList zeilen;
    pruefen(l.Oeffnen(G.AktuelleDatei), name);
    while (!l.AtEndOfStream())
        zeilen << l.ReadLine();
    zeilen[4] = QStringLiteral("Vorlage");
    Textschreiber s;
    pruefen(s.Erstellen(G.AktuelleDatei), name);
    for (const QString& z : zeilen)
        s.WriteLine(z);
    pruefen(s.Close(), name);
}

// Sample addresses: firm, name, street, town, phone, mobile, e-mail, web, position, category.
// The phone numbers lie in the ranges the Bundesnetzagentur keeps free for fiction.
const char* const Adressen[][10] = {
    {"Muster GmbH", "Erika Mustermann", "Heidestraße 17", "51147 Köln", "Tel.: 0221 4710 123", "",
     "erika.mustermann@example.com", "www.example.com", "Geschäftsführerin", "Kunde"},
    {"Bäckerei Sonnenschein", "Anna Becker", "Lindenstraße 12", "10969 Berlin", "Tel.: 030 23125 456", "",
     "anna.becker@example.com", "", "Inhaberin", "Lieferant"},
    {"Schreinerei Holzwurm", "Jonas Wagner", "Am Mühlbach 3", "80331 München", "Tel.: 089 99998 210", "",
     "j.wagner@example.org", "", "Schreinermeister", "Kunde"},
    {"", "Dr. Sabine Krüger", "Elbchaussee 88", "22763 Hamburg", "Tel.: 040 66969 777", "",
     "sabine.krueger@example.net", "", "", "Privat"},
    {"Weinhandel Rheingold", "Paul Schäfer", "Zeil 45", "60313 Frankfurt am Main", "Tel.: 069 90009 333", "",
     "info@example.com", "www.example.com", "Vertrieb", "Lieferant"},
};

// `felder`: how many of the ten fields a record gets (an address label uses only the first four:
// every data field with a text is drawn, and on a label all of them would share one spot).
void adressenEintragen(int felder = 10) {
    const int n = int(sizeof Adressen / sizeof Adressen[0]);
    G.Datensatzanzahl = n;
    G.Datentabelle = Tabelle<Wert>(30, n);
    for (int r = 1; r <= n; ++r)
        for (int f = 1; f <= felder; ++f)
            G.Datentabelle(f, r) = Wert(QString::fromUtf8(Adressen[r - 1][f - 1]));
}

// The letterhead's texts as the template arranges them: the sender block on the right (texts 1 to
// 8), the sender line over the address field (9), the bank lines (11 to 20) and the footer (10)
// at the foot; the RTF frame holds the letter.
void briefkopfTexte() {
    leeren(2100);
    const QString absender = QString::fromUtf8("Muster GmbH · Heidestraße 17 · 51147 Köln");
    // Letterhead after DIN 5008, form B: address field from 45 mm, information block on the right.
    setzen({1, 1250, 180, 650, 110, 20, 2, true, QStringLiteral("Muster GmbH"), true});
    setzen({2, 1250, 300, 650, 55, 10, 2, true, QStringLiteral("Erika Mustermann")});
    setzen({3, 1250, 355, 650, 50, 10, 2, true, QString::fromUtf8("Heidestraße 17")});
    setzen({4, 1250, 405, 650, 50, 10, 2, true, QString::fromUtf8("51147 Köln")});
    setzen({5, 1250, 520, 650, 45, 9, 0, true, QStringLiteral("Telefon 0221 4710 123")});
    setzen({6, 1250, 565, 650, 45, 9, 0, true});
    setzen({7, 1250, 610, 650, 45, 9, 0, true, QStringLiteral("info@example.com")});
    setzen({8, 1250, 655, 650, 45, 9, 0, true, QStringLiteral("Telefax 0221 4710 124")});
    setzen({9, 250, 460, 850, 40, 7, 0, true, absender, false, false, true});
    // The bank lines (hidden until typed) over the footer, each with its own line. The footer has
    // room for two lines, set from its foot up: a long one (firm, seat, register, managing
    // directors, bank) breaks onto the second line before it is made smaller.
    for (int i = 11; i <= 20; ++i)
        setzen({i, 250, 2530 + (i - 11) * 27.0, 1650, 27, 6, 1, false});
    setzen(
        {10, 250, 2800, 1650, 70, 8, 1, true,
         QString::fromUtf8("Muster GmbH · Geschäftsführerin Erika Mustermann · Amtsgericht Köln HRB 00000 · "
                           "IBAN DE00 0000 0000 0000 0000 00")});
    G.Schriftliste[10].AusrichtungV = 2;
    ClassRahmen& rtf = G.Rahmenliste[31];
    rtf.X = 250;
    rtf.Y = 1000;
    rtf.Breite = 1650;
    rtf.Hoehe = 1650;
}

void layoutdateiSpeichern(int n);

// The bank lines 11 to 20 (hidden until typed) in small lines at the foot, and the footer (10)
// under them, its foot 10 mm above the paper's edge: where every printer prints, and clear of the
// sample letters' ornaments along the foot (from 9 mm up). The footer's place has room for four
// lines, set from its foot up: where the program gives it a third of the page (layouts 1 and 2), a
// footer of 160 characters breaks onto them at its size.
void bankUndFusszeile(double x, double breite, int ausrichtung) {
    for (int i = 11; i <= 20; ++i)
        setzen({i, x, 2420 + (i - 11) * 27.0, breite, 27, 6, ausrichtung, false});
    setzen({10, x, 2700, breite, 170, 7, ausrichtung, true});
    G.Schriftliste[10].AusrichtungV = 2;
}

// The five letterhead layouts arrange texts 1 to 20 (the program leaves the rest). The program
// fits the widths to the sheet record, which the letterhead's settings make the A4 page (2100):
// 650 for texts 1 to 10 and 1400 for 11 to 20 in layouts 1 and 2, the page width in 3 and 5,
// 2000 in 4. The texts begin 18 mm from the top, under the sample letters' bands and corners.
void briefkopfLayouts() {
    // 1: sender block at the top right, the sender line over the address field with its row free.
    leeren(2100);
    setzen({1, 1250, 180, 650, 110, 20, 2, true, QString(), true});
    for (int k = 0; k < 3; ++k)
        setzen({2 + k, 1250, 300.0 + k * 50, 650, 50, 10, 2, true});
    for (int k = 0; k < 4; ++k)
        setzen({5 + k, 1250, 520.0 + k * 45, 650, 45, 9, 2, true});
    // The program gives the sender line a third of the page: a long one breaks onto a second line.
    setzen({9, 250, 460, 650, 45, 7, 0, true, QString(), false, false, true});
    bankUndFusszeile(250, 1400, 0);
    layoutdateiSpeichern(1);
    // 2: firm and address at the top left, the contacts at the top right.
    leeren(2100);
    setzen({1, 250, 180, 650, 110, 20, 0, true, QString(), true});
    for (int k = 0; k < 3; ++k)
        setzen({2 + k, 250, 300.0 + k * 50, 650, 50, 10, 0, true});
    for (int k = 0; k < 4; ++k)
        setzen({5 + k, 1250, 300.0 + k * 45, 650, 45, 9, 2, true});
    setzen({9, 250, 460, 650, 45, 7, 0, true, QString(), false, false, true});
    bankUndFusszeile(250, 1400, 0);
    layoutdateiSpeichern(2);
    // 3: everything centred over the page.
    leeren(2100);
    setzen({1, 0, 180, 2100, 100, 20, 1, true, QString(), true});
    for (int k = 0; k < 3; ++k)
        setzen({2 + k, 0, 290.0 + k * 45, 2100, 45, 10, 1, true});
    for (int k = 0; k < 4; ++k)
        setzen({5 + k, 0, 440.0 + k * 40, 2100, 40, 9, 1, true});
    setzen({9, 0, 620, 2100, 35, 7, 1, true, QString(), false, false, true});
    bankUndFusszeile(0, 2100, 1);
    layoutdateiSpeichern(3);
    // 4: everything left-aligned one under the other.
    leeren(2100);
    setzen({1, 100, 180, 2000, 110, 20, 0, true, QString(), true});
    for (int k = 0; k < 3; ++k)
        setzen({2 + k, 100, 300.0 + k * 50, 2000, 50, 10, 0, true});
    for (int k = 0; k < 4; ++k)
        setzen({5 + k, 100, 450.0 + k * 40, 2000, 40, 9, 0, true});
    setzen({9, 100, 630, 2000, 40, 7, 0, true, QString(), false, false, true});
    bankUndFusszeile(100, 2000, 0);
    layoutdateiSpeichern(4);
    // 5: the firm large, the rest small, centred.
    leeren(2100);
    setzen({1, 0, 180, 2100, 130, 28, 1, true, QString(), true});
    for (int k = 0; k < 7; ++k)
        setzen({2 + k, 0, 320.0 + k * 36, 2100, 36, 8, 1, true});
    setzen({9, 0, 600, 2100, 32, 7, 1, true, QString(), false, false, true});
    bankUndFusszeile(0, 2100, 1);
    layoutdateiSpeichern(5);
}

void briefvorlagen();

void briefkopf(const QString& basis) {
    starten("DU Vodududez", "briefkopf", basis);
    briefkopfTexte();
    speichern(QStringLiteral("neu.lay"));
    briefkopfLayouts();
    briefvorlagen();
}

void visitenkartenBogen() {
    G.Etikett.Breite = 850;
    G.Etikett.Hoehe = 540;
    G.Etikett.Anzahl_x = 2;
    G.Etikett.Anzahl_y = 5;
    G.Etikett.Schnittmarken = -1;
}

// ---- Layouts ----------------------------------------------------------------------------------

void adresse(double x, double breite, int ausrichtung, double y, double abstand, double groesse);

// A layout file: the document format with frame records of 10 lines (format number 799), carrying
// the frames and text elements 1 to 30 only, so that the RTF frame and the frames the user inserted
// keep their places; no records.
void layoutdateiSpeichern(int n) {
    const double rahmen = G.AnzahlRahmen;
    const double saetze = G.Datensatzanzahl;
    G.AnzahlRahmen = 30;
    G.Datensatzanzahl = 0;
    const QString name = QStringLiteral("Layout%1.lay").arg(n);
    speichern(name);
    G.AnzahlRahmen = rahmen;
    G.Datensatzanzahl = saetze;
    Textleser l;
    QStringList zeilen;
    pruefen(l.Oeffnen(ziel + name), name);
    while (!l.AtEndOfStream())
        zeilen << l.ReadLine();
    zeilen[2] = QStringLiteral("799");
    // Line 11 holds the frame count; each frame record loses its 11th line (bilddaten).
    const int anzahl = zeilen.value(10).toInt();
    for (int i = anzahl; i >= 1; --i)
        zeilen.removeAt(10 + i * 11);
    Textschreiber sch;
    pruefen(sch.Erstellen(ziel + name), name);
    for (const QString& z : zeilen)
        sch.WriteLine(z);
    pruefen(sch.Close(), name);
}

// The card fields as one arrangement, each frame as high as its font needs: x and width of the
// column, alignment, y of firm, name and position, the y of the first contact line and the pitch.
struct Kartenanordnung {
    double x, breite;
    int ausrichtung;
    double yFirma, yName, yFunktion, yKontakt, abstand;
    double groesseFirma, groesseName, groesseKontakt;
};

double zeilenhoehe(double punkte) {
    return std::round(punkte * 4.5);
}

void anordnen(const Kartenanordnung& k) {
    paar({21, k.x, k.yFirma, k.breite, zeilenhoehe(k.groesseFirma), k.groesseFirma, k.ausrichtung, true,
          QString(), true});
    paar({22, k.x, k.yName, k.breite, zeilenhoehe(k.groesseName), k.groesseName, k.ausrichtung, true,
          QString(), true});
    paar({29, k.x, k.yFunktion, k.breite, zeilenhoehe(k.groesseKontakt), k.groesseKontakt, k.ausrichtung,
          true, QString(), false, true});
    // Street, town, phone, mobile, e-mail, web.
    const int felder[6] = {23, 24, 25, 26, 27, 28};
    for (int i = 0; i < 6; ++i)
        paar({felder[i], k.x, k.yKontakt + i * k.abstand, k.breite,
              std::min(zeilenhoehe(k.groesseKontakt), k.abstand), k.groesseKontakt, k.ausrichtung});
    // The category only selects cards for printing: its frame lies beside the card, and its text
    // runs from its left edge away from the card however long it is.
    paar({30, 900, 480, 400, 40, k.groesseKontakt, 0, false});
}

// The program fits the widths to the card: 850 - 100 for layouts 1, 2 and 5, 850 for layout 3,
// 425 from frame 22 on (at x 425) for layout 4.
void visitenkartenLayouts() {
    leeren(850);
    anordnen({50, 750, 0, 40, 130, 185, 290, 38, 9, 11, 8}); // everything on the left
    layoutdateiSpeichern(1);
    leeren(850);
    anordnen({50, 750, 1, 40, 130, 185, 290, 38, 9, 11, 8}); // centred
    layoutdateiSpeichern(2);
    leeren(850);
    anordnen({0, 850, 1, 40, 150, 235, 310, 36, 9, 12, 7}); // the name large in the middle
    layoutdateiSpeichern(3);
    leeren(850);
    anordnen({425, 425, 0, 40, 150, 210, 290, 38, 13, 7.5, 7});           // contacts in the right half
    paar({21, 50, 40, 750, zeilenhoehe(9), 9, 0, true, QString(), true}); // the firm across the top
    festVerschieben(2, 10, 50); // fixed texts keep the width 750 of frames up to 21
    // The program puts frames from 22 on at x 425: the category goes below the card instead.
    paar({30, 900, 600, 400, 40, 8, 0, false});
    layoutdateiSpeichern(4);
    leeren(850);
    anordnen({50, 750, 2, 40, 130, 185, 290, 38, 9, 11, 8}); // everything on the right
    layoutdateiSpeichern(5);
}

// The program fits the widths to the label (a third and two thirds for layouts 1 and 2, with the
// data fields at x 233 and, for layout 2, the fixed texts at x 0; the label width for 3 and 5; 600
// and 350 for layout 4) and keeps every frame's top at 340 or above. Every data field gets a place
// of its own, as it shows as soon as its field holds a text, and so does the sender (fixed text
// 1), which the label shows whenever it is typed; layouts 1 and 2 keep a column for the further
// fixed texts 2 to 10. The other three have no room for ten more lines on a 37 mm label: there
// these stay hidden until typed, each in a place of its own beside the others. No two places
// overlap, so that a text made smaller, broken or cut at its place never lies on another.
void etikettenLayouts() {
    // Layouts 3 and 5 give every frame the label's width: under the address a band of 15 places,
    // two across and eight down, for the further data fields 25 to 30 and the fixed texts 2 to 10.
    // A left place ends 1 mm left of the middle (its frame reaching beyond the label's left edge,
    // where the label cuts it), a right one begins 1 mm right of it, each text running outwards
    // from the middle.
    auto band = [](double y) {
        for (int k = 0; k < 15; ++k) {
            const int feld = k < 6 ? 25 + k : 2 + k - 6;
            const bool links = k % 2 == 0;
            setzen({feld, links ? -360.0 : 360.0, y + (k / 2) * 21.0, 700, 21, 5, links ? 2 : 0, false});
        }
    };
    // 1: the sender on the left, its first line across the top; the address on the right.
    leeren(700);
    setzen({1, 30, 20, 183, 28, 6, 0, true});
    for (int k = 0; k < 9; ++k)
        setzen({2 + k, 30, 52.0 + k * 32, 183, 28, 6, 0, true});
    for (int k = 0; k < 4; ++k)
        setzen({21 + k, 233, 52.0 + k * 34, 466, 34, 8, 0, true});
    for (int k = 0; k < 6; ++k)
        setzen({25 + k, 233, 192.0 + k * 26, 466, 26, 6, 0, false});
    layoutdateiSpeichern(1);
    // 2: a sender line on top, the sender's further lines on the left, the further fields on the
    // right, the address at the bottom right.
    leeren(700);
    setzen({1, 0, 20, 183, 28, 6, 0, true, QString(), false, false, true});
    for (int k = 0; k < 9; ++k)
        setzen({2 + k, 0, 52.0 + k * 32, 183, 28, 6, 0, true});
    for (int k = 0; k < 6; ++k)
        setzen({25 + k, 233, 52.0 + k * 26, 466, 26, 6, 0, false});
    for (int k = 0; k < 4; ++k)
        setzen({21 + k, 233, 214.0 + k * 34, 466, 34, 8, 0, true});
    layoutdateiSpeichern(2);
    // 3: everything centred, the sender line on top.
    leeren(700);
    setzen({1, 0, 15, 700, 28, 6, 1, true, QString(), false, false, true});
    for (int k = 0; k < 4; ++k)
        setzen({21 + k, 0, 45.0 + k * 34, 700, 34, 8, 1, true});
    band(186);
    layoutdateiSpeichern(3);
    // 4: the sender line and the firm across the top, the rest in two columns: the address and the
    // further data fields on the left, 3 mm inside the label's edge, the fixed texts on the right
    // (their frames of 600 reach beyond the label's right edge, where the label cuts them).
    leeren(700);
    setzen({1, 50, 15, 600, 28, 6, 0, true, QString(), false, false, true});
    setzen({21, 50, 45, 600, 45, 10, 0, true, QString(), true});
    for (int k = 0; k < 9; ++k) {
        const double y = 92.0 + k * 28;
        setzen({22 + k, 30, y, 350, 28, 6.5, 0, k < 3});
        setzen({2 + k, 390, y, 600, 28, 6, 0, false});
    }
    layoutdateiSpeichern(4);
    // 5: the name large, centred, the sender line above it.
    leeren(700);
    setzen({1, 0, 15, 700, 26, 6, 1, true, QString(), false, false, true});
    setzen({22, 0, 42, 700, 46, 11, 1, true, QString(), true});
    setzen({23, 0, 90, 700, 34, 8, 1, true});
    setzen({24, 0, 124, 700, 34, 8, 1, true});
    setzen({21, 0, 160, 700, 30, 7, 1, true});
    band(192);
    layoutdateiSpeichern(5);
}

// ---- Sample card designs -----------------------------------------------------------------------

int32_t rgb(int r, int g, int b) {
    return FarbeBilden(r, g, b);
}

// The text colour of data fields `von` to `bis`.
void textfarbe(int von, int bis, int32_t farbe) {
    for (int i = von; i <= bis; ++i)
        G.Schriftliste[size_t(i)].Color1 = farbe;
}

// A filled shape of kind `art` (12 to 17 corner figures, 18 ellipse), graded from `farbe` to
// `farbe2` when that is given (1 across, 2 down); it lies under the texts.
void form(double x, double y, double breite, double hoehe, int art, int32_t farbe, int32_t farbe2 = -1,
          int verlauf = 0) {
    const double n = G.AnzahlLinie + 1;
    if (G.Linienliste.size() <= size_t(n)) G.Linienliste.resize(size_t(n) + 1);
    LinieNeu(n);
    G.AnzahlLinie = n;
    ClassLinie& l = G.Linienliste[size_t(n)];
    l.Form = int16_t(art);
    l.Fuellung = -1;
    l.Staerke = 0;
    l.Color1 = farbe;
    l.Color2 = farbe2 < 0 ? farbe : farbe2;
    l.ColorCircle = int16_t(farbe2 < 0 ? 0 : verlauf);
    l.Height = float(hoehe);
    l.widht = float(breite);
    l.X = float(x);
    l.Y = float(y);
    const double i = G.AnzahlRahmen + 1;
    RahmenNeu(i, QStringLiteral("Linie"), n);
    ClassRahmen& r = G.Rahmenliste[size_t(i)];
    r.X = x;
    r.Y = y;
    r.Breite = breite;
    r.Hoehe = hoehe;
}

// The shapes are painted first, in the order they were made, then the template frames.
void formenNachHinten() {
    const int vorlage = 31;
    const int anzahl = int(G.AnzahlRahmen);
    const int formen = anzahl - vorlage;
    for (int i = 1; i <= anzahl; ++i)
        G.Rahmenliste[size_t(i)].z = int16_t(i > vorlage ? i - vorlage : i + formen);
}

// A fresh card: every template frame hidden and empty, no shapes, a white background.
void neueKarte() {
    G.AnzahlRahmen = 31;
    G.Rahmenliste.resize(32);
    G.AnzahlLinie = 0;
    G.Linienliste.resize(1);
    leeren(850);
    for (int i = 1; i <= 31; ++i)
        G.Rahmenliste[size_t(i)].z = int16_t(i);
    ClassEtikett& e = G.Etikett;
    e.Farbueberlauf = 0;
    e.Farbe1 = rgb(255, 255, 255);
    e.Farbe2 = rgb(255, 255, 255);
    e.Farbe3 = rgb(255, 255, 255);
    e.Muster = 0;
    e.Design = 0;
    e.Designbreite = 0;
    e.Bilddatei.clear();
    for (int i = 1; i <= 30; ++i) {
        G.Schriftliste[size_t(i)].Color1 = 0;
        G.Schriftliste[size_t(i)].fontname = QStringLiteral("Arial");
    }
}

void hintergrund(int art, int32_t farbe1, int32_t farbe2 = 0) {
    G.Etikett.Farbueberlauf = art;
    G.Etikett.Farbe1 = farbe1;
    G.Etikett.Farbe2 = farbe2;
}

void muster(int nummer) {
    G.Etikett.Farbueberlauf = 5;
    G.Etikett.Muster = nummer;
}

void design(int nummer, int32_t farbe, int breite) {
    G.Etikett.Design = nummer;
    G.Etikett.Farbe3 = farbe;
    G.Etikett.Designbreite = breite;
}

// Design files are templates (line 5 "Vorlage"): loading one keeps the user's address table.
void designSpeichern(int n) {
    formenNachHinten();
    G.Datensatzanzahl = 0;
    G.Datentabelle = Tabelle<Wert>(30, 0);
    speichern(QStringLiteral("daten/design%1.qxv").arg(n), true);
}

// The 19 sample business cards of the list "Vorlage", 85 x 54 mm, in the order of their names.
void beispielkarten() {
    QDir().mkpath(ziel + QStringLiteral("daten"));
    const int32_t weiss = rgb(255, 255, 255);
    const int32_t dunkel = rgb(40, 40, 40);

    // 1 Korkstreifen: a strip of cork beside the text.
    neueKarte();
    muster(34);
    design(1, weiss, 90);
    anordnen({260, 550, 0, 50, 150, 205, 300, 38, 7, 8.5, 7});
    textfarbe(21, 21, rgb(120, 80, 40));
    textfarbe(22, 29, dunkel);
    designSpeichern(1);

    // 2 Blauer Pfeil: a blue arrow across the card under the firm.
    neueKarte();
    form(0, 140, 700, 40, 16, rgb(30, 80, 170));
    form(680, 110, 110, 100, 13, rgb(30, 80, 170));
    anordnen({50, 750, 0, 40, 220, 275, 320, 34, 9, 11, 7.5});
    textfarbe(21, 21, rgb(30, 80, 170));
    designSpeichern(2);

    // 3 Grüne Streifen: green stripes down the left edge.
    neueKarte();
    form(0, 0, 60, 540, 16, rgb(40, 120, 60));
    form(80, 0, 30, 540, 16, rgb(90, 170, 90));
    form(130, 0, 15, 540, 16, rgb(160, 210, 150));
    anordnen({190, 620, 0, 50, 150, 205, 300, 38, 7.5, 9, 7.5});
    textfarbe(21, 21, rgb(40, 120, 60));
    designSpeichern(3);

    // 4 Grüne Zacken: a green band with a zigzag edge down the left side.
    neueKarte();
    hintergrund(3, rgb(120, 190, 110), rgb(40, 120, 60));
    design(9, weiss, 110);
    anordnen({250, 560, 0, 50, 150, 205, 300, 38, 7, 8.5, 7});
    textfarbe(21, 21, rgb(40, 120, 60));
    designSpeichern(4);

    // 5 Bunte Balken: coloured bars along the bottom edge.
    neueKarte();
    const int32_t balken[5] = {rgb(230, 60, 50), rgb(245, 160, 30), rgb(250, 210, 40), rgb(70, 170, 80),
                               rgb(40, 110, 200)};
    for (int i = 0; i < 5; ++i)
        form(i * 170, 490, 170, 50, 16, balken[i]);
    anordnen({50, 750, 0, 40, 130, 185, 250, 36, 9, 11, 7.5});
    textfarbe(21, 21, rgb(40, 110, 200));
    designSpeichern(5);

    // 6 Blaue Ecke: a blue triangle in the upper right corner.
    neueKarte();
    form(620, 0, 230, 230, 15, rgb(40, 90, 180), rgb(120, 170, 230), 2);
    form(740, 0, 110, 110, 15, rgb(20, 50, 120));
    anordnen({50, 750, 0, 50, 200, 255, 310, 36, 7.5, 11, 7.5});
    verschieben(21, 50, 560); // the firm's place ends before the corner
    textfarbe(21, 21, rgb(40, 90, 180));
    designSpeichern(6);

    // 7 Wasserkarte: waves along the bottom of the card.
    neueKarte();
    muster(39);
    design(3, weiss, 110);
    anordnen({50, 750, 0, 40, 130, 185, 235, 31, 9, 11, 7});
    textfarbe(21, 29, rgb(20, 70, 140));
    designSpeichern(7);

    // 8 Rote Karte: white text on red.
    neueKarte();
    hintergrund(3, rgb(200, 30, 40), rgb(140, 10, 20));
    anordnen({50, 750, 0, 40, 130, 185, 290, 38, 9, 11, 7.5});
    textfarbe(21, 29, weiss);
    designSpeichern(8);

    // 9 Grüne Karte: white text on green.
    neueKarte();
    hintergrund(2, rgb(30, 110, 60), rgb(80, 170, 90));
    anordnen({50, 750, 0, 40, 130, 185, 290, 38, 9, 11, 7.5});
    textfarbe(21, 29, weiss);
    designSpeichern(9);

    // 10 Gelbes Quadrat: a yellow square on the left with the firm beside it.
    neueKarte();
    form(50, 50, 160, 160, 16, rgb(250, 200, 30));
    anordnen({250, 560, 0, 60, 240, 290, 340, 30, 7, 8.5, 7});
    textfarbe(21, 21, rgb(180, 130, 0));
    designSpeichern(10);

    // 11 Lila Dreieck: a purple triangle rising from the lower right corner.
    neueKarte();
    form(620, 200, 230, 340, 15, rgb(120, 60, 160), rgb(180, 130, 210), 1);
    anordnen({50, 560, 0, 50, 150, 205, 300, 38, 9, 11, 7});
    textfarbe(21, 21, rgb(120, 60, 160));
    designSpeichern(11);

    // 12 Schwarze Ecke: black corners top right and bottom left (each 14 mm high), the firm and the
    // name on the left under the top corner, the contacts right of the bottom corner.
    neueKarte();
    hintergrund(1, weiss);
    design(12, rgb(30, 30, 30), 400);
    anordnen({50, 550, 0, 150, 230, 285, 330, 34, 9, 11, 7});
    for (int i = 23; i <= 28; ++i)
        verschieben(i, 270, 550);
    designSpeichern(12);

    // 13 Blauer Streife: a blue band across the top with the firm in white.
    neueKarte();
    form(0, 0, 850, 140, 16, rgb(20, 70, 150), rgb(60, 130, 210), 1);
    anordnen({50, 750, 0, 40, 170, 225, 300, 38, 9, 11, 7.5});
    textfarbe(21, 21, weiss);
    designSpeichern(13);

    // 14 Gelber Kreis: a large yellow circle at the right edge.
    neueKarte();
    form(600, 130, 300, 300, 18, rgb(250, 210, 40));
    anordnen({50, 520, 0, 50, 150, 205, 300, 38, 9, 9, 7.5});
    textfarbe(21, 21, rgb(200, 140, 0));
    designSpeichern(14);

    // 15 Bunte Rechtecke: overlapping coloured rectangles at the top right.
    neueKarte();
    form(660, 40, 100, 75, 16, rgb(240, 90, 70));
    form(720, 85, 100, 75, 16, rgb(60, 160, 220));
    form(680, 135, 85, 65, 16, rgb(250, 200, 50));
    form(770, 30, 60, 45, 16, rgb(90, 180, 90));
    anordnen({50, 600, 0, 50, 210, 265, 310, 36, 7, 9, 7.5});
    textfarbe(21, 21, rgb(60, 160, 220));
    designSpeichern(15);

    // 16 Gelber Kreis im blauen Rahmen: a blue frame round the card, a yellow circle inside it.
    neueKarte();
    hintergrund(1, rgb(30, 70, 160));
    design(4, weiss, 40);
    form(650, 60, 140, 140, 18, rgb(250, 210, 40));
    anordnen({80, 700, 0, 70, 215, 260, 300, 32, 7, 9, 7.5});
    verschieben(21, 80, 560); // the firm's place ends before the circle
    textfarbe(21, 21, rgb(30, 70, 160));
    designSpeichern(16);

    // 17 Roter Balken unten: a red bar along the bottom with the phone number on it.
    neueKarte();
    form(0, 440, 850, 100, 16, rgb(200, 30, 40));
    anordnen({50, 750, 0, 40, 130, 185, 235, 38, 9, 11, 7.5});
    paar({25, 50, 470, 750, zeilenhoehe(8), 8, 0, true, QString(), true}); // the phone on the bar
    for (int i = 26; i <= 28; ++i) // mobile, e-mail and web close up under the town
        paar({i, 50, 235 + (i - 24) * 38.0, 750, zeilenhoehe(7.5), 7.5, 0});
    textfarbe(21, 21, rgb(200, 30, 40));
    textfarbe(25, 25, weiss);
    designSpeichern(17);

    // 18 Grünes Dreieck: a green triangle pointing to the text from the left.
    neueKarte();
    form(0, 0, 250, 540, 13, rgb(50, 140, 70), rgb(120, 200, 120), 2);
    anordnen({240, 560, 0, 50, 150, 205, 300, 38, 8, 9, 7});
    // The upper lines follow the triangle's edge.
    verschieben(21, 110, 700);
    verschieben(22, 190, 620);
    verschieben(29, 230, 580);
    textfarbe(21, 21, rgb(50, 140, 70));
    designSpeichern(18);

    // 19 Rotes Dach: a red roof over the name.
    neueKarte();
    form(0, 0, 850, 170, 12, rgb(190, 30, 30));
    anordnen({50, 750, 1, 185, 240, 295, 340, 30, 9, 11, 7});
    textfarbe(21, 21, rgb(190, 30, 30));
    designSpeichern(19);
}

// A fresh letter: the letterhead's texts as the template has them, no shapes, no background.
void neuerBrief() {
    G.AnzahlRahmen = 31;
    G.Rahmenliste.resize(32);
    G.AnzahlLinie = 0;
    G.Linienliste.resize(1);
    briefkopfTexte();
    for (int i = 1; i <= 31; ++i)
        G.Rahmenliste[size_t(i)].z = int16_t(i);
    ClassEtikett& e = G.Etikett;
    e.Farbueberlauf = 0;
    e.Muster = 0;
    e.Design = 0;
    e.Designbreite = 0;
    e.Bilddatei.clear();
    for (int i = 1; i <= 30; ++i) {
        G.Schriftliste[size_t(i)].Color1 = 0;
        G.Schriftliste[size_t(i)].fontname = QStringLiteral("Arial");
    }
}

// The 19 sample designs of the list "Vorlage" for an A4 letter, in the order and after the motifs
// of the sample business cards' names; the ornaments keep to the page's edges, away from the
// texts and the letter: in the top 17 mm, the left 8 mm (a wedge narrowing to the top and foot may
// reach 18 mm at half height), the foot's last 9 mm or beside the letter on the right, so that
// the texts of every layout stay clear of them.
void briefvorlagen() {
    QDir().mkpath(ziel + QStringLiteral("daten"));
    const int32_t schwarz = rgb(30, 30, 30);
    struct Vorlage {
        std::function<void()> formen;
        int32_t firma;
    };
    const int32_t blau = rgb(30, 80, 170), gruen = rgb(40, 120, 60), rot = rgb(200, 30, 40);
    const int32_t gelb = rgb(250, 210, 40), lila = rgb(120, 60, 160);
    const Vorlage vorlagen[19] = {
        {[] { form(0, 0, 80, 2970, 16, rgb(190, 140, 90), rgb(140, 95, 55), 1); }, rgb(120, 80, 40)},
        {[=] {
             form(0, 780, 1950, 25, 16, blau);
             form(1950, 755, 120, 75, 13, blau);
         },
         blau},
        {[] {
             form(0, 0, 40, 2970, 16, rgb(40, 120, 60));
             form(50, 0, 15, 2970, 16, rgb(90, 170, 90));
             form(72, 0, 8, 2970, 16, rgb(160, 210, 150));
         },
         gruen},
        {[] { form(0, 0, 180, 2970, 13, rgb(120, 190, 110), rgb(40, 120, 60), 2); }, gruen},
        {[] {
             const int32_t balken[5] = {rgb(230, 60, 50), rgb(245, 160, 30), rgb(250, 210, 40),
                                        rgb(70, 170, 80), rgb(40, 110, 200)};
             for (int i = 0; i < 5; ++i)
                 form(i * 420, 2900, 420, 70, 16, balken[i]);
         },
         rgb(40, 110, 200)},
        {[] {
             form(1500, 0, 600, 170, 15, rgb(40, 90, 180), rgb(120, 170, 230), 2);
             form(1850, 0, 250, 170, 15, rgb(20, 50, 120));
         },
         rgb(40, 90, 180)},
        {[] { form(0, 2890, 2100, 80, 16, rgb(120, 170, 230), rgb(20, 70, 140), 2); }, rgb(20, 70, 140)},
        {[=] { form(0, 0, 2100, 130, 16, rot, rgb(140, 10, 20), 2); }, rot},
        {[=] { form(0, 0, 2100, 130, 16, gruen, rgb(80, 170, 90), 2); }, gruen},
        {[=] { form(250, 20, 140, 140, 16, gelb); }, rgb(180, 130, 0)},
        {[=] { form(1600, 1900, 500, 500, 15, lila, rgb(180, 130, 210), 1); }, lila},
        {[=] {
             form(1950, 0, 150, 150, 16, schwarz);
             form(0, 2880, 150, 90, 16, schwarz);
         },
         schwarz},
        {[=] { form(0, 0, 2100, 140, 16, rgb(20, 70, 150), rgb(60, 130, 210), 1); }, rgb(20, 70, 150)},
        {[=] { form(1800, 1300, 300, 300, 18, gelb); }, rgb(200, 140, 0)},
        {[] {
             form(40, 20, 150, 80, 16, rgb(240, 90, 70));
             form(120, 60, 150, 80, 16, rgb(60, 160, 220));
             form(230, 30, 100, 70, 16, rgb(250, 200, 50));
         },
         rgb(60, 160, 220)},
        {[=] {
             const int32_t rahmen = rgb(30, 70, 160);
             form(0, 0, 2100, 40, 16, rahmen);
             form(0, 2930, 2100, 40, 16, rahmen);
             form(0, 0, 40, 2970, 16, rahmen);
             form(2060, 0, 40, 2970, 16, rahmen);
             form(260, 20, 140, 140, 18, gelb);
         },
         rgb(30, 70, 160)},
        {[=] { form(0, 2880, 2100, 90, 16, rot); }, rot},
        {[] { form(0, 0, 200, 2970, 13, rgb(50, 140, 70), rgb(120, 200, 120), 2); }, rgb(50, 140, 70)},
        {[] { form(0, 0, 2100, 160, 12, rgb(190, 30, 30)); }, rgb(190, 30, 30)},
    };
    for (int n = 1; n <= 19; ++n) {
        neuerBrief();
        vorlagen[n - 1].formen();
        textfarbe(1, 1, vorlagen[n - 1].firma);
        designSpeichern(n);
    }
}

void visitenkarten(const QString& basis) {
    starten("DE Vodezazedozi", "visitenkarten", basis);
    visitenkartenBogen();
    leeren(850);
    // The template: firm on top, name and position, street and town on the left beside phone and
    // mobile on the right, then the e-mail and the web address each on a line of its own. The sizes
    // hold what people type across the card's 75 mm: a firm of 40 characters, a name of 34, an
    // e-mail of 45; street (35) and phone (25) share a line.
    paar({21, 50, 40, 750, zeilenhoehe(9), 9, 0, true, QString(), true});
    paar({22, 50, 150, 750, zeilenhoehe(11), 11, 0, true, QString(), true});
    paar({29, 50, 205, 750, zeilenhoehe(8), 8, 0, true, QString(), false, true});
    paar({23, 50, 330, 430, 36, 7});
    paar({24, 50, 370, 430, 36, 7});
    paar({25, 480, 330, 320, 36, 7, 2});
    paar({26, 480, 370, 320, 36, 7, 2});
    paar({27, 50, 410, 750, 36, 7});
    paar({28, 50, 450, 750, 36, 7});
    paar({30, 900, 480, 400, 40, 8, 0, false}); // the category, beside the card
    G.Datensatzanzahl = 1;
    G.Datentabelle = Tabelle<Wert>(30, 1);
    speichern(QStringLiteral("neu.lay"), true);

    adressenEintragen();
    G.Programmordner = ziel;
    pruefen(DatenbankSpeichern(), QStringLiteral("daten.dat"));

    visitenkartenLayouts();
    beispielkarten();
}

void etikettenBogen() {
    G.Etikett.Breite = 700;
    G.Etikett.Hoehe = 370;
    G.Etikett.Anzahl_x = 3;
    G.Etikett.Anzahl_y = 8;
}

// Address lines of a label: firm, name, street, town; y of the first line, line pitch.
void adresse(double x, double breite, int ausrichtung, double y, double abstand, double groesse) {
    for (int k = 0; k < 4; ++k)
        paar({21 + k, x, y + k * abstand, breite, abstand, groesse, ausrichtung, true});
}

void etiketten(const QString& basis) {
    starten("QX Etikett", "etiketten", basis);
    etikettenBogen();
    leeren(700);
    // The template: an address label with a sender line on top (fixed text 1). Under the address
    // a band of small places, two across and eight down, each 28 mm wide for an entry of up to 25
    // characters ("Ansprechpartnerin Messen", "Tel. +49 221 4710 123-45"): the further data fields
    // 25 to 30, then the fixed texts 2 to 10 (an earlier label file brings texts 1 to 8), each on
    // its own.
    adresse(60, 580, 0, 45, 34, 8);
    setzen({1, 60, 15, 580, 28, 6, 0, true, QString(), false, false, true});
    for (int k = 0; k < 15; ++k) {
        const double x = 60 + (k % 2) * 300.0, y = 186 + (k / 2) * 21.0;
        if (k < 6)
            paar({25 + k, x, y, 280, 21, 5, 0, false});
        else
            setzen({2 + k - 6, x, y, 280, 21, 5, 0, true});
    }
    adressenEintragen(4);
    speichern(QStringLiteral("neu.lay"));

    etikettenLayouts();

    // A4 label sheets as printed on the packets (0.1 mm): width, height, across, down, gap
    // across, gap down, left and top margin, round, and a tenth column without meaning.
    struct Bogen {
        const char* name;
        int w, h, nx, ny, gx, gy, links, oben, rund;
    };
    const Bogen boegen[] = {
        {"Avery Zweckform 3474 - 70 x 37 mm (24)", 700, 370, 3, 8, 0, 0, 0, 5, 0},
        {"Avery Zweckform 3475 - 70 x 36 mm (24)", 700, 360, 3, 8, 0, 0, 0, 45, 0},
        {"Avery Zweckform 3422 - 70 x 35 mm (24)", 700, 350, 3, 8, 0, 0, 0, 85, 0},
        {"Avery Zweckform 3424 - 105 x 48 mm (12)", 1050, 480, 2, 6, 0, 0, 0, 45, 0},
        {"Avery Zweckform 3425 - 105 x 57 mm (10)", 1050, 570, 2, 5, 0, 0, 0, 60, 0},
        {"Avery Zweckform 3420 - 70 x 16,9 mm (51)", 700, 169, 3, 17, 0, 0, 0, 48, 0},
        {"Avery Zweckform 3421 - 105 x 33,8 mm (16)", 1050, 338, 2, 8, 0, 0, 0, 133, 0},
        {"Avery Zweckform 3423 - 105 x 35 mm (16)", 1050, 350, 2, 8, 0, 0, 0, 85, 0},
        {"Avery Zweckform 3426 - 105 x 70 mm (8)", 1050, 700, 2, 4, 0, 0, 0, 85, 0},
        {"Avery Zweckform 3427 - 105 x 74 mm (8)", 1050, 740, 2, 4, 0, 0, 0, 5, 0},
        {"Avery Zweckform 3478 - 210 x 297 mm (1)", 2100, 2970, 1, 1, 0, 0, 0, 0, 0},
        {"Avery Zweckform 3481 - 70 x 41 mm (21)", 700, 410, 3, 7, 0, 0, 0, 50, 0},
        {"Avery Zweckform 3483 - 105 x 148 mm (4)", 1050, 1480, 2, 2, 0, 0, 0, 5, 0},
        {"Avery Zweckform 3484 - 105 x 37 mm (16)", 1050, 370, 2, 8, 0, 0, 0, 5, 0},
        {"Avery Zweckform 3489 - 70 x 29,7 mm (30)", 700, 297, 3, 10, 0, 0, 0, 0, 0},
        {"Avery Zweckform 3651 - 52,5 x 29,7 mm (40)", 525, 297, 4, 10, 0, 0, 0, 0, 0},
        {"Avery Zweckform 3652 - 70 x 42,3 mm (21)", 700, 423, 3, 7, 0, 0, 0, 4, 0},
        {"Avery Zweckform 3653 - 105 x 42,3 mm (14)", 1050, 423, 2, 7, 0, 0, 0, 4, 0},
        {"Avery Zweckform 3655 - 210 x 148 mm (2)", 2100, 1480, 1, 2, 0, 0, 0, 5, 0},
        {"Avery Zweckform 3657 - 48,5 x 25,4 mm (40)", 485, 254, 4, 10, 0, 0, 80, 215, 0},
        {"Avery Zweckform 3658 - 64,6 x 33,8 mm (24)", 646, 338, 3, 8, 0, 0, 81, 133, 0},
        {"Avery Zweckform 3659 - 97 x 42,3 mm (12)", 970, 423, 2, 6, 0, 0, 80, 216, 0},
        {"Avery Zweckform 3660 - 97 x 67,7 mm (8)", 970, 677, 2, 4, 0, 0, 80, 131, 0},
        {"Avery Zweckform 3664 - 70 x 33,8 mm (24)", 700, 338, 3, 8, 0, 0, 0, 133, 0},
        {"Avery Zweckform 3666 - 38 x 21,2 mm (65)", 380, 212, 5, 13, 0, 0, 100, 107, 0},
        {"Avery Zweckform 3667 - 48,5 x 16,9 mm (68)", 485, 169, 4, 17, 0, 0, 80, 48, 0},
        {"Avery Zweckform 3668 - 70 x 50,8 mm (15)", 700, 508, 3, 5, 0, 0, 0, 215, 0},
        {"Avery Zweckform C32010 Visitenkarten - 85 x 54 mm (10)", 850, 540, 2, 5, 0, 0, 200, 135, 0},
        {"Avery L7159 - 63,5 x 33,9 mm (24)", 635, 339, 3, 8, 25, 0, 72, 129, 0},
        {"Avery L7160 - 63,5 x 38,1 mm (21)", 635, 381, 3, 7, 25, 0, 72, 151, 0},
        {"Avery L7161 - 63,5 x 46,6 mm (18)", 635, 466, 3, 6, 25, 0, 72, 87, 0},
        {"Avery L7162 - 99,1 x 33,9 mm (16)", 991, 339, 2, 8, 25, 0, 46, 129, 0},
        {"Avery L7163 - 99,1 x 38,1 mm (14)", 991, 381, 2, 7, 25, 0, 46, 151, 0},
        {"Avery L7165 - 99,1 x 67,7 mm (8)", 991, 677, 2, 4, 25, 0, 46, 131, 0},
        {"Avery L7166 - 99,1 x 93,1 mm (6)", 991, 931, 2, 3, 25, 0, 46, 88, 0},
        {"Avery L7169 - 99,1 x 139 mm (4)", 991, 1390, 2, 2, 25, 0, 46, 95, 0},
        {"Avery L7173 - 99,1 x 57 mm (10)", 991, 570, 2, 5, 25, 0, 46, 60, 0},
        {"Avery L7651 - 38,1 x 21,2 mm (65)", 381, 212, 5, 13, 25, 0, 47, 107, 0},
        {"Avery L7167 - 199,6 x 289,1 mm (1)", 1996, 2891, 1, 1, 0, 0, 52, 40, 0},
        {"Avery L7168 - 199,6 x 143,5 mm (2)", 1996, 1435, 1, 2, 0, 0, 52, 50, 0},
    };
    int r = 0;
    for (const Bogen& b : boegen) {
        ++r;
        G.Kartenformatnamen[size_t(r)] = QString::fromUtf8(b.name);
        const int werte[10] = {b.w, b.h, b.nx, b.ny, b.gx, b.gy, b.links, b.oben, b.rund, 0};
        for (int c = 1; c <= 10; ++c)
            G.Kartenformattabelle(r, c) = Wert(QString::number(werte[c - 1]));
    }
    G.Kartenformatanzahl = r;
    G.Programmordner = ziel;
    pruefen(EtikettVorgabenSpeichern(), QStringLiteral("etikett.ini"));
}

// The calendar edition starts with the dates file of the last run: the factory one holds the
// holidays of the settings' year that the shipped switches (zedazori.ini) turn on, computed as the
// program computes them.
void kalender(const QString& basis) {
    starten("DU Vuzavedo", "kalender", basis);
    IniLesen();
    ZedazoriIniLesen();
    KalendertageLeeren();
    FeiertageBerechnen();
    G.Datendatei = ziel + QStringLiteral("auto.qxd");
    pruefen(TermineSpeichern(), QStringLiteral("auto.qxd"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString basis = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data");
    briefkopf(basis);
    visitenkarten(basis);
    etiketten(basis);
    kalender(basis);
    return fehlerfrei ? 0 : 1;
}
