#include "support/Fakes.h"

#include "files/Dokumentbauer.h"
#include "files/modDaten.h"
#include "files/Dokumentformat.h"
#include "render/ModDTP.h"
#include "platform/Dateisystem.h"
#include "support/Speicherspitze.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

const char* const Editionen[] = {"DU Vodududez", "DE Vodezazedozi", "QX Etikett", "DU Vuzavedo", ""};

// A document that uses everything the format holds.
void reichesDokument() {
    G.Zedazorityp = 3;
    G.Rahmenliste[2].Verankert = -1;
    G.Rahmenliste[2].Proportional = -1;
    G.Rahmenliste[2].Sichtbar = 0;
    G.Rahmenliste[3].X = 123.7;
    G.Rahmenliste[3].Breite = 80.2;
    G.Rahmenliste[4].X = -0.5;
    G.Rahmenliste[5].z = 5;
    G.Rahmenliste[31].Sichtbar = 0; // the letterhead hides the RTF frame on every load
    for (int i = 1; i <= 30; ++i)
        G.Schriftliste[size_t(i)].Textstring = QStringLiteral("Text %1").arg(i);
    ClassSchrift& s1 = G.Schriftliste[1];
    s1.Textstring = "Hauptstr. 1\r\n12345 Berlin";
    s1.Angle = 90;
    s1.AusrichtungH = 2;
    s1.AusrichtungV = 1;
    s1.Bold = -1;
    s1.Italic = -1;
    s1.Underline = -1;
    s1.Strike = -1;
    s1.CharSpace = 3;
    s1.Color1 = 16777215;
    s1.Color2 = 255;
    s1.ColorCircle = 2;
    s1.ShadowDeep = 10;
    s1.ShadowType = 1;
    s1.ShadowWay = 2;
    s1.Height = 120;
    s1.widht = 300;
    s1.X = 40;
    s1.Top = 7.5;
    s1.z = 1;
    G.Schriftliste[2].fontname = "Frutiger Next LT W1G";
    G.Schriftliste[2].FontSize = Wert(10.5);
    G.Schriftliste[3].Textstring = "Zeile\r\n0";
    G.Schriftliste[4].Textstring.clear();
    G.Schriftliste[5].Textstring = QString::fromUtf8("Größe ÄÖÜ ß €");
    G.Schriftliste[6].Textstring = "Ende mit Umbruch\r\n";
    G.Schriftliste[20].Textstring = "12 Eier\r\n3 Tassen Mehl";
    // Frames on the label (a label load moves the current frame onto it otherwise).
    for (int i = 5; i <= 31; ++i) {
        G.Rahmenliste[size_t(i)].X = 10 * i;
        G.Rahmenliste[size_t(i)].Y = 5 * i;
    }

    G.Bildliste.resize(2);
    BildNeu(1);
    ClassBild& b = G.Bildliste[1];
    b.File = "C:\\Bilder\\logo.jpg";
    b.File_Dir = "C:\\Bilder";
    b.File_Name = "logo.jpg";
    b.File_Path = "C:\\Bilder\\";
    b.Helligkeit = -20;
    b.Kontrast = 15;
    b.Farbintensitaet = 120;
    b.Rotate = 9000;
    b.Gray = -1;
    b.bilddaten = 1;
    G.AnzahlBild = 1;
    RahmenNeu(32, "Bild", 1);
    G.Rahmenliste[32].bilddaten = 1;
    G.Linienliste.resize(2);
    LinieNeu(1);
    ClassLinie& l = G.Linienliste[1];
    l.Form = 17;
    l.Fuellung = -1;
    l.Height = 2.5f;
    l.widht = 0.25f;
    l.Color2 = 65280;
    l.Staerke = 4;
    G.AnzahlLinie = 1;
    RahmenNeu(33, "Linie", 1);
    G.RTFListe.push_back("Brief.rtf");
    G.AnzahlRTF = 2;

    ClassEtikett& e = G.Etikett;
    e.Bilddatei = "C:\\Hintergrund.jpg";
    e.Design = 4;
    e.Designbreite = 60;
    e.Drehung = 1;
    e.Farbe1 = 255;
    e.Farbe2 = 65535;
    e.Farbe3 = 16711680;
    e.Farbueberlauf = 2;
    e.Form = 1;
    e.Maskendatei = "maske.bmp";
    e.Muster = 12;
    e.Rahmen = 1;
    e.Abstand_x = 25;
    e.Abstand_y = 5;
    e.Anzahl_x = 3;
    e.Anzahl_y = 7;
    e.Breite = 635;
    e.Hoehe = 381;
    e.Links = 1;
    e.Oben = 2;
    e.Randlinks = 72;
    e.Randoben = 151;
    e.Randrechts = 3;
    e.Randunten = 4;
    e.Vorlage = 5;
    e.Schnittmarken = -1;
    e.Schnittrahmen = -1;

    G.Datensatzanzahl = 3;
    G.Datentabelle = Tabelle<Wert>(30, 3);
    for (int r = 1; r <= 3; ++r)
        for (int f = 1; f <= 30; ++f)
            if ((r + f) % 4) G.Datentabelle(f, r) = Wert(QString::fromUtf8("Wert %1/%2 ä").arg(r).arg(f));
    G.Datentabelle(5, 2) = Wert(42); // a number the panel stored
    // The data-bound picture shows field 21 of the current record: every pass takes it from there.
    G.Datentabelle(21, 1) = Wert(b.File);
    // Text elements 21 to 30 show the panel's fields of the current record: every pass copies
    // them from there, so the panel holds the same texts.
    for (int f = 1; f <= 10; ++f) {
        Text1Setzen(20 + f, G.Datentabelle(f, 1).Text());
        G.Schriftliste[size_t(20 + f)].Textstring = G.Datentabelle(f, 1).Text();
    }
}

ClassEtikett nurBogen(const ClassEtikett& e) {
    // Lines 13 to 27 belong to the settings; a load outside the label edition keeps them.
    ClassEtikett b;
    b.Abstand_x = e.Abstand_x;
    b.Abstand_y = e.Abstand_y;
    b.Anzahl_x = e.Anzahl_x;
    b.Anzahl_y = e.Anzahl_y;
    b.Breite = e.Breite;
    b.Hoehe = e.Hoehe;
    b.Links = e.Links;
    b.Oben = e.Oben;
    b.Randlinks = e.Randlinks;
    b.Randoben = e.Randoben;
    b.Randrechts = e.Randrechts;
    b.Randunten = e.Randunten;
    b.Vorlage = e.Vorlage;
    b.Schnittmarken = e.Schnittmarken;
    b.Schnittrahmen = e.Schnittrahmen;
    return b;
}

// A fresh start of the edition that keeps what does not come from a document: the sheet of the
// settings (lines 13 to 27 outside the label edition), the calendar panel's title and footer, and
// the data panel: its fields 21 to 30 and the current record (texts and picture), which a document
// of an edition without records does not bring back.
void neuStarten(const char* edition, const Programmzustand& vorher) {
    EditionStarten(edition);
    G.Etikett = nurBogen(vorher.Etikett);
    G.TextTitel = vorher.Schriftliste[1].Textstring;
    G.TextUnterschrift = vorher.Schriftliste[7].Textstring;
    for (int i = 21; i <= 30; ++i) {
        G.Text1[size_t(i)] = vorher.Text1[size_t(i)];
        G.Datentabelle(i - 20, 1) = vorher.Datentabelle(i - 20, 1);
    }
    G.Datentabelle(21, 1) = vorher.Datentabelle(21, 1);
}

