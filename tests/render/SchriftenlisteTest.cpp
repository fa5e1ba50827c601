#include "render/modFonts.h"

#include <algorithm>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

LogFont Schrift(const QString& name, uint8_t pitch = 2, uint8_t zeichensatz = 0) {
    LogFont lf;
    lf.Name = name;
    lf.PitchUndFamilie = pitch;
    lf.Zeichensatz = zeichensatz;
    return lf;
}

struct Leere {
    Leere() { SchriftenlisteLeeren(); }
    ~Leere() { SchriftenlisteLeeren(); }
};

} // namespace

TEST(Schriftenliste, EintraegeEndmarkeUndDoppelte) {
    Leere leer;
    TextMetric tm;
    tm.PitchUndFamilie = 0x36; // the low four bits are the kind
    EXPECT_EQ(SchriftartGefunden(Schrift(QStringLiteral("Liberation Sans")), tm, 4, 0), 1);
    EXPECT_EQ(SchriftartGefunden(Schrift(QStringLiteral(" Liberation Sans ")), TextMetric{}, 4, 0), 1);
    EXPECT_EQ(SchriftartGefunden(Schrift(QStringLiteral("liberation sans")), TextMetric{}, 4, 0), 1);
    EXPECT_EQ(SchriftartGefunden(Schrift(QStringLiteral("Mono"), 1, 0), TextMetric{}, 4, 0), 1);
    EXPECT_EQ(Schriftenliste[0].Name, QString());
    EXPECT_EQ(Schriftenliste[1].Name, QStringLiteral("Liberation Sans")); // the first report wins
    EXPECT_EQ(Schriftenliste[1].Art, 6);
    EXPECT_EQ(Schriftenliste[1].TextMetric, tm);
    EXPECT_EQ(Schriftenliste[2].Name, QStringLiteral("liberation sans")); // case counts
    EXPECT_EQ(Schriftenliste[3].Name, QStringLiteral("Mono"));
    EXPECT_EQ(Schriftenliste[4].Name, QStringLiteral("-1"));
    EXPECT_EQ(Schriftenliste[5].Name, QString());
    // The font boxes list the variable-pitch faces only.
    EXPECT_EQ(SchriftenFuerAuswahl(), (QStringList{"Liberation Sans", "liberation sans"}));
}

TEST(Schriftenliste, ZeichensatzUndPruefung) {
    Leere leer;
    SchriftartGefunden(Schrift(QStringLiteral("Symbol"), 2, 2), TextMetric{}, 4, 0);
    SchriftartGefunden(Schrift(QStringLiteral("Arial")), TextMetric{}, 4, 0);
    EXPECT_EQ(SchriftZeichensatz(QStringLiteral(" Symbol")), 2);
    EXPECT_EQ(SchriftZeichensatz(QStringLiteral("Arial")), 0);
    EXPECT_EQ(SchriftZeichensatz(QStringLiteral("arial")), -1);
    EXPECT_EQ(SchriftZeichensatz(QStringLiteral("Courier New")), -1);
    EXPECT_TRUE(SchriftInListe(QStringLiteral("Arial ")));
    EXPECT_FALSE(SchriftInListe(QStringLiteral("Courier New")));
    // Answers are kept per name, and dropped when the list changes.
    SchriftartGefunden(Schrift(QStringLiteral("Courier New"), 2, 186), TextMetric{}, 4, 0);
    EXPECT_EQ(SchriftZeichensatz(QStringLiteral("Courier New")), 186);
    SchriftenlisteLeeren();
    EXPECT_EQ(SchriftZeichensatz(QStringLiteral("Courier New")), -1);
    EXPECT_EQ(SchriftZeichensatz(QStringLiteral(" Symbol")), -1);
}

