#include "support/Fakes.h"

#include "calendar/Feiertage.h"
#include "calendar/Kalenderbedienung.h"
#include "calendar/modZedazori.h"
#include "files/Dokumentbauer.h"
#include "files/modDaten.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

// The factory program folder data/ as the editions start from it.

namespace {

QString datenordner() {
    return QStringLiteral(QX_QUELLORDNER "/data");
}

// A program folder seeded like the run script does: the edition's files, then the common ones.
void einrichten(Programmumgebung& u, const char* ordner, const char* programmname) {
    const QString edition = datenordner() + QStringLiteral("/editionen/") + QString::fromLatin1(ordner);
    for (const QString& n : QDir(edition).entryList(QDir::Files))
        QFile::copy(edition + u'/' + n, u.Pfad(n));
    ZustandZuruecksetzen();
    StartwerteSetzen();
    IniLesen();
    EXPECT_EQ(G.Programmname, programmname);
    EditionWaehlen();
}

QStringList zeilen(const QString& pfad) {
    QStringList z = Dateisystem::AusAnsi(DateiLesen(pfad)).split(QStringLiteral("\r\n"));
    z.removeLast();
    return z;
}

// Every visible template frame lies on the card or page.
void sichtbareRahmenAufDerKarte(double breite, double hoehe, const char* was) {
    for (int i = 1; i <= 31; ++i) {
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        if (r.Sichtbar == 0) continue;
        EXPECT_GE(r.X, 0) << was << " Rahmen " << i;
        EXPECT_GE(r.Y, 0) << was << " Rahmen " << i;
        EXPECT_LE(r.X + r.Breite, breite) << was << " Rahmen " << i;
        EXPECT_LE(r.Y + r.Hoehe, hoehe) << was << " Rahmen " << i;
    }
}

// What the layout file format requires: the tag, a format number of 799 or less, frame records of
// 10 lines with numbers where numbers belong, then "Schrift" and text records of 27 lines.
void layoutformatPruefen(const QStringList& z, const std::string& name) {
    ASSERT_GE(z.size(), 12) << name;
    EXPECT_EQ(z[0], "QX Datenfile") << name;
    auto format = NachDouble(z[2]);
    ASSERT_TRUE(format.ok()) << name;
    EXPECT_LE(format.Wert, 799) << name;
    auto n = NachLong(z[10]);
    ASSERT_TRUE(n.ok()) << name;
    EXPECT_GE(n.Wert, 30) << name; // every template text frame is arranged
    qsizetype pos = 11;
    for (int i = 1; i <= n.Wert; ++i, pos += 10) {
        ASSERT_LT(pos + 9, z.size()) << name;
        for (int k : {0, 1, 7, 8})
            EXPECT_TRUE(NachDouble(z[pos + k]).ok()) << name << " Rahmen " << i << " Zeile " << k + 1;
        EXPECT_TRUE(NachFlag(z[pos + 4]).ok()) << name << " Rahmen " << i;
        for (int k : {5, 6, 9})
            EXPECT_TRUE(NachInteger(z[pos + k]).ok()) << name << " Rahmen " << i << " Zeile " << k + 1;
        EXPECT_EQ(z[pos + 3], "Schrift") << name << " Rahmen " << i;
    }
    ASSERT_LT(pos + 1, z.size()) << name;
    EXPECT_EQ(z[pos], "Schrift") << name;
    auto m = NachLong(z[pos + 1]);
    ASSERT_TRUE(m.ok()) << name;
    pos += 2 + 27 * m.Wert;
    ASSERT_LT(pos, z.size()) << name;
    EXPECT_EQ(z[pos], "Bild") << name;
}

void layoutsAnwenden(Programmumgebung& u) {
    for (int n = 1; n <= 5; ++n) {
        const std::string name = "Layout" + std::to_string(n) + ".lay";
        layoutformatPruefen(zeilen(u.Pfad(QString::fromStdString(name))), name);
        G.LadeDatei = G.Programmordner + QString::fromStdString(name);
        LayoutLaden();
        EXPECT_TRUE(u.nachrichten.meldungen.empty()) << name;
        sichtbareRahmenAufDerKarte(G.Etikett.Breite, G.Etikett.Hoehe, name.c_str());
        EXPECT_EQ(G.Rahmenliste[31].Objekttyp, "RTF");
        EXPECT_NE(G.Rahmenliste[22].Sichtbar, 0) << name; // the name is on every arrangement
    }
}

TEST(Werksdaten, Visitenkarten) {
    Programmumgebung u;
    einrichten(u, "visitenkarten", "DE Vodezazedozi");
    EXPECT_EQ(G.Etikett.Breite, 850);
    EXPECT_EQ(G.Etikett.Hoehe, 540);
    const QByteArray daten = DateiLesen(u.Pfad("daten.dat"));
    DatenbankLaden();
    EXPECT_FALSE(G.DatenbankUnlesbar);
    EXPECT_GE(G.Datensatzanzahl, 3);
    EXPECT_EQ(zeilen(u.Pfad("neu.lay")).value(4), "Vorlage");

    G.LadeDatei = "neu";
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "neu.qxv");
    EXPECT_GE(G.Datensatzanzahl, 3); // the template keeps the address table
    EXPECT_EQ(G.Text1[22], G.Datentabelle(2, 1).Text());
    EXPECT_FALSE(G.Text1[22].isEmpty());
    EXPECT_TRUE(G.Text1[25].startsWith("Tel.:"));
    EXPECT_EQ(G.Rahmenliste[30].Sichtbar, 0); // the category is never printed
    sichtbareRahmenAufDerKarte(850, 540, "neu.lay");
    layoutsAnwenden(u);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());

    ASSERT_TRUE(DatenbankSpeichern());
    EXPECT_EQ(DateiLesen(u.Pfad("daten.dat")).size(), daten.size());
}