TEST(Dokumentdatei, HinUndZurueckInJederEdition) {
    for (const char* edition : Editionen) {
        SCOPED_TRACE(edition);
        Programmumgebung u;
        EditionStarten(edition);
        reichesDokument();
        // The document as a pass leaves it: the load below ends with a pass, which writes the data
        // fields into texts 21 to 30, the record's picture into the data-bound picture and, in the
        // calendar edition, the last cell's text into the design texts it draws.
        SeiteZeichnen();
        const Programmzustand vorher = G;
        G.AktuelleDatei = u.Pfad("eins.qxd");
        ASSERT_TRUE(DateiSpeichern());

        neuStarten(edition, vorher);
        G.Zeichensperre = 0;
        G.AktuelleDatei = u.Pfad("eins.qxd");
        const long zuvor = SeiteZeichnenZaehler();
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
        EXPECT_EQ(SeiteZeichnenZaehler(), zuvor + 1);

        EXPECT_EQ(G.AnzahlRahmen, 33);
        EXPECT_EQ(G.AnzahlSchrift, 30);
        EXPECT_EQ(G.AnzahlBild, 1);
        EXPECT_EQ(G.AnzahlLinie, 1);
        EXPECT_EQ(G.AnzahlRTF, 2);
        EXPECT_EQ(G.Zedazorityp, 3);
        for (int i = 1; i <= 33; ++i) {
            // Positions and sizes come back rounded down, the element number as text, Data as 0.
            ClassRahmen erwartet = vorher.Rahmenliste[size_t(i)];
            erwartet.X = std::floor(erwartet.X);
            erwartet.Breite = std::floor(erwartet.Breite);
            erwartet.Objektnummer = Wert(erwartet.Objektnummer.Text());
            erwartet.Data = 0;
            EXPECT_EQ(G.Rahmenliste[size_t(i)], erwartet) << "Rahmen " << i;
        }
        EXPECT_EQ(G.Rahmenliste[3].X, 123);
        EXPECT_EQ(G.Rahmenliste[4].X, -1);
        for (int i = 1; i <= 30; ++i) {
            ClassSchrift erwartet = vorher.Schriftliste[size_t(i)];
            erwartet.FontSize = Wert(erwartet.FontSize.Text());
            EXPECT_EQ(G.Schriftliste[size_t(i)], erwartet) << "Text " << i;
        }
        EXPECT_EQ(G.Schriftliste[2].fontname, "Frutiger Next LT W1G");
        EXPECT_EQ(G.Schriftliste[2].FontSize.Text(), "10.5");
        EXPECT_EQ(G.Bildliste[1], vorher.Bildliste[1]);
        EXPECT_EQ(G.Linienliste[1], vorher.Linienliste[1]);
        EXPECT_EQ(G.RTFListe, vorher.RTFListe);
        EXPECT_EQ(G.Etikett, vorher.Etikett);
        const bool mitSaetzen =
            std::string(edition) == "DE Vodezazedozi" || std::string(edition) == "QX Etikett";
        EXPECT_EQ(G.Datensatzanzahl, mitSaetzen ? 3 : 10);
        if (mitSaetzen) {
            EXPECT_EQ(G.AktuellerDatensatz, 1);
            for (int r = 1; r <= 3; ++r)
                for (int f = 1; f <= 30; ++f)
                    EXPECT_EQ(G.Datentabelle(f, r).Text(), vorher.Datentabelle(f, r).Text()) << r << "/" << f;
            EXPECT_EQ(G.Text1[22], vorher.Datentabelle(2, 1).Text());
        }

        // Written again, the file is the same byte for byte.
        G.AktuelleDatei = u.Pfad("zwei.qxd");
        ASSERT_TRUE(DateiSpeichern());
        EXPECT_EQ(DateiLesen(u.Pfad("zwei.qxd")), DateiLesen(u.Pfad("eins.qxd")));
    }
}

TEST(Dokumentdatei, SchreiberZeilen) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    G.Zedazorityp = 7;
    G.Rahmenliste[1].X = 123.7;
    G.Rahmenliste[1].Breite = 80.2;
    G.Rahmenliste[2].X = -0.5;
    G.Schriftliste[1].Textstring = "oben\r\nunten";
    G.Schriftliste[2].Textstring = "nur LF\nzweite";
    G.Schriftliste[3].FontSize = Wert(QStringLiteral("12 pt"));
    G.Schriftliste[4].Height = 12.5;
    G.Schriftliste[5].Bold = -1;
    G.AktuelleDatei = u.Pfad("a.qxv");
    ASSERT_TRUE(DateiSpeichern());
    const QByteArray bytes = DateiLesen(u.Pfad("a.qxv"));
    QStringList z = Dateisystem::AusAnsi(bytes).split("\r\n");
    ASSERT_EQ(z.last(), ""); // every line ends in CR LF
    z.removeLast();
    EXPECT_FALSE(Dateisystem::AusAnsi(bytes).remove("\r\n").contains('\n'));
    EXPECT_EQ(z.mid(0, 11), QStringList({"QX Datenfile", "DE Vodezazedozi", "800", "7", "Reserve", "Reserve",
                                         "Reserve", "Reserve", "Reserve", "Rahmen", "31"}));
    // frame 1: Breite, Höhe, Objektnummer, Objekttyp, Sichtbar, Proportional, Verankert, X, Y, z, bilddaten
    EXPECT_EQ(z.mid(11, 11),
              QStringList({"80", "200", "1", "Schrift", "-1", "0", "0", "123", "100", "1", "0"}));
    EXPECT_EQ(z[22 + 7], "-1"); // frame 2 at X = -0.5
    int schrift = int(z.indexOf("Schrift", 12 + 31 * 11 - 1));
    ASSERT_EQ(schrift, 11 + 31 * 11);
    EXPECT_EQ(z[schrift + 1], "30");
    const int t1 = schrift + 2;
    EXPECT_EQ(z.mid(t1 + 19, 4), QStringList({"0", "oben", "unten", "0"})); // Strike, two text lines, Top
    const int t2 = t1 + 28;
    EXPECT_EQ(z.mid(t2 + 20, 2), QStringList({"nur LF", "zweite"}));
    const int t3 = t2 + 28;
    EXPECT_EQ(z[t3 + 10], "12 pt");
    const int t4 = t3 + 27;
    EXPECT_EQ(z[t4 + 11], "12.5");
    const int t5 = t4 + 27;
    EXPECT_EQ(z[t5 + 3], "-1");
    // No images and no lines: the RTF section follows at once.
    int bild = int(z.indexOf("Bild"));
    EXPECT_EQ(z.mid(bild, 6), QStringList({"Bild", "0", "Linie", "0", "RTF", "1"}));
    EXPECT_EQ(z[bild + 6], "RTF1.rtf");
    // Sheet (27 lines), then 10 records of 30 fields, then the end line.
    EXPECT_EQ(z.size(), bild + 7 + 27 + 1 + 300 + 1);
    EXPECT_EQ(z[bild + 7 + 27], "10");
    EXPECT_EQ(z.last(), "-1");

    // A letterhead document has no records: its sheet block is followed by the end line.
    EditionStarten("DU Vodududez");
    G.AktuelleDatei = u.Pfad("b.qxb");
    ASSERT_TRUE(DateiSpeichern());
    QStringList b = Dateisystem::AusAnsi(DateiLesen(u.Pfad("b.qxb"))).split("\r\n");
    b.removeLast();
    EXPECT_EQ(b.size(), int(b.lastIndexOf("RTF")) + 3 + 27 + 1);
    EXPECT_EQ(b.last(), "-1");
}

TEST(Dokumentdatei, DeutschesZahlenformat) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    ZahlenformatSetzen(Zahlenformat::Komma());
    G.Schriftliste[1].Height = 12.5;
    G.Schriftliste[1].Top = 0.5;
    G.Schriftliste[2].FontSize = Wert(10.5);
    G.Rahmenliste[1].X = 99.9;
    G.AktuelleDatei = u.Pfad("k.qxb");
    const bool ok = DateiSpeichern();
    QStringList z = Dateisystem::AusAnsi(DateiLesen(u.Pfad("k.qxb"))).split("\r\n");
    const int t1 = int(z.indexOf("Schrift", 11 + 31 * 11)) + 2;
    EXPECT_TRUE(ok);
    EXPECT_EQ(z[t1 + 11], "12,5");
    EXPECT_EQ(z[t1 + 21], "0,5");
    EXPECT_EQ(z[t1 + 27 + 10], "10,5");
    EXPECT_EQ(z[11 + 7], "99");
    // Read back in the same locale: the decimal comma converts; Height is rounded down and the
    // Top line "0,5" (no text continuation: the next text starts) by the leading-number rule.
    G.Zeichensperre = 0;
    EXPECT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    ZahlenformatSetzen(Zahlenformat::Punkt());
    EXPECT_EQ(G.Schriftliste[1].Height, 12);
    EXPECT_EQ(G.Schriftliste[2].FontSize.Text(), "10,5");
}