TEST(Schriftenliste, VolleListeHatKeineEndmarke) {
    Leere leer;
    for (int i = 1; i <= 1001; ++i)
        SchriftartGefunden(Schrift(QStringLiteral("Schrift %1").arg(i)), TextMetric{}, 4, 0);
    EXPECT_EQ(Schriftenliste[1000].Name, QStringLiteral("Schrift 1000"));
    for (const Schrifteintrag& e : Schriftenliste)
        EXPECT_NE(e.Name, QStringLiteral("Schrift 1001"));
    EXPECT_EQ(SchriftZeichensatz(QStringLiteral("Schrift 1000")), 0);
    EXPECT_EQ(SchriftenFuerAuswahl().size(), 999);               // the boxes stop before index 1000
    EXPECT_FALSE(SchriftInListe(QStringLiteral("Schrift 999"))); // the reader looks at 1 to 998
    EXPECT_TRUE(SchriftInListe(QStringLiteral("Schrift 998")));
}

TEST(Schriftenliste, InstallierteSchriftenMitWindowsNamen) {
    Leere leer;
    SchriftenAufzaehlen();
    QStringList namen = SchriftenFuerAuswahl();
    EXPECT_TRUE(namen.contains(QStringLiteral("Liberation Sans")));
    // Names fontconfig substitutes stay in the list, so documents keep them.
    EXPECT_TRUE(namen.contains(QStringLiteral("Arial")));
    EXPECT_TRUE(namen.contains(QStringLiteral("Times New Roman")));
    EXPECT_TRUE(SchriftInListe(QStringLiteral("Courier New")));
    EXPECT_FALSE(namen.contains(QStringLiteral("Courier New"))); // fixed pitch
    EXPECT_EQ(namen.removeDuplicates(), 0);
    for (const QString& n : namen)
        EXPECT_FALSE(n.contains(QLatin1Char('['))) << n.toStdString();
}

// The boxes offer no font of fixed pitch, measured here on the faces themselves: "i" and "W" of
// one width give it away. A family that fontconfig does not mark (Noto Sans Mono) counts too.
TEST(Schriftenliste, KeineSchriftFesterBreite) {
    Leere leer;
    SchriftenAufzaehlen();
    const QStringList namen = SchriftenFuerAuswahl();
    ASSERT_FALSE(namen.isEmpty());
    for (const QString& n : namen) {
        QFont f(n);
        f.setPixelSize(40);
        const QFontMetrics m(f);
        EXPECT_FALSE(m.horizontalAdvance(u'i') == m.horizontalAdvance(u'W') &&
                     m.horizontalAdvance(u'.') == m.horizontalAdvance(u'M'))
            << n.toStdString() << " has a fixed pitch";
    }
    for (const char* fest : {"Noto Sans Mono", "DejaVu Sans Mono", "Liberation Mono"})
        EXPECT_FALSE(namen.contains(QString::fromLatin1(fest))) << fest;
}

// One alphabetical list: the Windows names that fontconfig maps stand among the installed ones.
TEST(Schriftenliste, Alphabetisch) {
    Leere leer;
    SchriftenAufzaehlen();
    const QStringList namen = SchriftenFuerAuswahl();
    QStringList sortiert = namen;
    std::sort(sortiert.begin(), sortiert.end(), SchriftnameVor);
    EXPECT_EQ(namen, sortiert);
    ASSERT_TRUE(namen.contains(QStringLiteral("Arial")));
    EXPECT_LT(namen.indexOf(QStringLiteral("Arial")), namen.indexOf(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(SchriftnameVor(QStringLiteral("arial"), QStringLiteral("Bitstream")));
    EXPECT_TRUE(SchriftnameVor(QStringLiteral("Arial"), QStringLiteral("arial")));
    EXPECT_FALSE(SchriftnameVor(QStringLiteral("Times"), QStringLiteral("Arial")));
}

TEST(Schriftenliste, FesteBreiteNachDemNamen) {
    const std::pair<const char*, bool> faelle[] = {
        {"Noto Sans Mono", true},
        {"Ubuntu Mono", true},
        {"Mono", true},
        {"Nimbus Mono PS", true},
        {"DejaVu Sans Mono", true},
        {"Noto Monospace", true},
        {"Monotype Corsiva", false},
        {"Harmony", false},
        {"Liberation Sans", false},
        {"MonoLisa", false},
        {"Noto Sans Mongolian", false},
    };
    for (const auto& [name, fest] : faelle)
        EXPECT_EQ(FesteBreiteNachName(QString::fromLatin1(name)), fest) << name;
}
