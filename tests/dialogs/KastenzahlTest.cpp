#include "dialogs/Kastenzahl.h"

#include "model/Zahlen.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

TEST(Kastenzahl, LesenNimmtKommaOderPunktUndSonstNichts) {
    struct Fall {
        const char* text;
        std::optional<double> zahl;
    };
    const Fall faelle[] = {
        {"0,5", 0.5}, {"2,5", 2.5}, {"95,5", 95.5}, {"8.5", 8.5},    {" 12 ", 12}, {"-3,25", -3.25},
        {"+7", 7},    {",5", 0.5},  {"5,", 5},      {"-0", 0},       {"", {}},     {"  ", {}},
        {"-", {}},    {",", {}},    {"1,5,5", {}},  {"1.000,5", {}}, {"1e5", {}},  {"&H10", {}},
        {"12a", {}},  {"1 2", {}},  {"٣", {}},      {"0x10", {}},    {"--1", {}},  {"1-", {}},
    };
    for (const Fall& f : faelle) {
        const std::optional<double> z = KastenLesen(QString::fromUtf8(f.text));
        EXPECT_EQ(z.has_value(), f.zahl.has_value()) << f.text;
        if (z && f.zahl) {
            EXPECT_EQ(*z, *f.zahl) << f.text;
        }
    }
}

// Whatever the program's number format, a box shows the German comma and reads back what it shows.
TEST(Kastenzahl, AnzeigeMitKommaLiestSichZurueck) {
    const Zahlenformat alt = AktuellesZahlenformat();
    for (const Zahlenformat& format : {Zahlenformat::Punkt(), Zahlenformat::Komma()}) {
        ZahlenformatSetzen(format);
        EXPECT_EQ(KastenText(1.5), QStringLiteral("1,5"));
        EXPECT_EQ(KastenText(0.5), QStringLiteral("0,5"));
        EXPECT_EQ(KastenText(-0.0), QStringLiteral("0"));
        EXPECT_EQ(KastenText(100), QStringLiteral("100"));
        EXPECT_EQ(KastenText(-2.25), QStringLiteral("-2,25"));
        // Numbers as people type them: up to four places after the comma, up to seven before.
        QRandomGenerator zufall(4711);
        for (int i = 0; i < 2000; ++i) {
            const int stellen = int(zufall.bounded(5));
            const double ganz = double(zufall.bounded(20000000)) - 10000000;
            const double wert =
                (ganz * std::pow(10.0, stellen) + double(zufall.bounded(10000)) * (stellen > 0)) /
                std::pow(10.0, stellen);
            const QString text = KastenText(wert);
            ASSERT_FALSE(text.contains(u'.')) << text.toStdString();
            const auto zurueck = KastenLesen(text);
            ASSERT_TRUE(zurueck) << text.toStdString();
            ASSERT_EQ(*zurueck, wert) << text.toStdString();
            // Typed with a point, the same number.
            ASSERT_EQ(KastenLesen(QString(text).replace(u',', u'.')), wert) << text.toStdString();
        }
    }
    ZahlenformatSetzen(alt);
}