// Lines of a multi-line text that look like the Top line do not shift the rest of the file.
TEST(Dokumentdatei, MehrzeiligeTexteBleibenGanz) {
    const QStringList texte[] = {
        {"Hauptstr. 1", "12345 Berlin"}, {"Zeile", "0"}, {"a", "", "c"},
        {"Preis", "3,50 EUR", "7 Tage"}, {"", ""},       {"1", "2", "3"},
    };
    for (const QStringList& t : texte) {
        SCOPED_TRACE(t.join("|").toStdString());
        for (int wo : {1, 15, 30}) {
            Programmumgebung u;
            EditionStarten("DU Vodududez");
            Dokumentbauer b;
            b.Textzeilen[wo] = t;
            b.Textzeilen[wo == 30 ? 29 : wo + 1] = {"Nachbar"};
            ZeilenSchreiben(u.Pfad("m.qxb"), b.Zeilen());
            G.AktuelleDatei = u.Pfad("m.qxb");
            ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
            EXPECT_EQ(G.Schriftliste[size_t(wo)].Textstring, t.join("\r\n"));
            EXPECT_EQ(G.Schriftliste[size_t(wo)].z, wo);
            EXPECT_EQ(G.Schriftliste[size_t(wo == 30 ? 29 : wo + 1)].Textstring, "Nachbar");
            EXPECT_EQ(G.Schriftliste[size_t(wo)].fontname, "Arial");
            EXPECT_EQ(G.Text1[1], G.Schriftliste[1].Textstring);
        }
    }
}

// Every text with continuation lines that the legacy reader would take for the Top line.
TEST(Dokumentdatei, VieleZahlenzeilenInAllenTexten) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Dokumentbauer b;
    b.Bilder = 1;
    std::map<int, QString> erwartet;
    for (int i = 1; i <= 30; ++i) {
        QStringList t{QStringLiteral("Zeile %1").arg(i)};
        for (int k = 0; k < 12; ++k)
            t << (k % 3 == 0 ? QStringLiteral("0") : QString::number(k + i));
        if (i % 2) t << "-1";
        b.Textzeilen[i] = t;
        erwartet[i] = t.join("\r\n");
    }
    ZeilenSchreiben(u.Pfad("z.qxb"), b.Zeilen());
    G.AktuelleDatei = u.Pfad("z.qxb");
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(G.Schriftliste[size_t(i)].Textstring, erwartet[i]) << i;
        EXPECT_EQ(G.Schriftliste[size_t(i)].z, i);
        EXPECT_EQ(G.Schriftliste[size_t(i)].fontname, "Arial");
    }
    EXPECT_EQ(G.Bildliste[1].File, "C:\\bild1.jpg");
}

// The last text may hold lines that read like the end of a document (pasted from one): a reading
// that takes them for images, sheet and records leaves the file's real end behind and is not
// taken. Saved by the program and opened again, the text is the same.
TEST(Dokumentdatei, TextMitDemEndeEinesDokumentsBleibtGanz) {
    for (const char* edition : {"DU Vodududez", "DE Vodezazedozi"}) {
        SCOPED_TRACE(edition);
        Programmumgebung u;
        EditionStarten(edition);
        Dokumentbauer muster;
        muster.Edition = edition;
        muster.Bilder = 1;
        // Texts 21 to 30 of a card show the record's fields: the card's last text is one more.
        if (G.Visitenkartenmodus != 0) muster.Datensaetze = 1, muster.Texte = 31;
        const QStringList z = muster.Zeilen();
        // From the last text's Top line on: the end of a text record, images, sheet and records.
        const QStringList text = QStringList{"Kopie:"} + z.mid(z.lastIndexOf("Bild") - 6);
        Dokumentbauer b = muster;
        const int letzter = b.Texte;
        b.Textzeilen[letzter] = text;
        b.Textzeilen[20] = {"Nachbar"};
        ZeilenSchreiben(u.Pfad("t.qxd"), b.Zeilen());
        for (const char* name : {"t.qxd", "t2.qxd"}) {
            SCOPED_TRACE(name);
            G.AktuelleDatei = u.Pfad(name);
            ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
            EXPECT_EQ(G.Schriftliste[size_t(letzter)].Textstring, text.join("\r\n"));
            EXPECT_EQ(G.Schriftliste[20].Textstring, "Nachbar");
            EXPECT_EQ(G.AnzahlBild, 1);
            G.AktuelleDatei = u.Pfad("t2.qxd");
            ASSERT_TRUE(DateiSpeichern());
        }
    }
}

// A file whose section names differ from the program's own is read by position, as it always was.
TEST(Dokumentdatei, AndereAbschnittsnamen) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Dokumentbauer b;
    QStringList z = b.Zeilen();
    z[z.lastIndexOf("Bild")] = "Bilder";
    z[z.lastIndexOf("Linie")] = "";
    z[9] = "Frames";
    ZeilenSchreiben(u.Pfad("a.qxb"), z);
    G.AktuelleDatei = u.Pfad("a.qxb");
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    EXPECT_EQ(G.Schriftliste[30].Textstring, "Text 30");
    EXPECT_EQ(G.RTFListe[1], "RTF1.rtf");
}

TEST(Dokumentdatei, SchriftnameBleibtErhalten) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Dokumentbauer b;
    b.Schriftarten[1] = "Gibt Es Nicht Sans";
    b.Schriftarten[2] = " Arial ";
    ZeilenSchreiben(u.Pfad("f.qxb"), b.Zeilen());
    G.AktuelleDatei = u.Pfad("f.qxb");
    ASSERT_TRUE(DateiLaden());
    EXPECT_EQ(G.Schriftliste[1].fontname, "Gibt Es Nicht Sans");
    EXPECT_EQ(G.Schriftliste[2].fontname, " Arial ");
    EXPECT_EQ(G.Schriftliste[3].fontname, "Arial");
}

struct Matrixfall {
    double F;
    const char* edition;
    const char* marke;
    bool saetzeGelesen;
    int felder;
    bool bildrahmenDazu;
};

