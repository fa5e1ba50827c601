// Every shipped template, layout and sample design of every edition as the program applies it:
// no two text frames that can show lie over each other, and each lies on its card, label or page.
// A data field (21 to 30) of the card and label editions counts whether visible or not, since it
// shows as soon as its field holds a text; the card edition's category field (30) only selects
// records for printing and lies wholly beside the card, where the print clip keeps it off paper.

#include "support/Fakes.h"

#include "files/modDaten.h"

#include <QDir>
#include <QRectF>
#include <gtest/gtest.h>

namespace {

QString editionsordner(const char* ordner) {
    return QStringLiteral(QX_QUELLORDNER "/data/editionen/") + QString::fromLatin1(ordner);
}

struct Edition {
    const char* ordner;
    const char* programmname;
    const char* endung; // the template's name as the edition loads it
    bool datenfelder;   // data fields show when filled
    bool kategorieDaneben;
};

void PrintTo(const Edition& e, std::ostream* os) {
    *os << e.ordner;
}

void starten(Programmumgebung& u, const Edition& e) {
    const QString quelle = editionsordner(e.ordner);
    QDir().mkpath(u.Pfad("daten"));
    for (const QString& n : QDir(quelle).entryList(QDir::Files))
        QFile::copy(quelle + u'/' + n, u.Pfad(n));
    for (const QString& n : QDir(quelle + "/daten").entryList(QDir::Files))
        QFile::copy(quelle + "/daten/" + n, u.Pfad("daten/" + n));
    ZustandZuruecksetzen();
    StartwerteSetzen();
    IniLesen();
    EditionWaehlen();
    G.LadeDatei = "neu";
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
}

// The card, label or page the frames belong to.
QRectF flaeche() {
    if (G.Briefkopfmodus != 0) return QRectF(0, 0, G.Seite.Breite, G.Seite.Hoehe);
    return QRectF(0, 0, G.Etikett.Breite, G.Etikett.Hoehe);
}

void pruefen(const Edition& e, const std::string& was) {
    SCOPED_TRACE(was);
    const QRectF karte = flaeche();
    std::vector<std::pair<int, QRectF>> zeigend;
    for (int i = 1; i <= int(G.AnzahlRahmen); ++i) {
        const ClassRahmen& r = G.Rahmenliste[size_t(i)];
        if (r.Objekttyp != QLatin1String("Schrift")) continue;
        const bool datenfeld = e.datenfelder && i >= 21 && i <= 30;
        if (r.Sichtbar == 0 && !datenfeld) continue;
        const QRectF rahmen(r.X, r.Y, r.Breite, r.Hoehe);
        if (i == 30 && e.kategorieDaneben) {
            EXPECT_FALSE(rahmen.intersects(karte)) << "Kategorie " << r.X << " " << r.Y;
            continue;
        }
        EXPECT_TRUE(karte.contains(rahmen))
            << "Rahmen " << i << ": " << r.X << " " << r.Y << " " << r.Breite << " " << r.Hoehe;
        zeigend.emplace_back(i, rahmen);
    }
    for (size_t a = 0; a < zeigend.size(); ++a)
        for (size_t b = a + 1; b < zeigend.size(); ++b)
            EXPECT_FALSE(zeigend[a].second.intersects(zeigend[b].second))
                << "Rahmen " << zeigend[a].first << " und " << zeigend[b].first;
}

class WerksdatenLage : public ::testing::TestWithParam<Edition> {};

TEST_P(WerksdatenLage, KeinUeberdruckUndAllesAufDerKarte) {
    const Edition& e = GetParam();
    Programmumgebung u;
    starten(u, e);
    pruefen(e, "neu.lay");
    for (int n = 1; n <= 5; ++n) {
        starten(u, e);
        const QString name = QStringLiteral("Layout%1.lay").arg(n);
        ASSERT_TRUE(QFile::exists(u.Pfad(name))) << name.toStdString();
        G.LadeDatei = G.Programmordner + name;
        LayoutLaden();
        ASSERT_TRUE(u.nachrichten.meldungen.empty()) << name.toStdString();
        pruefen(e, name.toStdString());
    }
    const QStringList designs = QDir(u.Pfad("daten")).entryList({"design*.qxv"}, QDir::Files);
    for (const QString& name : designs) {
        starten(u, e);
        G.LadeDatei.clear();
        G.AktuelleDatei = G.Programmordner + "daten\\" + name;
        ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
        pruefen(e, name.toStdString());
    }
    // Every edition with the list "Vorlage" brings its 19 sample designs.
    if (std::string(e.ordner) != "etiketten") {
        EXPECT_EQ(designs.size(), 19);
    }
}

INSTANTIATE_TEST_SUITE_P(Editionen, WerksdatenLage,
                         ::testing::Values(Edition{"briefkopf", "DU Vodududez", "qxb", false, false},
                                           Edition{"visitenkarten", "DE Vodezazedozi", "qxv", true, true},
                                           Edition{"etiketten", "QX Etikett", "qxe", true, false}),
                         [](const auto& info) { return std::string(info.param.ordner); });

// The label template: typing a fixed text, or importing an earlier label file (texts 1 to 8), puts
// nothing over the address lines.
TEST(WerksdatenLage, EtikettFesttexteNebenDerAdresse) {
    Programmumgebung u;
    const Edition e{"etiketten", "QX Etikett", "qxe", true, false};
    starten(u, e);
    for (int f = 1; f <= 10; ++f) {
        const ClassRahmen& fest = G.Rahmenliste[size_t(f)];
        const QRectF a(fest.X, fest.Y, fest.Breite, fest.Hoehe);
        for (int d = 21; d <= 30; ++d) {
            const ClassRahmen& feld = G.Rahmenliste[size_t(d)];
            EXPECT_FALSE(a.intersects(QRectF(feld.X, feld.Y, feld.Breite, feld.Hoehe)))
                << "Text " << f << " und Datenfeld " << d;
        }
        for (int g = f + 1; g <= 10; ++g) {
            const ClassRahmen& b = G.Rahmenliste[size_t(g)];
            EXPECT_FALSE(a.intersects(QRectF(b.X, b.Y, b.Breite, b.Hoehe))) << "Text " << f << " und " << g;
        }
    }
}

} // namespace