// The 19 sample cards: templates (the address table stays) of 85 x 54 mm in the document format,
// each with the data fields of name and firm on the card and a look of its own.
TEST(Werksdaten, Beispielkarten) {
    Programmumgebung u;
    einrichten(u, "visitenkarten", "DE Vodezazedozi");
    QDir().mkpath(u.Pfad("daten"));
    const QString quelle = datenordner() + QStringLiteral("/editionen/visitenkarten/daten/");
    DatenbankLaden();
    const int saetze = int(G.Datensatzanzahl);
    std::set<std::string> aussehen;
    for (int n = 1; n <= 19; ++n) {
        const QString name = QStringLiteral("design%1.qxv").arg(n);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(QFile::copy(quelle + name, u.Pfad("daten/" + name)));
        const QStringList z = zeilen(u.Pfad("daten/" + name));
        ASSERT_GE(z.size(), 12);
        EXPECT_EQ(z[0], "QX Datenfile");
        EXPECT_EQ(z[2], "800");
        EXPECT_EQ(z[4], "Vorlage");
        G.LadeDatei.clear();
        G.AktuelleDatei = G.Programmordner + "daten\\" + name;
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
        EXPECT_EQ(G.Datensatzanzahl, saetze);
        EXPECT_EQ(G.Etikett.Breite, 850);
        EXPECT_EQ(G.Etikett.Hoehe, 540);
        sichtbareRahmenAufDerKarte(850, 540, "Beispielkarte");
        for (int i : {21, 22, 23, 24, 25}) {
            EXPECT_NE(G.Rahmenliste[size_t(i)].Sichtbar, 0) << i;
            EXPECT_EQ(G.Rahmenliste[size_t(i)].Objekttyp, "Schrift") << i;
        }
        // z dense from 1 to the frame count.
        std::set<int> z_;
        for (int i = 1; i <= G.AnzahlRahmen; ++i)
            z_.insert(G.Rahmenliste[size_t(i)].z);
        EXPECT_EQ(int(z_.size()), int(G.AnzahlRahmen));
        EXPECT_EQ(*z_.begin(), 1);
        EXPECT_EQ(*z_.rbegin(), int(G.AnzahlRahmen));
        // Something besides white paper: a background, a design or shapes.
        const ClassEtikett& e = G.Etikett;
        EXPECT_TRUE(e.Farbueberlauf > 0 || G.AnzahlLinie > 0);
        if (e.Farbueberlauf == 5) {
            EXPECT_GE(e.Muster, 1); // one of the pattern pictures the build makes
            EXPECT_LE(e.Muster, 50);
        }
        aussehen.insert(QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(e.Farbueberlauf)
                            .arg(e.Farbe1)
                            .arg(e.Muster)
                            .arg(e.Design)
                            .arg(G.AnzahlLinie)
                            .arg(G.AnzahlLinie > 0 ? G.Linienliste[1].Color1 : -1)
                            .toStdString());
    }
    EXPECT_EQ(aussehen.size(), 19u); // no two cards alike
}

TEST(Werksdaten, AdressdateiByteGenau) {
    Programmumgebung u;
    einrichten(u, "visitenkarten", "DE Vodezazedozi");
    const QByteArray daten = DateiLesen(u.Pfad("daten.dat"));
    DatenbankLaden();
    ASSERT_TRUE(DatenbankSpeichern());
    EXPECT_EQ(DateiLesen(u.Pfad("daten.dat")), daten);
}