// Every row of the layout by format number, in the business-card and the label edition.
TEST(Dokumentdatei, FormatMatrix) {
    const Matrixfall faelle[] = {
        {700, "DE Vodezazedozi", "Reserve", false, 20, true},
        {703, "DE Vodezazedozi", "Reserve", false, 20, true},
        {704, "DE Vodezazedozi", "Reserve", true, 20, true},
        {750, "DE Vodezazedozi", "Reserve", true, 20, true},
        {750, "DE Vodezazedozi", "Vorlage", false, 20, true},
        {800, "DE Vodezazedozi", "Reserve", true, 30, false},
        {800, "DE Vodezazedozi", "Vorlage", false, 30, false},
        {100, "DE Vodezazedozi", "Reserve", false, 20, false},
        {700, "QX Etikett", "Reserve", true, 20, true},
        {703, "QX Etikett", "Reserve", true, 20, true},
        {704, "QX Etikett", "Reserve", true, 20, true},
        {750, "QX Etikett", "Vorlage", true, 20, true},
        {800, "QX Etikett", "Reserve", true, 30, false},
        {800, "QX Etikett", "Vorlage", true, 30, false},
        {800, "DU Vodududez", "Reserve", false, 30, false},
        {750, "DU Vuzavedo", "Reserve", false, 20, false},
    };
    for (const Matrixfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.F << " " << f.edition << " " << f.marke);
        Programmumgebung u;
        EditionStarten(f.edition);
        Dokumentbauer b;
        b.F = f.F;
        b.Marke = f.marke;
        b.Bilder = 2;
        b.Linien = 1;
        b.Typ = "2";
        const bool blockImFile = std::string(f.edition) == "QX Etikett" ||
                                 (std::string(f.edition) == "DE Vodezazedozi" && f.saetzeGelesen);
        if (blockImFile) b.Datensaetze = 3;
        const Tabelle<Wert> alteTabelle = G.Datentabelle;
        const ClassEtikett alterBogen = G.Etikett;
        ZeilenSchreiben(u.Pfad("x.qxv"), b.Zeilen());
        G.AktuelleDatei = u.Pfad("x.qxv");
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();

        EXPECT_EQ(G.Zedazorityp, 2);
        EXPECT_EQ(G.AnzahlSchrift, 30);
        EXPECT_EQ(G.Schriftliste[20].Textstring, "Text 20");
        EXPECT_EQ(G.Linienliste[1].Form, 5);
        EXPECT_EQ(G.RTFListe[1], "RTF1.rtf");
        EXPECT_EQ(G.Bildliste[2].File, "C:\\bild2.jpg");
        EXPECT_EQ(G.Rahmenliste[34].Objekttyp, "Linie");
        if (f.F > 700) {
            EXPECT_EQ(G.Etikett.Bilddatei, "bild.jpg");
            EXPECT_EQ(G.Etikett.Muster, 7);
            const bool bogen = std::string(f.edition) == "QX Etikett";
            EXPECT_EQ(G.Etikett.Breite, bogen ? 700 : alterBogen.Breite);
            EXPECT_EQ(G.Etikett.Abstand_y, bogen ? 30 : alterBogen.Abstand_y);
        } else {
            EXPECT_EQ(G.Etikett, alterBogen);
        }
        if (f.saetzeGelesen) {
            EXPECT_EQ(G.Datensatzanzahl, 3);
            EXPECT_EQ(G.Datentabelle(f.felder, 3).Text(), QStringLiteral("3.%1").arg(f.felder));
            if (f.felder < 30) {
                EXPECT_TRUE(G.Datentabelle(21, 1).IstLeer());
            }
            EXPECT_EQ(G.AktuellerDatensatz, 1);
            EXPECT_EQ(G.Text1[21], "1.1");
        } else {
            EXPECT_EQ(G.Datensatzanzahl, 10);
            EXPECT_TRUE(G.Datentabelle == alteTabelle);
        }
        if (f.bildrahmenDazu) {
            EXPECT_EQ(G.AnzahlRahmen, 35);
            EXPECT_EQ(G.AnzahlBild, 3);
            const ClassRahmen& r = G.Rahmenliste[35];
            EXPECT_EQ(r.Objekttyp, "Bild");
            EXPECT_EQ(r.Objektnummer.Zahl(), 3);
            EXPECT_EQ(r.bilddaten, 1);
            EXPECT_EQ(r.z, 35);
            EXPECT_EQ(r.X, 400);
            EXPECT_EQ(r.Y, 1);
            EXPECT_EQ(r.Breite, 100);
            EXPECT_EQ(r.Hoehe, 100);
            EXPECT_EQ(G.Bildliste[3].bilddaten, 1);
            EXPECT_EQ(G.AktBild, 1);
        } else {
            EXPECT_EQ(G.AnzahlRahmen, 34);
            EXPECT_EQ(G.AnzahlBild, 2);
        }
        const bool karte =
            std::string(f.edition) == "DE Vodezazedozi" || std::string(f.edition) == "QX Etikett";
        EXPECT_EQ(G.AktRahmen, karte ? 21 : 1);
        EXPECT_EQ(G.AktSchrift, karte ? 21 : 1);
    }
}

TEST(Dokumentdatei, VorlageInDerVisitenkartenEdition) {
    for (const char* telefon : {"", "0221 4710 123"}) {
        SCOPED_TRACE(telefon);
        Programmumgebung u;
        EditionStarten("DE Vodezazedozi");
        G.Etikett.Breite = 850;
        G.Etikett.Form = 0;
        G.Datentabelle(5, 1) = Wert(QString(telefon));
        G.Datentabelle(2, 1) = Wert(QStringLiteral("Erika Mustermann"));
        Dokumentbauer b;
        b.Marke = "Vorlage";
        b.Datensaetze = 2;
        ZeilenSchreiben(u.Pfad("neu.lay"), b.Zeilen());
        G.LadeDatei = "neu";
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
        EXPECT_TRUE(G.LadeDatei.isEmpty());
        EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "neu.qxv");
        ASSERT_FALSE(u.ansicht.status.isEmpty());
        EXPECT_EQ(u.ansicht.status.last(), "Aktuelle Datei: " + G.Programmordner + "neu.qxv");
        // The template's sheet lines 9 and 13 to 27 are not applied, its records not read.
        EXPECT_EQ(G.Etikett.Form, 0);
        EXPECT_EQ(G.Etikett.Breite, 850);
        EXPECT_EQ(G.Etikett.Muster, 7);
        EXPECT_EQ(G.Datensatzanzahl, 10);
        EXPECT_EQ(G.Datentabelle(2, 1).Text(), "Erika Mustermann");
        // The address record is never written by the template load, empty phone field or not.
        EXPECT_EQ(G.Datentabelle(5, 1), Wert(QString(telefon)));
        if (QString(telefon).isEmpty()) {
            EXPECT_EQ(G.Text1[25], "Tel.:");
            EXPECT_EQ(G.Schriftliste[25].Textstring, "Tel.:");
        } else {
            // The phone number of the record is never overwritten; the panel shows it.
            EXPECT_EQ(G.Datentabelle(5, 1).Text(), telefon);
            EXPECT_EQ(G.Text1[25], telefon);
            EXPECT_EQ(G.Schriftliste[25].Textstring, telefon);
        }
    }
}

TEST(Dokumentdatei, VorlageSetztDenDateinamenDerEdition) {
    const std::pair<const char*, const char*> faelle[] = {{"DU Vodududez", "neu.qxb"},
                                                          {"QX Etikett", "neu.qxe"},
                                                          {"DE Vodezazedozi", "neu.qxv"},
                                                          {"", "neu.lay"}};
    for (const auto& [edition, name] : faelle) {
        Programmumgebung u;
        EditionStarten(edition);
        Dokumentbauer b;
        b.Datensaetze = 1;
        ZeilenSchreiben(u.Pfad("neu.lay"), b.Zeilen());
        G.LadeDatei = "neu";
        ASSERT_TRUE(DateiLaden()) << edition;
        EXPECT_EQ(G.AktuelleDatei, G.Programmordner + name);
    }
}

// A letterhead or calendar document opened in the card or label edition: where the records block
// is expected stands the end line, or a count of 0.
TEST(Dokumentdatei, KeineDatensaetze) {
    for (const char* edition : {"DE Vodezazedozi", "QX Etikett"}) {
        for (int anzahl : {-1, 0}) {
            SCOPED_TRACE(testing::Message() << edition << " " << anzahl);
            Programmumgebung u;
            EditionStarten(edition);
            Dokumentbauer b;
            b.Edition = "DU Vodududez";
            b.Datensaetze = anzahl;
            ZeilenSchreiben(u.Pfad("brief.qxb"), b.Zeilen());
            G.AktuelleDatei = u.Pfad("brief.qxb");
            ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
            // One counted, empty record.
            EXPECT_EQ(G.Datensatzanzahl, 1);
            EXPECT_EQ(G.AktuellerDatensatz, 1);
            EXPECT_TRUE(G.Datentabelle.Gueltig(30, 1));
            EXPECT_EQ(G.Text1[21], "");
            // Typing into a data field lands in that record, is saved and comes back.
            Text1Setzen(22, "Neu");
            EXPECT_EQ(G.Datensatzanzahl, 1);
            EXPECT_EQ(G.Datentabelle(2, 1).Text(), "Neu");
            G.AktuelleDatei = u.Pfad("zurueck.qxv");
            EXPECT_TRUE(DateiSpeichern());
            Text1Setzen(22, "");
            EXPECT_TRUE(DateiLaden());
            EXPECT_EQ(G.Datensatzanzahl, 1);
            EXPECT_EQ(G.Datentabelle(2, 1).Text(), "Neu");
            EXPECT_EQ(G.Text1[22], "Neu");
        }
    }
}

