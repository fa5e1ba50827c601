// Writes the factory files of the program folder through the program's own writers:
// the templates neu.lay, the five layouts of the card and label editions, the sample address
// table daten.dat and the label sheet presets etikett.ini.
// Usage: werksdaten [folder]   (default "data"; the files go below folder/editionen/<edition>/)

#include "files/modDaten.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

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
void paar(const Feld& daten, bool festSichtbar = true) {
    setzen(daten);
    Feld fest = daten;
    fest.nr = daten.nr - 20;
    fest.sichtbar = festSichtbar && daten.sichtbar;
    fest.text.clear();
    setzen(fest);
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

// Layouts carry the frames and text elements 1 to 30 only, so that the RTF frame and frames the
// user inserted keep their places.
void layoutSpeichern(int n) {
    const double rahmen = G.AnzahlRahmen;
    const double saetze = G.Datensatzanzahl;
    G.AnzahlRahmen = 30;
    G.Datensatzanzahl = 0;
    speichern(QStringLiteral("Layout%1.lay").arg(n));
    G.AnzahlRahmen = rahmen;
    G.Datensatzanzahl = saetze;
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

void briefkopf(const QString& basis) {
    starten("DU Vodududez", "briefkopf", basis);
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
    setzen(
        {10, 250, 2800, 1650, 50, 8, 1, true,
         QString::fromUtf8("Muster GmbH · Geschäftsführerin Erika Mustermann · Amtsgericht Köln HRB 00000 · "
                           "IBAN DE00 0000 0000 0000 0000 00")});
    ClassRahmen& rtf = G.Rahmenliste[31];
    rtf.X = 250;
    rtf.Y = 1000;
    rtf.Breite = 1650;
    rtf.Hoehe = 1650;
    speichern(QStringLiteral("neu.lay"));
}

void visitenkartenBogen() {
    G.Etikett.Breite = 850;
    G.Etikett.Hoehe = 540;
    G.Etikett.Anzahl_x = 2;
    G.Etikett.Anzahl_y = 5;
    G.Etikett.Schnittmarken = -1;
}

// The card fields as one arrangement: y positions of firm, name, position and the five contact
// lines (street, town, phone, mobile, e-mail, web).
void karte(double x, double breite, int ausrichtung, double yFirma, double yName, double yFunktion,
           const double (&yKontakt)[6], double groesseFirma, double groesseName, double groesseKontakt) {
    paar({21, x, yFirma, breite, 70, groesseFirma, ausrichtung, true, QString(), true});
    paar({22, x, yName, breite, 55, groesseName, ausrichtung, true, QString(), true});
    paar({29, x, yFunktion, breite, 40, groesseKontakt, ausrichtung, true, QString(), false, true});
    const int felder[6] = {23, 24, 25, 26, 27, 28};
    for (int k = 0; k < 6; ++k)
        paar({felder[k], x, yKontakt[k], breite, 40, groesseKontakt, ausrichtung});
    // The category only selects cards for printing: its frame lies beside the card.
    paar({30, 900, yKontakt[5], 400, 40, groesseKontakt, ausrichtung, false});
}

void visitenkarten(const QString& basis) {
    starten("DE Vodezazedozi", "visitenkarten", basis);
    visitenkartenBogen();
    leeren(850);
    // The template: firm on top, name and position, the address on the left, contacts on the right.
    paar({21, 50, 40, 750, 80, 14, 0, true, QString(), true});
    paar({22, 50, 170, 750, 60, 11, 0, true, QString(), true});
    paar({29, 50, 230, 750, 45, 8, 0, true, QString(), false, true});
    paar({23, 50, 330, 400, 45, 8});
    paar({24, 50, 375, 400, 45, 8});
    paar({28, 50, 420, 400, 45, 8});
    paar({25, 450, 330, 350, 45, 8, 2});
    paar({26, 450, 375, 350, 45, 8, 2});
    paar({27, 450, 420, 350, 45, 8, 2});
    paar({30, 900, 480, 400, 40, 8, 0, false}); // the category, beside the card
    G.Datensatzanzahl = 1;
    G.Datentabelle = Tabelle<Wert>(30, 1);
    speichern(QStringLiteral("neu.lay"), true);

    adressenEintragen();
    G.Programmordner = ziel;
    pruefen(DatenbankSpeichern(), QStringLiteral("daten.dat"));

    // Layouts: the program fits the widths to the card (850 - 100, or 850 for layout 3, and
    // 425 from frame 22 on at x 425 for layout 4).
    const double stapel[6] = {290, 330, 370, 410, 450, 490};
    leeren(850);
    karte(50, 750, 0, 40, 140, 195, stapel, 13, 11, 8); // left
    layoutSpeichern(1);
    karte(50, 750, 1, 40, 140, 195, stapel, 13, 11, 8); // centred
    layoutSpeichern(2);
    leeren(850);
    karte(0, 850, 1, 200, 50, 125, stapel, 11, 14, 8); // name first, full width, centred
    layoutSpeichern(3);
    leeren(850);
    const double rechts[6] = {300, 340, 380, 420, 460, 500};
    karte(425, 425, 0, 40, 170, 225, rechts, 14, 10, 7); // firm across the top, contacts on the right
    paar({21, 50, 40, 750, 80, 14, 0, true, QString(), true});
    festVerschieben(2, 10, 50); // fixed texts keep the width 750 of frames up to 21
    layoutSpeichern(4);
    leeren(850);
    karte(50, 750, 2, 40, 140, 195, stapel, 13, 11, 8); // right
    layoutSpeichern(5);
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
        paar({21 + k, x, y + k * abstand, breite, 50, groesse, ausrichtung, true});
    for (int i = 25; i <= 30; ++i)
        paar({i, x, 300, breite, 40, 8, ausrichtung, false});
}

void etiketten(const QString& basis) {
    starten("QX Etikett", "etiketten", basis);
    etikettenBogen();
    leeren(700);
    // The template: an address label with a sender line on top (fixed text 1).
    adresse(60, 580, 0, 70, 55, 10);
    setzen({1, 60, 20, 580, 35, 6, 0, true, QString(), false, false, true});
    adressenEintragen(4);
    speichern(QStringLiteral("neu.lay"));

    // Layouts: the program fits the widths to the label (a third and two thirds for layouts 1
    // and 2, the label width for 3 and 5, 600 and 350 for layout 4).
    leeren(700);
    adresse(233, 466, 0, 90, 55, 9); // sender block on the left, address on the right
    for (int k = 0; k < 4; ++k)
        setzen({1 + k, 20, 90.0 + k * 40, 183, 35, 6, 0, true});
    layoutSpeichern(1);
    leeren(700);
    adresse(233, 466, 0, 150, 50, 9); // address at the bottom right, sender line on top
    setzen({1, 0, 20, 183, 35, 6, 0, true, QString(), false, false, true});
    layoutSpeichern(2);
    leeren(700);
    adresse(0, 700, 1, 80, 55, 10); // centred
    setzen({1, 0, 20, 700, 35, 6, 1, true, QString(), false, false, true});
    layoutSpeichern(3);
    leeren(700);
    paar({21, 50, 40, 600, 55, 10, 0, true, QString(), true}); // firm on top, two columns
    const int links[4] = {22, 23, 24, 29};
    const int rechts[4] = {25, 26, 27, 28};
    for (int k = 0; k < 4; ++k) {
        paar({links[k], 20, 120.0 + k * 55, 350, 45, 8});
        paar({rechts[k], 350, 120.0 + k * 55, 350, 45, 8, 2});
    }
    paar({30, 20, 300, 350, 40, 8, 0, false});
    festVerschieben(5, 8, 20); // fixed texts keep the width 600 of frames up to 21
    layoutSpeichern(4);
    leeren(700);
    paar({22, 0, 50, 700, 80, 14, 1, true, QString(), true}); // large name, centred
    paar({23, 0, 150, 700, 60, 11, 1});
    paar({24, 0, 210, 700, 60, 11, 1});
    paar({21, 0, 290, 700, 45, 8, 1});
    for (int i = 25; i <= 30; ++i)
        paar({i, 0, 300, 700, 40, 8, 1, false});
    layoutSpeichern(5);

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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString basis = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data");
    briefkopf(basis);
    visitenkarten(basis);
    etiketten(basis);
    return fehlerfrei ? 0 : 1;
}
