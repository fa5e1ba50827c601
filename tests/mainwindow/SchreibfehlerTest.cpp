// Every file the program writes, on a full disk: the old file stays whole, nothing is left beside
// it, and the user is told which file and why. Once through the file service's injection point (a
// file that fails after 4 bytes) and once on a real full tmpfs where the test may mount one.

#include "calendar/Kalenderbedienung.h"
#include "calendar/Standarddesigns.h"
#include "calendar/modZedazori.h"
#include "mainwindow/Dateibefehle.h"
#include "model/modinit.h"
#include "platform/Druckziel.h"
#include "platform/QtDruckziel.h"
#include "platform/Rasterflaeche.h"
#include "platform/Schreibdatei.h"
#include "render/Bildexport.h"
#include "render/ModDrucken.h"
#include "support/Dateifakes.h"
#include "support/Fakes.h"
#include "support/KleinesDateisystem.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>

namespace {

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What each old file holds before the save.
QByteArray altInhalt(const QString& name) {
    return ("alt " + name.toUtf8() + "\r\n").repeated(40);
}

struct Schreibfall {
    const char* name;
    const char* edition;
    QStringList dateien; // in the program folder; they exist before and must stay as they were
    std::function<void(const QString& ordner)> ausloesen;
};

void ende(const QString&) {
    ProgrammBeenden();
}

const std::vector<Schreibfall>& faelle() {
    static const std::vector<Schreibfall> f = {
        {"EndeVisitenkarten", "DE Vodezazedozi", {"daten.dat", "qx.ini"}, ende},
        {"EndeEtiketten", "QX Etikett", {"etikett.ini", "qx.ini"}, ende},
        {"EndeKalender",
         "DU Vuzavedo",
         {"auto.qxd", "kal3v2.qxk", "qx.ini", "zedazori.ini"},
         [](const QString&) {
             G.Zedazorityp = 3;
             G.Variantenzusatz = "v2";
             G.AngezeigteDatei = G.Programmordner + "kal3v2.qxk";
             ProgrammBeenden();
         }},
        {"Speichern",
         "DU Vodududez",
         {"brief.qxb"},
         [](const QString&) {
             G.AktuelleDatei = G.Programmordner + "brief.qxb";
             mnuFileSave_Click();
         }},
        {"Bildexport",
         "DE Vodezazedozi",
         {"QX.bmp"},
         [](const QString& ordner) {
             Rasterflaeche leinwand;
             leinwand.Width(850 * 5.67);
             leinwand.Height(550 * 5.67);
             G.PictureSeite = &leinwand;
             G.Exportfaktor = 1;
             G.Etikett.Breite = 850;
             G.Etikett.Hoehe = 550;
             SeiteExportieren(ordner + "/QX.bmp");
             G.PictureSeite = nullptr;
         }},
        {"Standarddesign",
         "DU Vuzavedo",
         {"daten/kal3.qxk", "kal3.qxk"},
         [](const QString&) {
             G.Zedazorityp = 3;
             G.Variantenzusatz.clear();
             StandarddesignWiederherstellen();
         }},
        {"PdfDruck",
         "DU Vodududez",
         {"brief.pdf"},
         [](const QString& ordner) {
             QtDruckziel ziel;
             ziel.AktuellenSetzen(Druckziel::PdfName());
             ziel.AusgabedateiSetzen(ordner + "/brief.pdf");
             Drucken(Druckauftrag{}, ziel);
         }},
    };
    return f;
}

struct Schreibprobe {
    size_t fall;
    bool echtePlatte; // a real full tmpfs instead of the injected failure
};

void PrintTo(const Schreibprobe& p, std::ostream* os) {
    *os << faelle()[p.fall].name << (p.echtePlatte ? " auf voller tmpfs" : " nach 4 Bytes");
}

class Schreibfehler : public ::testing::TestWithParam<Schreibprobe> {};

TEST_P(Schreibfehler, AlteDateiBleibtUndDerGrundWirdGenannt) {
    const Schreibfall& f = faelle()[GetParam().fall];
    Programmumgebung u;
    QString ordner = u.Ordner();
    std::unique_ptr<KleinesDateisystem> fs;
    if (GetParam().echtePlatte) {
        ordner = u.Pfad("klein");
        fs = std::make_unique<KleinesDateisystem>(ordner, 512 * 1024);
        if (!fs->Bereit()) GTEST_SKIP() << fs->Grund().toStdString();
    }
    StartwerteSetzen();
    G.Programmname = QString::fromUtf8(f.edition);
    EditionWaehlen();
    G.Programmordner = ordner + "\\";
    G.Zeichensperre = 0;

    QDir(ordner).mkpath("daten");
    for (const QString& d : f.dateien) {
        QFile alt(ordner + u'/' + d);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write(altInhalt(d));
    }
    QStringList vorher = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    if (fs) {
        ASSERT_TRUE(fs->Fuellen(0));
        vorher << "fueller";
    }
    // Four bytes: even the shortest of these files (an empty preset list) is cut.
    Schreibdatei::GrenzeSetzen(fs ? -1 : 4);
    f.ausloesen(ordner);
    Schreibdatei::GrenzeSetzen(-1);

    for (const QString& d : f.dateien)
        EXPECT_EQ(lesen(ordner + u'/' + d), altInhalt(d)) << d.toStdString();
    QStringList nachher = QDir(ordner).entryList(QDir::Files | QDir::Hidden);
    nachher.sort();
    vorher.sort();
    EXPECT_EQ(nachher, vorher);

    QStringList texte;
    for (const Meldung& m : u.nachrichten.meldungen)
        texte << m.text;
    const QString gemeldet = texte.join(u'\n');
    ASSERT_FALSE(texte.isEmpty());
    EXPECT_TRUE(gemeldet.contains(QString::fromUtf8("Kein Speicherplatz mehr auf dem Datenträger")))
        << gemeldet.toStdString();
    for (const QString& d : f.dateien) {
        if (d.startsWith("daten/")) continue; // the factory copy is read, not written
        EXPECT_TRUE(gemeldet.contains(d)) << gemeldet.toStdString();
    }
    EXPECT_FALSE(gemeldet.contains("nbekannt") || gemeldet.contains("Unknown") || gemeldet.contains(u'\\'))
        << gemeldet.toStdString();
}

std::vector<Schreibprobe> proben() {
    std::vector<Schreibprobe> p;
    for (size_t i = 0; i < faelle().size(); ++i)
        for (bool echt : {false, true})
            p.push_back({i, echt});
    return p;
}

INSTANTIATE_TEST_SUITE_P(JedeDatei, Schreibfehler, ::testing::ValuesIn(proben()),
                         [](const ::testing::TestParamInfo<Schreibprobe>& info) {
                             return std::string(faelle()[info.param.fall].name) +
                                    (info.param.echtePlatte ? "_EchtePlatte" : "_NachVierBytes");
                         });

} // namespace