struct Kalenderfall {
    const char* zeile4;
    double typ;
    bool monatsbild;
    double vorlagenrahmen;
};

TEST(Dokumentdatei, Kalenderentwurf) {
    const Kalenderfall faelle[] = {
        {"5", 5, true, 39},  {"4", 4, true, 39}, {"3", 3, false, 38},   {"7", 7, false, 39},
        {"0", 6, false, 39}, {"", 6, false, 39}, {"abc", 6, false, 39},
    };
    for (const Kalenderfall& f : faelle) {
        SCOPED_TRACE(f.zeile4);
        Programmumgebung u;
        struct Ansicht : FakeAnsicht {
            int panel = 0;
            void KalenderpanelAnzeigen() override { ++panel; }
        } ansicht;
        Dienste::AnsichtSetzen(&ansicht);
        EditionStarten("DU Vuzavedo");
        G.Zedazorityp = 6;
        G.TextTitel = "Mein Kalender";
        G.TextUnterschrift = "Fußzeile";
        Dokumentbauer b;
        b.Edition = "DU Vuzavedo";
        b.Typ = f.zeile4;
        b.Linien = 7; // the seven frame design elements, frames 32 to 38
        ZeilenSchreiben(u.Pfad("kal.qxk"), b.Zeilen());
        G.AktuelleDatei = u.Pfad("kal.qxk");
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
        EXPECT_EQ(G.Zedazorityp, f.typ);
        EXPECT_EQ(G.Toolbar5Monatsbild, f.monatsbild);
        EXPECT_EQ(G.Vorlagenrahmen, f.vorlagenrahmen);
        for (int t = 1; t <= 7; ++t)
            EXPECT_EQ(G.CommandTypFarbe[size_t(t)],
                      t == f.typ ? G.FarbeMarkiert : (t == 6 ? G.FarbeNormal : 0));
        EXPECT_EQ(G.Schriftliste[1].Textstring, "Mein Kalender");
        EXPECT_EQ(G.Schriftliste[7].Textstring, QString::fromUtf8("Fußzeile"));
        EXPECT_EQ(G.Rahmenliste[1].Sichtbar, -1);
        EXPECT_EQ(G.Rahmenliste[7].Sichtbar, -1);
        EXPECT_EQ(G.Seitenzahl, f.typ == 5 || f.typ == 4 ? 12 : (f.typ == 3 ? 1 : (f.typ == 7 ? 4 : 53)));
        EXPECT_EQ(ansicht.panel, 1);
        EXPECT_TRUE(ansicht.status.isEmpty()); // the calendar shows no file in the status bar
        EXPECT_EQ(G.AktRahmen, 1);
        Dienste::AnsichtSetzen(nullptr);
    }
}

TEST(Dokumentdatei, BriefkopfVerstecktDenRTFRahmen) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Dokumentbauer b;
    ZeilenSchreiben(u.Pfad("b.qxb"), b.Zeilen());
    G.AktuelleDatei = u.Pfad("b.qxb");
    ASSERT_TRUE(DateiLaden());
    EXPECT_EQ(G.Rahmenliste[31].Objekttyp, "RTF");
    EXPECT_EQ(G.Rahmenliste[31].Sichtbar, 0);
    EXPECT_EQ(G.Rahmenliste[30].Sichtbar, -1);
    EXPECT_EQ(u.ansicht.zoom, 0);
    EXPECT_EQ(u.ansicht.markiert, 1);
}

TEST(Dokumentdatei, EtikettDokumentBringtSeinenBogen) {
    Programmumgebung u;
    EditionStarten("QX Etikett");
    Dokumentbauer b;
    b.Datensaetze = 1;
    ZeilenSchreiben(u.Pfad("e.qxe"), b.Zeilen());
    G.AktuelleDatei = u.Pfad("e.qxe");
    ASSERT_TRUE(DateiLaden());
    EXPECT_EQ(G.Etikett.Anzahl_x, 3);
    EXPECT_EQ(G.Etikett.Anzahl_y, 8);
    EXPECT_EQ(G.Etikett.Breite, 700);
    EXPECT_EQ(G.Etikett.Hoehe, 370);
    EXPECT_EQ(G.Etikett.Randlinks, 13);
    EXPECT_EQ(G.Etikett.Schnittmarken, -1);
    EXPECT_EQ(G.Etikett.Form, 1);
    EXPECT_EQ(u.ansicht.zoom, 1);
}

TEST(Dokumentdatei, ListenNachDemLaden) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    // More frames and elements in memory than in the file.
    for (int i = 32; i <= 40; ++i)
        RahmenNeu(i, "Schrift", 1);
    G.Bildliste.resize(6);
    G.AnzahlBild = 5;
    for (int i = 1; i <= 5; ++i)
        BildNeu(i);
    Dokumentbauer b;
    b.Rahmen = 25;
    ZeilenSchreiben(u.Pfad("k.qxb"), b.Zeilen());
    G.AktuelleDatei = u.Pfad("k.qxb");
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    EXPECT_EQ(G.AnzahlRahmen, 25);
    EXPECT_EQ(G.Rahmenliste.size(), 41u); // the frame list never shrinks
    EXPECT_EQ(G.Rahmenliste[30], ClassRahmen{});
    EXPECT_EQ(G.AnzahlBild, 0);
    EXPECT_EQ(G.Bildliste.size(), 6u); // no images: the list keeps its size
    EXPECT_EQ(G.Bildliste[3], ClassBild{});
    EXPECT_EQ(G.Schriftliste.size(), 31u);
}

TEST(Dokumentdatei, ZeichensperreVerhindertDasZeichnen) {
    for (uint8_t sperre : {uint8_t(255), uint8_t(0)}) {
        Programmumgebung u;
        EditionStarten("DE Vodezazedozi");
        Dokumentbauer b;
        b.F = 750;
        b.Datensaetze = 1;
        ZeilenSchreiben(u.Pfad("s.qxv"), b.Zeilen());
        G.AktuelleDatei = u.Pfad("s.qxv");
        G.Zeichensperre = sperre;
        const long vorher = SeiteZeichnenZaehler();
        ASSERT_TRUE(DateiLaden());
        EXPECT_EQ(SeiteZeichnenZaehler() - vorher, sperre ? 0 : 2); // the load and the added frame
        EXPECT_EQ(u.ansicht.markiert, 2);
    }
}

TEST(Dokumentdatei, FehlendeDateiAendertNichts) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    G.AktuelleDatei = G.AngezeigteDatei = u.Pfad("offen.qxv");
    G.LadeDatei = "neu"; // no neu.lay in the program folder
    const Dokumentstand vorher = Dokumentstand::Jetzt();
    EXPECT_FALSE(DateiLaden());
    EXPECT_TRUE(Dokumentstand::Jetzt() == vorher);
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("offen.qxv"));
    EXPECT_TRUE(G.LadeDatei.isEmpty());
    EXPECT_TRUE(u.nachrichten.meldungen.empty());

    G.AktuelleDatei = u.Pfad("gibtsnicht.qxv"); // File Open of a file that is gone
    EXPECT_FALSE(DateiLaden());
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("offen.qxv"));
    EXPECT_TRUE(Dokumentstand::Jetzt() == vorher);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());

    // Before any document was loaded or saved there is no name to go back to.
    G.AngezeigteDatei.clear();
    G.AktuelleDatei = u.Pfad("alt.qxv");
    G.LadeDatei = "neu";
    EXPECT_FALSE(DateiLaden());
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("alt.qxv"));
    G.AktuelleDatei = u.Pfad("gibtsnicht.qxv");
    EXPECT_FALSE(DateiLaden());
    EXPECT_TRUE(G.AktuelleDatei.isEmpty());
}