TEST(Kastenzahl, PruefenNenntFeldUndBereich) {
    const QString name = QStringLiteral("Zeichenabstand in mm");
    struct Fall {
        const char* text;
        Zahlbereich bereich;
        Kastenpruefung::Grund grund;
        const char* meldung;
    };
    const Zahlbereich ganz{-5, 15, 0};
    const Zahlbereich bruch{10, 10000};
    const Zahlbereich zwei{0, 360, 2};
    const Zahlbereich offen{0, 100, -1, true};
    const Fall faelle[] = {
        {"0,5", ganz, Kastenpruefung::Grund::Nachkommastellen,
         "„0,5“ wird nicht gerundet. Bei „Zeichenabstand in mm“ sind ganze Zahlen von -5 bis 15 möglich."},
        {"8.5", ganz, Kastenpruefung::Grund::Nachkommastellen,
         "„8.5“ wird nicht gerundet. Bei „Zeichenabstand in mm“ sind ganze Zahlen von -5 bis 15 möglich."},
        {"16", ganz, Kastenpruefung::Grund::Bereich,
         "„16“ ist zu groß. Bei „Zeichenabstand in mm“ sind ganze Zahlen von -5 bis 15 möglich."},
        {"-6", ganz, Kastenpruefung::Grund::Bereich,
         "„-6“ ist zu klein. Bei „Zeichenabstand in mm“ sind ganze Zahlen von -5 bis 15 möglich."},
        {"abc", ganz, Kastenpruefung::Grund::KeineZahl,
         "„abc“ ist keine Zahl. Bei „Zeichenabstand in mm“ sind ganze Zahlen von -5 bis 15 möglich."},
        {" ", ganz, Kastenpruefung::Grund::KeineZahl,
         "Bitte geben Sie bei „Zeichenabstand in mm“ eine Zahl ein. Möglich sind ganze Zahlen von -5 bis "
         "15."},
        {"9,5", bruch, Kastenpruefung::Grund::Bereich,
         "„9,5“ ist zu klein. Bei „Zeichenabstand in mm“ sind Zahlen von 10 bis 10000 möglich."},
        {"0,125", zwei, Kastenpruefung::Grund::Nachkommastellen,
         "„0,125“ wird nicht gerundet. Bei „Zeichenabstand in mm“ sind Zahlen von 0 bis 360 mit höchstens 2 "
         "Stellen nach dem Komma möglich."},
        {"0", offen, Kastenpruefung::Grund::Bereich,
         "„0“ ist zu klein. Bei „Zeichenabstand in mm“ sind Zahlen größer als 0 bis 100 möglich."},
        // Accepted: trailing zeros are no places that change the value.
        {"15", ganz, Kastenpruefung::Grund::Keiner, ""},
        {"-5", ganz, Kastenpruefung::Grund::Keiner, ""},
        {"3,0", ganz, Kastenpruefung::Grund::Keiner, ""},
        {"95,5", bruch, Kastenpruefung::Grund::Keiner, ""},
        {"10000", bruch, Kastenpruefung::Grund::Keiner, ""},
        {"0,10", zwei, Kastenpruefung::Grund::Keiner, ""},
        {"0,01", offen, Kastenpruefung::Grund::Keiner, ""},
    };
    for (const Fall& f : faelle) {
        const Kastenpruefung p = KastenPruefen(QString::fromUtf8(f.text), name, f.bereich);
        EXPECT_EQ(p.Fehler, f.grund) << f.text;
        EXPECT_EQ(p.Meldung, QString::fromUtf8(f.meldung)) << f.text;
        EXPECT_EQ(p.ok(), f.grund == Kastenpruefung::Grund::Keiner) << f.text;
        if (p.ok()) {
            EXPECT_EQ(p.Wert, *KastenLesen(QString::fromUtf8(f.text))) << f.text;
        }
        // While typing, exactly the accepted texts change a value.
        EXPECT_EQ(KastenwertBeimTippen(QString::fromUtf8(f.text), f.bereich).has_value(), p.ok()) << f.text;
    }
}

// Over many typed numbers: a box takes a number exactly when it lies in its range and carries no
// more places than the box keeps; what it takes is the number typed, never a rounded one.
TEST(Kastenzahl, NimmtGenauWasDasFeldHaelt) {
    QRandomGenerator zufall(815);
    for (int i = 0; i < 5000; ++i) {
        int stellen = int(zufall.bounded(4));
        const int erlaubt = int(zufall.bounded(4)) - 1; // -1 to 2
        int ziffern = int(zufall.bounded(4000)) - 2000;
        const double wert = ziffern / std::pow(10.0, stellen);
        // The places that count are those without the zeros at the end.
        while (stellen > 0 && ziffern % 10 == 0) {
            ziffern /= 10;
            --stellen;
        }
        QString text = LocaleZahlText(wert, Zahlenformat::Komma());
        if (zufall.bounded(2)) text.replace(u',', u'.');
        const Zahlbereich bereich{-500, 500, erlaubt};
        const Kastenpruefung p = KastenPruefen(text, QStringLiteral("Feld"), bereich);
        const bool haelt = wert >= -500 && wert <= 500 && (erlaubt < 0 || stellen <= erlaubt);
        ASSERT_EQ(p.ok(), haelt) << text.toStdString() << " " << erlaubt;
        if (haelt) {
            ASSERT_EQ(p.Wert, wert) << text.toStdString();
        }
    }
}