TEST(Werksdaten, Etiketten) {
    Programmumgebung u;
    einrichten(u, "etiketten", "QX Etikett");
    EXPECT_EQ(G.Etikett.Breite, 700);
    EXPECT_EQ(G.Etikett.Hoehe, 370);
    G.LadeDatei = "neu";
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "neu.qxe");
    EXPECT_GE(G.Datensatzanzahl, 3); // the label template brings its records
    EXPECT_FALSE(G.Text1[22].isEmpty());
    sichtbareRahmenAufDerKarte(700, 370, "neu.lay");
    layoutsAnwenden(u);
}

TEST(Werksdaten, Etikettvorgaben) {
    Programmumgebung u;
    einrichten(u, "etiketten", "QX Etikett");
    const QByteArray bytes = DateiLesen(u.Pfad("etikett.ini"));
    EtikettVorgabenLaden();
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_FALSE(G.EtikettVorgabenUnlesbar);
    EXPECT_GE(G.Kartenformatanzahl, 30);
    ASSERT_EQ(G.ComboKartenformat.size(), G.Kartenformatanzahl + 1);
    EXPECT_EQ(G.ComboKartenformat[0], "Vorgaben");
    std::set<QString> namen;
    for (int r = 1; r <= G.Kartenformatanzahl; ++r) {
        const QString name = G.Kartenformatnamen[size_t(r)];
        EXPECT_TRUE(namen.insert(name).second) << name.toStdString();
        int w[11];
        for (int c = 1; c <= 10; ++c) {
            auto u = NachLong(G.Kartenformattabelle(r, c).Text());
            ASSERT_TRUE(u.ok()) << name.toStdString() << " Spalte " << c;
            w[c] = u.Wert;
        }
        // The labels fit on an A4 sheet.
        EXPECT_GT(w[1], 0);
        EXPECT_GT(w[3], 0);
        EXPECT_LE(w[7] + w[3] * w[1] + (w[3] - 1) * w[5], 2100) << name.toStdString();
        EXPECT_LE(w[8] + w[4] * w[2] + (w[4] - 1) * w[6], 2970) << name.toStdString();
        EXPECT_TRUE(w[9] == 0 || w[9] == 1);
    }
    // The first preset is the sheet the edition starts with (its settings file).
    const int32_t start[9] = {G.Etikett.Breite,   G.Etikett.Hoehe,     G.Etikett.Anzahl_x,
                              G.Etikett.Anzahl_y, G.Etikett.Abstand_x, G.Etikett.Abstand_y,
                              G.Seite.Randlinks,  G.Seite.Randoben,    0};
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(G.Kartenformattabelle(1, c).Text(), LocaleZahlText(start[c - 1])) << c;
    ASSERT_TRUE(EtikettVorgabenSpeichern());
    EXPECT_EQ(DateiLesen(u.Pfad("etikett.ini")), bytes);
}

// The sheet of the card edition's settings fits on A4.
TEST(Werksdaten, VisitenkartenBogen) {
    Programmumgebung u;
    einrichten(u, "visitenkarten", "DE Vodezazedozi");
    const ClassEtikett& e = G.Etikett;
    EXPECT_LE(G.Seite.Randlinks + e.Anzahl_x * e.Breite + (e.Anzahl_x - 1) * e.Abstand_x, G.Seite.Breite);
    EXPECT_LE(G.Seite.Randoben + e.Anzahl_y * e.Hoehe + (e.Anzahl_y - 1) * e.Abstand_y, G.Seite.Hoehe);
    EXPECT_EQ(e.Anzahl_x * e.Anzahl_y, 10);
}

TEST(Werksdaten, Briefkopf) {
    Programmumgebung u;
    einrichten(u, "briefkopf", "DU Vodududez");
    G.LadeDatei = "neu";
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
    EXPECT_EQ(G.AktuelleDatei, G.Programmordner + "neu.qxb");
    EXPECT_EQ(G.Rahmenliste[31].Sichtbar, 0);
    EXPECT_EQ(G.Text1[1], "Muster GmbH");
    sichtbareRahmenAufDerKarte(G.Seite.Breite, G.Seite.Hoehe, "neu.lay");
}

} // namespace