TEST(Dokumentdatei, NachAbgewiesenerDateiSpeichertDieAnzeigteDatei) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    Dokumentbauer b;
    ZeilenSchreiben(u.Pfad("gut.qxb"), b.Zeilen());
    QStringList kaputt = b.Zeilen();
    kaputt[12] = "breit";
    ZeilenSchreiben(u.Pfad("kaputt.qxb"), kaputt);
    const QByteArray kaputtBytes = DateiLesen(u.Pfad("kaputt.qxb"));
    G.AktuelleDatei = u.Pfad("gut.qxb");
    ASSERT_TRUE(DateiLaden());
    G.AktuelleDatei = u.Pfad("gespeichert.qxb"); // Save As
    ASSERT_TRUE(DateiSpeichern());
    G.AktuelleDatei = u.Pfad("kaputt.qxb"); // File Open
    EXPECT_FALSE(DateiLaden());
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("gespeichert.qxb"));
    ASSERT_TRUE(DateiSpeichern()); // Save
    EXPECT_EQ(DateiLesen(u.Pfad("kaputt.qxb")), kaputtBytes);
}

struct Schaden {
    const char* name;
    std::function<void(QStringList&)> anwenden;
};

// Damaged files of every kind are refused with a message, and nothing changes.
TEST(Dokumentdatei, BeschaedigteDateienWerdenAbgewiesen) {
    Dokumentbauer b;
    b.Bilder = 1;
    b.Linien = 1;
    b.Datensaetze = 2;
    const QStringList gut = b.Zeilen();
    const int rahmen = 10;                         // index of the frame count line
    const int schrift = rahmen + 1 + 33 * 11;      // "Schrift"
    const int bild = int(gut.lastIndexOf("Bild")); // the section names, not the frame types
    const int linie = int(gut.lastIndexOf("Linie"));
    const int rtf = int(gut.lastIndexOf("RTF"));
    const int saetze = rtf + 3 + 27;
    auto ersetzen = [](int i, const char* was) { return [i, was](QStringList& z) { z[i] = was; }; };
    auto kuerzen = [](int n) { return [n](QStringList& z) { z = z.mid(0, n); }; };
    const Schaden faelle[] = {
        {"falsche Kennung", ersetzen(0, "QX Datenfile ")},
        {"Kennung klein", ersetzen(0, "qx datenfile")},
        {"leere Datei", [](QStringList& z) { z.clear(); }},
        {"nur die Kennung", kuerzen(1)},
        {"Ende im Kopf", kuerzen(7)},
        {"Ende in den Rahmen", kuerzen(rahmen + 50)},
        {"Ende in den Texten", kuerzen(schrift + 100)},
        {"Ende nach dem letzten Text", kuerzen(bild)},
        {"Ende in den Bildern", kuerzen(bild + 5)},
        {"Ende in den Linien", kuerzen(linie + 5)},
        {"Ende im Bogen", kuerzen(rtf + 10)},
        {"Ende vor den Datensätzen", kuerzen(saetze)},
        {"Ende in den Datensätzen", kuerzen(saetze + 40)},
        {"Format keine Zahl", ersetzen(2, "achthundert")},
        {"Rahmenzahl keine Zahl", ersetzen(rahmen, "viele")},
        {"Rahmenbreite keine Zahl", ersetzen(rahmen + 1, "breit")},
        {"Sichtbar keine Zahl", ersetzen(rahmen + 5, "ja bitte")},
        {"z zu groß", ersetzen(rahmen + 10, "40000")},
        {"Textfarbe keine Zahl", ersetzen(schrift + 2 + 5, "rot")},
        {"Schriftgröße keine Zahl", ersetzen(schrift + 2 + 10, "groß")},
        {"Bildzahl keine Zahl", ersetzen(bild + 1, "x")},
        {"Bild Helligkeit keine Zahl", ersetzen(bild + 2 + 11, "hell")},
        {"Linienform keine Zahl", ersetzen(linie + 2 + 4, "Kreis")},
        {"Bogenbreite keine Zahl", ersetzen(rtf + 3 + 16, "70 mm")},
        {"Datensatzzahl keine Zahl", ersetzen(saetze, "zwei")},
        {"Rahmenzahl negativ", ersetzen(rahmen, "-3")},
        {"Rahmenzahl gebrochen", ersetzen(rahmen, "2.5")},
        {"Rahmenzahl riesig", ersetzen(rahmen, "99999999")},
        {"Textzahl riesig", ersetzen(schrift + 1, "30000")},
        {"Bildzahl negativ", ersetzen(bild + 1, "-1")},
        {"Datensatzzahl riesig", ersetzen(saetze, "1000000")},
        {"Datensatzzahl negativ", ersetzen(saetze, "-5")},
        {"Kalendertyp 9", ersetzen(3, "9")},
        {"Kalendertyp gebrochen", ersetzen(3, "2.5")},
        {"unbekannter Rahmentyp", ersetzen(rahmen + 1 + 3, "Kreis")},
        {"Element gibt es nicht", ersetzen(rahmen + 1 + 2, "31")},
        {"Elementnummer keine Zahl", ersetzen(rahmen + 1 + 2, "eins")},
        {"Bildrahmen ohne Bild", ersetzen(bild + 1, "0")},
    };
    for (const Schaden& s : faelle) {
        SCOPED_TRACE(s.name);
        Programmumgebung u;
        EditionStarten("DE Vodezazedozi");
        G.Zeichensperre = 0;
        G.AktuelleDatei = G.AngezeigteDatei = u.Pfad("offen.qxv");
        G.Schriftliste[3].Textstring = "im Speicher";
        QStringList z = gut;
        s.anwenden(z);
        ZeilenSchreiben(u.Pfad("kaputt.qxv"), z);
        const Dokumentstand vorher = Dokumentstand::Jetzt();
        const long gezeichnet = SeiteZeichnenZaehler();

        G.AktuelleDatei = u.Pfad("kaputt.qxv");
        EXPECT_FALSE(DateiLaden());
        EXPECT_FALSE(LetzterLadefehler().isEmpty());
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        // A file without the format tag is no document; one with it is damaged, and says where.
        const QString& text = u.nachrichten.meldungen[0].text;
        if (z.value(0) != "QX Datenfile") {
            EXPECT_EQ(text, "Falsches Datenformat");
        } else {
            EXPECT_TRUE(text.startsWith(
                QString::fromUtf8("Die Datei ist beschädigt und kann nicht geladen werden:\n")))
                << text.toStdString();
            EXPECT_TRUE(text.contains("kaputt.qxv")) << text.toStdString();
            EXPECT_TRUE(text.endsWith(LetzterLadefehler())) << text.toStdString();
        }
        EXPECT_EQ(u.nachrichten.meldungen[0].titel, "Warnung!");
        EXPECT_EQ(u.nachrichten.meldungen[0].knoepfe, Nachrichten::OkAbbrechen);
        // The page stays exactly as it was, and the next save goes to the document still shown.
        EXPECT_TRUE(Dokumentstand::Jetzt() == vorher);
        EXPECT_EQ(G.AktuelleDatei, u.Pfad("offen.qxv"));
        EXPECT_EQ(SeiteZeichnenZaehler(), gezeichnet);
        EXPECT_EQ(u.ansicht.markiert, 0);
    }
    // The undamaged file is read.
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    ZeilenSchreiben(u.Pfad("gut.qxv"), gut);
    G.AktuelleDatei = u.Pfad("gut.qxv");
    EXPECT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
}

