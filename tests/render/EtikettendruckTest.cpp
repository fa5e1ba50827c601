// Whole print runs into real PDF files through QPrinter and the page renderer, read back with
// pdfinfo and pdftoppm: the label edition's own template with a serial print over address
// records, and calendar pages from the shipped designs.

#include "support/Fakes.h"
#include "support/Kalenderdesign.h"
#include "support/Pdf.h"

#include "calendar/Feiertage.h"
#include "files/Dokumentdatei.h"
#include "files/Einstellungen.h"
#include "model/modinit.h"
#include "platform/QtDruckziel.h"
#include "render/ModDrucken.h"

#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

QString Quelle(const QString& datei) {
    return QStringLiteral(QX_QUELLORDNER "/") + datei;
}

// The label edition as it starts: its settings file, its sheet presets and its template "neu".
void EtikettenEditionStarten(Programmumgebung& u) {
    StartwerteSetzen();
    G.Programmname = QStringLiteral("QX Etikett");
    EditionWaehlen();
    for (const char* name : {"neu.lay", "qx.ini", "etikett.ini"})
        ASSERT_TRUE(QFile::copy(Quelle(QStringLiteral("data/editionen/etiketten/") + name), u.Pfad(name)));
    IniLesen();
    G.LadeDatei = QStringLiteral("neu");
    ASSERT_TRUE(DateiLaden()) << LetzterLadefehler().toStdString();
}