namespace {

QStringList kopfzeilen(const QString& pfad) {
    return zeilen(pfad).mid(0, 5);
}

// The shipped files as the formats and the editions require them, read from data/ itself (not
// compared with what the tool writes).
TEST(Werksdaten, DateienWieFormatUndEditionSieVerlangen) {
    struct Edition {
        const char* ordner;
        const char* programmname;
        bool kalender;
    };
    const Edition editionen[] = {{"briefkopf", "DU Vodududez", false},
                                 {"visitenkarten", "DE Vodezazedozi", false},
                                 {"etiketten", "QX Etikett", false},
                                 {"kalender", "DU Vuzavedo", true}};
    for (const Edition& e : editionen) {
        SCOPED_TRACE(e.ordner);
        const QString ordner = datenordner() + QStringLiteral("/editionen/") + QString::fromLatin1(e.ordner);
        // Settings: the edition's name; a true A4 page (PDFs and printers get the size named).
        Programmumgebung u;
        ZustandZuruecksetzen();
        StartwerteSetzen();
        ASSERT_TRUE(QFile::copy(ordner + "/qx.ini", u.Pfad("qx.ini")));
        for (const QString& z : zeilen(u.Pfad("qx.ini")))
            EXPECT_TRUE(z.contains(u'=')) << z.toStdString();
        IniLesen();
        EXPECT_EQ(G.Programmname, e.programmname);
        EXPECT_EQ(G.Seite.Papier, "DIN A4");
        EXPECT_EQ(G.Seite.Breite, 2100);
        EXPECT_EQ(G.Seite.Hoehe, 2970);
        EXPECT_TRUE(KalendertypGueltig(G.Zedazorityp));

        // Documents: tag, format 800 (layouts 799 or less), and in line 4 the calendar type: 0 outside the
        // calendar edition (the reader takes 1 or more into the settings), the design's own type in it.
        QStringList dokumente = QDir(ordner).entryList({"*.lay", "*.qxk"}, QDir::Files);
        for (const QString& n : QDir(ordner + "/daten").entryList({"*.qxk", "*.qxv"}, QDir::Files))
            dokumente << "daten/" + n;
        if (!e.kalender) {
            EXPECT_TRUE(dokumente.contains("neu.lay"));
        }
        for (const QString& n : dokumente) {
            SCOPED_TRACE(n.toStdString());
            const QStringList kopf = kopfzeilen(ordner + u'/' + n);
            ASSERT_EQ(kopf.size(), 5);
            EXPECT_EQ(kopf[0], "QX Datenfile");
            const QString name = QFileInfo(n).fileName();
            // Layouts keep the older format of 10-line frame records: a number of 799 or less.
            if (name.startsWith("Layout")) {
                bool zahl = false;
                const int format = kopf[2].toInt(&zahl);
                EXPECT_TRUE(zahl && format >= 1 && format <= 799) << kopf[2].toStdString();
            } else {
                EXPECT_EQ(kopf[2], "800");
            }
            if (name.startsWith("kal")) {
                EXPECT_EQ(kopf[3], name.mid(3, 1));
            } else {
                EXPECT_EQ(kopf[1], e.programmname);
                EXPECT_EQ(kopf[3], "0");
            }
        }
    }
}

// Loading the shipped template keeps the calendar type of the settings.
TEST(Werksdaten, VorlageLaesstDenKalendertypStehen) {
    const std::pair<const char*, const char*> editionen[] = {
        {"briefkopf", "DU Vodududez"}, {"visitenkarten", "DE Vodezazedozi"}, {"etiketten", "QX Etikett"}};
    for (const auto& [ordner, name] : editionen) {
        SCOPED_TRACE(ordner);
        Programmumgebung u;
        einrichten(u, ordner, name);
        G.Zedazorityp = 3;
        G.LadeDatei = "neu";
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
        EXPECT_EQ(G.Zedazorityp, 3);
    }
}

// The calendar edition's first start shows the holidays of its year: the factory dates file holds
// exactly what the program computes for that year with the shipped switches.
TEST(Werksdaten, KalenderFeiertageBeimErstenStart) {
    Programmumgebung u;
    einrichten(u, "kalender", "DU Vuzavedo");
    ASSERT_TRUE(QFile::exists(u.Pfad("auto.qxd")));
    EXPECT_EQ(G.Zedazorijahr, 2027);
    ZedazoriIniLesen();
    KalendertageLeeren();
    FeiertageBerechnen();
    const QStringList berechnet = TermindateiZeilen();

    KalendertageLeeren();
    LetzteTermineLaden();
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_EQ(TermindateiZeilen(), berechnet);
    EXPECT_EQ(G.Feiertagtext(1, 1), "Neujahr");
    EXPECT_FALSE(G.Feiertagtext(25, 12).isEmpty());
    // Easter Monday 2027 is 29 March.
    EXPECT_FALSE(G.Feiertagtext(29, 3).isEmpty());
}

} // namespace