// The reason names the line that holds the bad value, also where a Top line is no number: the
// legacy reading takes such a line for a line of its text and failed 15 lines further on. A
// template of the card edition keeps its records and is read the legacy way only.
TEST(Dokumentdatei, SchadenNenntSeineZeile) {
    for (const char* marke : {"Reserve", "Vorlage"}) {
        SCOPED_TRACE(marke);
        Dokumentbauer b;
        b.Marke = marke;
        b.Bilder = 1;
        b.Linien = 1;
        b.Datensaetze = 1;
        b.Textzeilen[1] = {""};
        b.Textzeilen[2] = {"Hauptstr. 1", "zweite Zeile"};
        const QStringList gut = b.Zeilen();
        const int rahmen = 10;
        const int text1 = rahmen + 1 + 33 * 11 + 2; // 20 lines, the text line, Top and five more
        const int text3 = text1 + 27 + 28;
        const int bild = int(gut.lastIndexOf("Bild"));
        struct Fall {
            const char* name;
            int index;
            const char* wert;
        };
        const Fall faelle[] = {
            {"Rahmenbreite", rahmen + 1, "breit"},
            {"Textfarbe", text1 + 5, "rot"},
            {"Top des ersten Textes", text1 + 21, "oben"},
            {"Top des dritten Textes", text3 + 21, "x"},
            {"Unterstrichen des dritten Textes", text3 + 22, "ja"},
            {"Bild Helligkeit", bild + 2 + 11, "hell"},
        };
        Leseart art;
        art.Visitenkarten = true;
        Dokumentinhalt d;
        ASSERT_TRUE(DokumentLesen(gut, art, d, nullptr));
        for (const Fall& f : faelle) {
            QStringList z = gut;
            z[f.index] = f.wert;
            QString grund;
            EXPECT_FALSE(DokumentLesen(z, art, d, &grund)) << f.name;
            EXPECT_EQ(grund, QStringLiteral("keine Zahl (Zeile %1)").arg(f.index + 1)) << f.name;
        }
    }
}

// A font name longer than any font has is damage, as a number that is none is: the file is refused
// and the reason names the line. A line of megabytes is refused without being read into memory.
TEST(Dokumentdatei, ZuLangeSchriftnamenWerdenAbgewiesen) {
    Dokumentbauer b;
    const QStringList gut = b.Zeilen();
    // The first text's font name: behind the frames (11 lines each), the section name and count.
    const int schriftname = 10 + 1 + gut.value(10).toInt() * 11 + 2 + 9;
    ASSERT_EQ(gut.value(schriftname - 11), "Schrift");
    struct Fall {
        qsizetype laenge;
        const char* grund; // empty: the document is read
    };
    const Fall faelle[] = {
        {255, ""},
        {256, "Schriftname zu lang (Zeile %1)"},
        {1024 * 1024, "Schriftname zu lang (Zeile %1)"},
        {1024 * 1024 + 1, "Zeile zu lang (Zeile %1)"},
        {24 * 1024 * 1024, "Zeile zu lang (Zeile %1)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.laenge);
        Programmumgebung u;
        EditionStarten("DE Vodezazedozi");
        G.Zeichensperre = 0;
        G.AktuelleDatei = G.AngezeigteDatei = u.Pfad("offen.qxv");
        QStringList z = gut;
        z[schriftname] = QString(f.laenge, u'A');
        ZeilenSchreiben(u.Pfad("name.qxv"), z);
        z.clear();
        const Dokumentstand vorher = Dokumentstand::Jetzt();
        G.AktuelleDatei = u.Pfad("name.qxv");
        bool geladen = false;
        const qint64 spitze = Speicherspitze::Messen([&] { geladen = DateiLaden(); });
        if (*f.grund == 0) {
            EXPECT_TRUE(geladen) << LetzterLadefehler().toStdString();
            EXPECT_EQ(G.Schriftliste[1].fontname.size(), f.laenge);
            continue;
        }
        EXPECT_FALSE(geladen);
        const QString grund = QString::fromLatin1(f.grund).arg(schriftname + 1);
        EXPECT_EQ(LetzterLadefehler(), grund);
        ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
        EXPECT_EQ(u.nachrichten.meldungen[0].text,
                  QString::fromUtf8("Die Datei ist beschädigt und kann nicht geladen werden:\n%1\n%2")
                      .arg(u.Pfad("name.qxv"), grund));
        EXPECT_TRUE(Dokumentstand::Jetzt() == vorher);
        EXPECT_EQ(G.AktuelleDatei, u.Pfad("offen.qxv"));
        // The reader keeps no more of a line than its bound: never the 24 MB line as text (48 MB).
        EXPECT_LT(spitze, 12 * 1024 * 1024);
    }
}

// A large file that is no document costs nothing to refuse: its first line is read, not the rest;
// and a file far larger than any document is refused by its size.
TEST(Dokumentdatei, GrosseFremdeDateienWerdenOhneLesenAbgewiesen) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    G.Zeichensperre = 0;
    G.AktuelleDatei = G.AngezeigteDatei = u.Pfad("offen.qxv");
    const Dokumentstand vorher = Dokumentstand::Jetzt();
    {
        QFile leer(u.Pfad("leerzeilen.qxv"));
        ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 20, '\n');
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(leer.write(block), block.size());
        // Sparse: nothing of it is written to the disk.
        QFile riesig(u.Pfad("riesig.qxv"));
        ASSERT_TRUE(riesig.open(QIODevice::WriteOnly));
        riesig.write(Dokumentkennung.toLatin1() + "\r\n");
        ASSERT_TRUE(riesig.resize(qint64(128) * 1024 * 1024 + 1));
    }
    G.AktuelleDatei = u.Pfad("leerzeilen.qxv");
    bool geladen = true;
    const qint64 spitze = Speicherspitze::Messen([&] { geladen = DateiLaden(); });
    EXPECT_FALSE(geladen);
    EXPECT_LT(spitze, 4 * 1024 * 1024);
    ASSERT_EQ(u.nachrichten.meldungen.size(), 1u);
    EXPECT_EQ(u.nachrichten.meldungen[0].text, "Falsches Datenformat");

    G.AktuelleDatei = u.Pfad("riesig.qxv");
    EXPECT_FALSE(DateiLaden());
    ASSERT_EQ(u.nachrichten.meldungen.size(), 2u);
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.contains(QStringLiteral("höchstens 128 MB")))
        << u.nachrichten.meldungen[1].text.toStdString();
    EXPECT_TRUE(u.nachrichten.meldungen[1].text.contains(u.Pfad("riesig.qxv")));
    EXPECT_TRUE(Dokumentstand::Jetzt() == vorher);
    EXPECT_EQ(G.AktuelleDatei, u.Pfad("offen.qxv"));
}

TEST(Dokumentdatei, ZuWenigeRahmenOderTexteFuerDieEdition) {
    struct Fall {
        const char* edition;
        int texte, rahmen;
        bool gelesen;
    };
    const Fall faelle[] = {
        {"DE Vodezazedozi", 29, 29, false}, {"QX Etikett", 30, 29, false}, {"DU Vodududez", 20, 20, true},
        {"DU Vodududez", 19, 19, false},    {"DU Vuzavedo", 20, 7, true},  {"DU Vuzavedo", 20, 6, false},
        {"DU Vodududez", 20, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.edition << " " << f.texte << " " << f.rahmen);
        Programmumgebung u;
        EditionStarten(f.edition);
        Dokumentbauer b;
        b.Texte = f.texte;
        b.Rahmen = f.rahmen;
        b.RTF = 0;
        b.Datensaetze = 1;
        ZeilenSchreiben(u.Pfad("w.qxd"), b.Zeilen());
        G.AktuelleDatei = u.Pfad("w.qxd");
        EXPECT_EQ(DateiLaden(), f.gelesen) << LetzterLadefehler().toStdString();
    }
}

TEST(Dokumentdatei, ZeilenNachDemEndeWerdenNichtGelesen) {
    Programmumgebung u;
    EditionStarten("DE Vodezazedozi");
    Dokumentbauer b;
    b.Datensaetze = 1;
    QStringList z = b.Zeilen();
    z.removeLast(); // without the end line
    ZeilenSchreiben(u.Pfad("o.qxv"), z);
    G.AktuelleDatei = u.Pfad("o.qxv");
    EXPECT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    z << "-1"
      << "Müll"
      << "mehr Müll";
    ZeilenSchreiben(u.Pfad("o.qxv"), z);
    EXPECT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
}

