#include "calendar/Standarddesigns.h"
#include "calendar/modZedazori.h"
#include "files/modDaten.h"
#include "support/Fakes.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

void KalenderStarten() {
    StartwerteSetzen();
    G.Programmname = QStringLiteral("DU Vuzavedo");
    EditionWaehlen();
    G.Zeichensperre = 255;
}

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Program end saves the page as the current type's design unless the page is the design of
// another type or variant, or the blank page that no load has filled.
TEST(Kalenderdesign, ProgrammendeSpeichertNurDasEigeneDesign) {
    struct Fall {
        const char* seite; // the document in memory ("" before any load or save)
        int typ;
        const char* zusatz;
        bool gespeichert;
    } faelle[] = {
        {"", 4, "", false}, // the blank start page never replaces a design
        {"kal4.qxk", 4, "", true},
        {"KAL4V2.QXK", 4, "v2", true},
        {"urlaub.qxk", 4, "", true},  // a design opened by name
        {"kal3.qxk", 4, "", false},   // the type changed to a missing design
        {"kal4.qxk", 4, "v2", false}, // the variant changed to a missing design
        {"kal4v2.qxk", 4, "", false},
        {"kal14.qxk", 1, "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.seite << " " << f.typ << f.zusatz);
        Programmumgebung u;
        KalenderStarten();
        G.Zedazorityp = f.typ;
        G.Variantenzusatz = QString::fromLatin1(f.zusatz);
        if (*f.seite) G.AngezeigteDatei = G.Programmordner + QString::fromLatin1(f.seite);
        const QString name = KalenderdesignName();
        EXPECT_EQ(KalenderdesignSpeicherbar(name), f.gespeichert);
        ProgrammBeenden();
        EXPECT_EQ(QFile::exists(u.Pfad(name)), f.gespeichert);
        EXPECT_TRUE(u.nachrichten.meldungen.empty());
    }
}

// The type buttons load the chosen type's design only when its file is there and sound; the page
// that stays is the former type's design and never lands in the chosen type's file.
TEST(Kalenderdesign, FehlendesOderKaputtesDesignBleibtUnberuehrt) {
    for (bool kaputt : {false, true}) {
        SCOPED_TRACE(kaputt ? "kaputt" : "fehlt");
        Programmumgebung u;
        KalenderStarten();
        StandarddesignAnlegen(3, 1);
        G.AktuelleDatei = u.Pfad("kal3.qxk");
        ASSERT_TRUE(DateiSpeichern());
        const QByteArray tasche = Inhalt(u.Pfad("kal3.qxk"));
        ASSERT_TRUE(DateiLaden());
        if (kaputt) {
            QFile f(u.Pfad("kal4.qxk"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("abgeschnitten\r\n");
        }
        G.Zedazorityp = 4;
        G.AktuelleDatei = u.Pfad("kal4.qxk");
        EXPECT_FALSE(DateiLaden());
        ProgrammBeenden();
        EXPECT_EQ(QFile::exists(u.Pfad("kal4.qxk")), kaputt);
        if (kaputt) {
            EXPECT_EQ(Inhalt(u.Pfad("kal4.qxk")), QByteArray("abgeschnitten\r\n"));
        }
        EXPECT_EQ(Inhalt(u.Pfad("kal3.qxk")), tasche);
    }
}

} // namespace