// The dark pixels of a page picture: their bounding box within `bereich`, and how many lie
// outside every rectangle of `erlaubt`.
struct Dunkel {
    QRect box;
    long ausserhalb = 0;
};
bool IstDunkel(const QImage& bild, int x, int y) {
    return qGray(bild.pixel(x, y)) < 160;
}
QRect DunkleBox(const QImage& bild, const QRect& bereich) {
    QRect box;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (IstDunkel(bild, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}
long DunkelAusserhalb(const QImage& bild, const std::vector<QRect>& erlaubt) {
    long n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (IstDunkel(bild, x, y) && std::none_of(erlaubt.begin(), erlaubt.end(),
                                                      [&](const QRect& r) { return r.contains(x, y); }))
                ++n;
    return n;
}

class Etikettendruck : public ::testing::Test {
protected:
    void SetUp() override {
        ziel.AktuellenSetzen(Druckziel::PdfName());
        ziel.AusgabedateiSetzen(u.Pfad("etiketten.pdf"));
    }
    Programmumgebung u;
    QtDruckziel ziel;
};

// The template's address label (3 x 8 labels of 70 x 37 mm, four address lines from 6 mm in)
// printed for five records from label 22: labels 22 to 24 on the first sheet, 1 and 2 on the
// second. Each label shows its record's text inside its own place on the sheet, at the same spot
// of the label within half a millimetre, and nothing is printed anywhere else.
TEST_F(Etikettendruck, SerienbriefAufDemEtikettenbogen) {
    EtikettenEditionStarten(u);
    const int saetze = 5;
    G.Datensatzanzahl = saetze;
    G.Datentabelle.Dimensionieren(30, saetze);
    for (int r = 1; r <= saetze; ++r) {
        // Texts of one length in every record, so that each label's text covers the same box.
        G.Datentabelle(1, r) = Wert(QStringLiteral("Firma Nummer %1").arg(r));
        G.Datentabelle(2, r) = Wert(QStringLiteral("Herrn Max Muster"));
        G.Datentabelle(3, r) = Wert(QString::fromUtf8("Hauptstraße %1").arg(r));
        G.Datentabelle(4, r) = Wert(QString::fromUtf8("5000%1 Köln").arg(r));
    }
    G.Startetikett = 22;
    G.AbgleichX = 20; // the user's calibration moves every label 2 mm right and 1 mm up
    G.AbgleichY = -10;
    Druckauftrag a;
    a.Adressoption = 4;
    Drucken(a, ziel);
    ASSERT_TRUE(u.nachrichten.meldungen.empty()) << u.nachrichten.meldungen[0].text.toStdString();

    const QString pdf = u.Pfad("etiketten.pdf");
    ASSERT_EQ(Pdf::Seitenanzahl(pdf), 2);
    const QSizeF groesse = Pdf::Seitengroesse(pdf);
    EXPECT_NEAR(groesse.width(), 210 / 25.4 * 72, 1.0);
    EXPECT_NEAR(groesse.height(), 297 / 25.4 * 72, 1.0);

    const int dpi = 150;
    const double halberMm = 0.5 / 25.4 * dpi;
    auto px = [&](double zehntelmm) { return zehntelmm / 254.0 * dpi; };
    // The label at sheet position p, in pixels, widened by half a millimetre on every side.
    auto etikett = [&](int p) {
        const double x0 = 0 + 20 + (p - 1) % 3 * 700.0, y0 = 5 - 10 + (p - 1) / 3 * 370.0;
        return QRect(
            QPoint(int(std::floor(px(x0) - halberMm)), int(std::floor(px(y0) - halberMm))),
            QPoint(int(std::ceil(px(x0 + 700) + halberMm)), int(std::ceil(px(y0 + 370) + halberMm))));
    };
    const std::vector<std::vector<int>> positionen = {{22, 23, 24}, {1, 2}};
    std::vector<QPointF> lagen; // each label's text box relative to its label, in millimetres
    std::vector<QSizeF> masse;
    for (int seite = 1; seite <= 2; ++seite) {
        const QImage bild = Pdf::Seitenbild(pdf, seite, dpi, u.Ordner());
        ASSERT_FALSE(bild.isNull());
        std::vector<QRect> erlaubt;
        for (int p : positionen[size_t(seite - 1)]) {
            erlaubt.push_back(etikett(p));
            // Text straying out of its label shows as dark pixels outside every label (below) or as
            // a text box of another size than the others'.
            const QRect box = DunkleBox(bild, etikett(p));
            ASSERT_FALSE(box.isEmpty()) << "Etikett " << p;
            const double x0 = 20 + (p - 1) % 3 * 700.0, y0 = -5 + (p - 1) / 3 * 370.0;
            lagen.push_back(QPointF(box.left() * 25.4 / dpi - x0 / 10, box.top() * 25.4 / dpi - y0 / 10));
            masse.push_back(QSizeF(box.width() * 25.4 / dpi, box.height() * 25.4 / dpi));
            // The address begins at the first data field, 6 mm from the label's left and 5 mm from
            // its top edge.
            EXPECT_NEAR(lagen.back().x(), 6.0, 1.0) << "Etikett " << p;
            EXPECT_NEAR(lagen.back().y(), 5.0, 1.5) << "Etikett " << p;
        }
        EXPECT_EQ(DunkelAusserhalb(bild, erlaubt), 0) << "Seite " << seite;
    }
    for (size_t i = 1; i < lagen.size(); ++i) {
        EXPECT_NEAR(lagen[i].x(), lagen[0].x(), 0.5) << i;
        EXPECT_NEAR(lagen[i].y(), lagen[0].y(), 0.5) << i;
        EXPECT_NEAR(masse[i].width(), masse[0].width(), 0.5) << i;
        EXPECT_NEAR(masse[i].height(), masse[0].height(), 0.5) << i;
    }
}

// The calendar edition with the shipped design of calendar type `typ` for 2027.
void KalenderStarten(int typ) {
    StartwerteSetzen();
    ASSERT_TRUE(KalenderdesignLaden(typ)) << LetzterLadefehler().toStdString();
}

// A month calendar from its shipped design prints one page per month, and a range just those
// pages, each on the design's paper with the calendar on it.
TEST_F(Etikettendruck, MonatskalenderSeiten) {
    struct Fall {
        double von, bis;
        int seiten;
    };
    for (const Fall& f : {Fall{1, 12, 12}, Fall{3, 5, 3}}) {
        KalenderStarten(4);
        G.Druckskalierung = 100;
        G.DruckseiteVon = f.von;
        G.DruckseiteBis = f.bis;
        const QString pdf = u.Pfad(QStringLiteral("kalender%1.pdf").arg(f.seiten));
        ziel.AusgabedateiSetzen(pdf);
        Drucken(Druckauftrag{}, ziel);
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
        EXPECT_EQ(Pdf::Seitenanzahl(pdf), f.seiten) << f.von << "-" << f.bis;
        const QSizeF groesse = Pdf::Seitengroesse(pdf);
        EXPECT_NEAR(groesse.width(), G.Seite.Breite / 254.0 * 72, 1.0);
        EXPECT_NEAR(groesse.height(), G.Seite.Hoehe / 254.0 * 72, 1.0);
        const QImage bild = Pdf::Seitenbild(pdf, f.seiten, 30, u.Ordner());
        ASSERT_FALSE(bild.isNull());
        EXPECT_FALSE(DunkleBox(bild, bild.rect()).isEmpty()) << "Seite " << f.seiten;
    }
}

// The half-year calendar's back page goes into a second file named with "-2", as a second
// document would go to a printer; no prompt to turn the paper is needed for a file.
TEST_F(Etikettendruck, HalbjahreskalenderRueckseiteInZweiterDatei) {
    KalenderStarten(1);
    G.Druckskalierung = 100;
    G.DruckseiteVon = 1;
    G.DruckseiteBis = 2;
    ziel.AusgabedateiSetzen(u.Pfad("halbjahr.pdf"));
    Drucken(Druckauftrag{}, ziel);
    EXPECT_TRUE(u.nachrichten.meldungen.empty());
    EXPECT_TRUE(u.fragebox.fragen.empty());
    for (const char* datei : {"halbjahr.pdf", "halbjahr-2.pdf"}) {
        EXPECT_EQ(Pdf::Seitenanzahl(u.Pfad(datei)), 1) << datei;
        const QSizeF groesse = Pdf::Seitengroesse(u.Pfad(datei));
        EXPECT_NEAR(groesse.width(), G.Seite.Breite / 254.0 * 72, 1.0) << datei;
        EXPECT_NEAR(groesse.height(), G.Seite.Hoehe / 254.0 * 72, 1.0) << datei;
        const QImage bild = Pdf::Seitenbild(u.Pfad(datei), 1, 30, u.Ordner());
        EXPECT_FALSE(DunkleBox(bild, bild.rect()).isEmpty()) << datei;
    }
}

} // namespace