// The close question compares the document with the state noted at the open or save. Each block
// of records keeps its own digest: a change anywhere is seen, at a block's first and last record
// and in the last, partial block; a change undone, a table only read or made anew with the same
// content counts as unchanged. Nine blocks: new ones are made on several threads.
TEST(Dokumentdatei, JedeGeaenderteAdresseWirdBemerkt) {
    Programmumgebung u;
    StartwerteSetzen();
    G.Etikettmodus = -1;
    constexpr int Saetze = 9000;
    G.Datentabelle = Tabelle<Wert>(30, Saetze);
    for (int r = 1; r <= Saetze; ++r)
        for (int f : {1, 2, 5, 30})
            G.Datentabelle(f, r) = Wert(QStringLiteral("Feld %1 von %2").arg(f).arg(r));
    G.Datensatzanzahl = Saetze;
    DokumentstandMerken();
    EXPECT_FALSE(DokumentGeaendert());

    struct Fall {
        int feld, satz;
    };
    for (const Fall f : {Fall{1, 1}, Fall{2, 1023}, Fall{5, 1024}, Fall{30, 2047}, Fall{3, 2048}, Fall{2, 8191}, Fall{1, Saetze}}) {
        SCOPED_TRACE(testing::Message() << "Feld " << f.feld << ", Satz " << f.satz);
        const Wert vorher = G.Datentabelle(f.feld, f.satz);
        G.Datentabelle(f.feld, f.satz) = Wert(QStringLiteral("geändert"));
        EXPECT_TRUE(DokumentGeaendert());
        G.Datentabelle(f.feld, f.satz) = vorher;
        EXPECT_FALSE(DokumentGeaendert());
    }

    // Read through the program's own (writable) table: nothing changed.
    EXPECT_EQ(G.Datentabelle(2, 1500).Text(), QStringLiteral("Feld 2 von 1500"));
    EXPECT_FALSE(DokumentGeaendert());

    G.Datensatzanzahl = Saetze - 1;
    EXPECT_TRUE(DokumentGeaendert());
    G.Datensatzanzahl = Saetze;
    EXPECT_FALSE(DokumentGeaendert());

    // The same content in a table made anew (as an import or undo makes it), then one of its cells
    // changed after the copy.
    Tabelle<Wert> kopie = G.Datentabelle;
    kopie.Dimensionieren(30, Saetze + 10);
    G.Datentabelle = std::move(kopie);
    EXPECT_FALSE(DokumentGeaendert());
    Tabelle<Wert> zweite = G.Datentabelle;
    zweite(5, 8500) = Wert(QStringLiteral("nur in der Kopie"));
    G.Datentabelle = std::move(zweite);
    EXPECT_TRUE(DokumentGeaendert());
}

TEST(Dokumentdatei, SchreibfehlerWirdGemeldet) {
    Programmumgebung u;
    EditionStarten("DU Vodududez");
    DateiSchreiben(u.Pfad("datei"), "kein Ordner");
    for (const QString& ziel : {u.Pfad("fehlt/x.qxb"), u.Pfad("datei/x.qxb"), QString()}) {
        G.AktuelleDatei = ziel;
        QString fehler;
        EXPECT_FALSE(DateiSpeichern(&fehler)) << ziel.toStdString();
        EXPECT_FALSE(fehler.isEmpty());
    }
}

} // namespace

namespace {

// The label edition with `saetze` records of an address list, saved as `pfad`; the table saved.
Tabelle<Wert> grossesEtikettdokument(const QString& pfad, int saetze,
                                     const std::function<void(Tabelle<Wert>&)>& aendern = nullptr) {
    EditionStarten("QX Etikett");
    Tabelle<Wert> t(30, saetze);
    for (int r = 1; r <= saetze; ++r) {
        t(1, r) = Wert(QStringLiteral("Firma %1 Gebäudereinigung GmbH & Co. KG").arg(r));
        t(2, r) = Wert(QString::fromUtf8("Frau Dr. Schäfer-%1").arg(r));
        t(3, r) = Wert(QString::fromUtf8("Lindenstraße %1").arg(r % 200 + 1));
        t(4, r) = Wert(QString::fromUtf8("%1 Köln").arg(10000 + r % 89999));
        t(7, r) = Wert(QStringLiteral("kontakt%1@gebaeude-koeln.de").arg(r));
        t(13, r) = Wert(QStringLiteral("%1").arg(100000000 + r));
    }
    if (aendern) aendern(t);
    G.Datentabelle = t;
    G.Datensatzanzahl = saetze;
    G.AktuelleDatei = pfad;
    EXPECT_TRUE(DateiSpeichern());
    return t;
}

void tabellenGleich(const Tabelle<Wert>& gelesen, const Tabelle<Wert>& erwartet, int saetze) {
    for (int r = 1; r <= saetze; ++r)
        for (int f = 1; f <= 30; ++f)
            if (!(gelesen(f, r).Text() == erwartet(f, r).Text()))
                FAIL() << "Datensatz " << r << " Feld " << f << ": " << gelesen(f, r).Text().toStdString();
}

} // namespace

// A label document of many records is read into its table as the address table is: the lines of
// the records are never all held as strings beside it.
TEST(Dokumentdatei, VieleDatensaetzeOhneZeilenliste) {
    Programmumgebung u;
    constexpr int Saetze = 20000;
    const Tabelle<Wert> erwartet = grossesEtikettdokument(u.Pfad("kunden.qxe"), Saetze);
    // What the table holds on the heap, as the load makes it.
    qint64 tabelle = 0;
    {
        const qint64 vorher = Speicherspitze::Belegt();
        const Tabelle<Wert> kopie = erwartet;
        tabelle = Speicherspitze::Belegt() - vorher;
    }
    G.Datentabelle = Tabelle<Wert>(30, 1);
    G.Datensatzanzahl = 1;
    G.Zeichensperre = 255;
    bool geladen = false;
    const qint64 spitze = Speicherspitze::Messen([&] { geladen = DateiLaden(); });
    ASSERT_TRUE(geladen) << LetzterLadefehler().toStdString();
    ASSERT_EQ(G.Datensatzanzahl, Saetze);
    tabellenGleich(G.Datentabelle, erwartet, Saetze);
    EXPECT_LT(spitze, tabelle * 2) << "Tabelle " << tabelle;
}

// Records whose fields look like the lines around them (a number that would count the records
// after it, section names, the end line) and blank lines after the end: the load finds the same
// records as the reading of every line does.
TEST(Dokumentdatei, DatensaetzeWieAbschnittszeilen) {
    constexpr int Saetze = 2000;
    struct Fall {
        const char* was;
        std::function<void(Tabelle<Wert>&)> aendern;
        int leerzeilen;
    };
    const Fall faelle[] = {
        {"gewöhnlich", nullptr, 0},
        // Field 30 of record 1500 stands where the count of 500 records would stand.
        {"Zahl an der Stelle einer Anzahl",
         [](Tabelle<Wert>& t) { t(30, 1500) = Wert(QStringLiteral("500")); }, 0},
        {"Abschnittsnamen",
         [](Tabelle<Wert>& t) {
             const char* namen[] = {"Bild", "Linie", "RTF", "-1", "0", "Schrift", "Rahmen"};
             for (int r = 1; r <= Saetze; r += 7)
                 for (int f = 1; f <= 30; f += 3)
                     t(f, r) = Wert(QString::fromLatin1(namen[(r + f) % 7]));
             t(30, Saetze) = Wert(QStringLiteral("-1"));
         },
         0},
        {"Leerzeilen am Ende", nullptr, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Programmumgebung u;
        const Tabelle<Wert> erwartet = grossesEtikettdokument(u.Pfad("liste.qxe"), Saetze, f.aendern);
        if (f.leerzeilen > 0) {
            QFile datei(u.Pfad("liste.qxe"));
            ASSERT_TRUE(datei.open(QIODevice::Append));
            datei.write(QByteArray("\r\n").repeated(f.leerzeilen));
        }
        G.Datentabelle = Tabelle<Wert>(30, 1);
        G.Datensatzanzahl = 1;
        G.Zeichensperre = 255;
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
        ASSERT_EQ(G.Datensatzanzahl, Saetze);
        tabellenGleich(G.Datentabelle, erwartet, Saetze);
    }
}
