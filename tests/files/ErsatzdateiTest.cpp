// A file of the program folder the start cannot read is never written over: the end writes its
// "_neu" file beside it, the next start reads that one in its place (and says so), and an original
// that can be read again wins while the "_neu" file stays as it is.

#include "support/Fakes.h"

#include "calendar/Kalenderbedienung.h"
#include "calendar/modZedazori.h"
#include "files/Dokumentbauer.h"
#include "files/Ersatzdatei.h"
#include "files/modDaten.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Ersatzfall {
    const char* name;
    const char* edition;
    QByteArray kaputt;             // what the original holds: the start refuses it
    std::function<void()> lesen;   // the start's reader
    std::function<void()> merken;  // a value of this run that the end saves
    std::function<bool()> gemerkt; // the value is back
};

const std::vector<Ersatzfall>& ersatzfaelle() {
    static const std::vector<Ersatzfall> f = {
        {"daten.dat", "DE Vodezazedozi", "QX Datenbank\r\nx\r\n8.02\r\n20\r\n5\r\nabgeschnitten\r\n",
         [] { DatenbankLaden(); }, [] { G.Datentabelle(1, 1) = Wert(QStringLiteral("Neukunde Zwei")); },
         [] { return G.Datentabelle(1, 1).Text() == QLatin1String("Neukunde Zwei"); }},
        {"etikett.ini", "QX Etikett", "Bogen 1\r\n700\r\n370\r\n", [] { EtikettVorgabenLaden(); },
         [] {
             G.Kartenformatanzahl = 1;
             G.Kartenformatnamen.assign(GroessteVorgabenzahl + 1, QString());
             G.Kartenformatnamen[1] = QStringLiteral("Meine Vorgabe");
             G.Kartenformattabelle = Tabelle<Wert>(GroessteVorgabenzahl, 10);
         },
         [] {
             return G.Kartenformatanzahl == 1 && G.Kartenformatnamen[1] == QLatin1String("Meine Vorgabe");
         }},
        // UTF-16, as an editor may save it: a message, the defaults, and the file kept.
        {"qx.ini", "DU Vodududez", QByteArray("\xFF\xFEP\0r\0o\0=\0", 10), [] { IniLesen(); },
         [] { G.Zedazorijahr = 2031; }, [] { return G.Zedazorijahr == 2031; }},
        {"zedazori.ini", "DU Vuzavedo", "1\r\n2\r\nkaputt\r\n", [] { ZedazoriIniLesen(); },
         [] { G.FarbeTermin = 99; }, [] { return G.FarbeTermin == 99; }},
        {"auto.qxd", "DU Vuzavedo", "Urlaub\r\n-1\r\nkeine Farbe\r\n", [] { LetzteTermineLaden(); },
         [] { G.Termintexte(3, 3) = Wert(QStringLiteral("Zahnarzt")); },
         [] { return G.Termintexte(3, 3).Text() == QLatin1String("Zahnarzt"); }},
    };
    return f;
}

class Ersatzdatei : public ::testing::TestWithParam<size_t> {
protected:
    const Ersatzfall& fall() const { return ersatzfaelle()[GetParam()]; }
    // A start: start values, the edition, the reader; the messages it gave.
    std::vector<Meldung> starten() {
        u.nachrichten.meldungen.clear();
        // Each start is a new process: nothing of the run before is known.
        ZustandZuruecksetzen();
        StartwerteSetzen();
        G.Programmname = QString::fromUtf8(fall().edition);
        EditionWaehlen();
        fall().lesen();
        return u.nachrichten.meldungen;
    }
    void beenden() {
        ProgrammBeenden();
        EXPECT_EQ(u.nachrichten.meldungen.size(), anzahlVorDemEnde) << "the end said nothing more";
    }
    QString original() const { return u.Pfad(QString::fromUtf8(fall().name)); }
    QString ersatz() const { return u.Pfad(Ersatzname(QString::fromUtf8(fall().name))); }

    Programmumgebung u;
    size_t anzahlVorDemEnde = 0;
};

TEST_P(Ersatzdatei, NieUngelesenUeberschrieben) {
    DateiSchreiben(original(), fall().kaputt);

    // First start: refused and said so, the end writes beside it.
    std::vector<Meldung> m = starten();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].text.contains(Ersatzname(fall().name))) << m[0].text.toStdString();
    fall().merken();
    anzahlVorDemEnde = u.nachrichten.meldungen.size();
    beenden();
    EXPECT_EQ(DateiLesen(original()), fall().kaputt);
    ASSERT_TRUE(QFile::exists(ersatz()));

    // Second start: the "_neu" file is read in its place, named, and written again at the end.
    m = starten();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("Gelesen wurde stattdessen ") + Ersatzname(fall().name)))
        << m[0].text.toStdString();
    EXPECT_TRUE(fall().gemerkt());
    EXPECT_EQ(Endziel(fall().name), Ersatzname(fall().name));
    anzahlVorDemEnde = u.nachrichten.meldungen.size();
    beenden();
    EXPECT_EQ(DateiLesen(original()), fall().kaputt);

    // The original can be read again (the user put the "_neu" file in its place): it wins, and the
    // "_neu" file of before is left as it is. The start says so and names it, so that what only it
    // holds can be taken over.
    const QByteArray ersatzInhalt = DateiLesen(ersatz());
    DateiSchreiben(original(), ersatzInhalt);
    DateiSchreiben(ersatz(), ersatzInhalt + "\r\n");
    m = starten();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].titel, "Hinweis");
    EXPECT_EQ(m[0].knoepfe, Nachrichten::NurOk);
    EXPECT_TRUE(
        m[0].text.startsWith(QStringLiteral("Die Datei %1 kann wieder gelesen werden").arg(fall().name)))
        << m[0].text.toStdString();
    EXPECT_TRUE(m[0].text.contains(u'\n' + ersatz() + QStringLiteral("\nund wurden nicht übernommen.")))
        << m[0].text.toStdString();
    EXPECT_TRUE(fall().gemerkt());
    EXPECT_EQ(Endziel(fall().name), fall().name);
    anzahlVorDemEnde = u.nachrichten.meldungen.size();
    beenden();
    EXPECT_EQ(DateiLesen(ersatz()), ersatzInhalt + "\r\n");

    // Once the user removed it, the start has nothing to say.
    ASSERT_TRUE(QFile::remove(ersatz()));
    m = starten();
    EXPECT_TRUE(m.empty()) << m[0].text.toStdString();
}

// The "_neu" file cannot be read either: both stay, and the end writes neither.
TEST_P(Ersatzdatei, BeideUnlesbar) {
    DateiSchreiben(original(), fall().kaputt);
    DateiSchreiben(ersatz(), fall().kaputt);
    std::vector<Meldung> m = starten();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].text.contains(QStringLiteral("Auch ") + Ersatzname(fall().name) +
                                   QStringLiteral(" kann nicht gelesen werden")))
        << m[0].text.toStdString();
    EXPECT_TRUE(m[0].text.contains("beim Beenden nicht gespeichert")) << m[0].text.toStdString();
    EXPECT_EQ(Endziel(fall().name), "");
    anzahlVorDemEnde = u.nachrichten.meldungen.size();
    beenden();
    EXPECT_EQ(DateiLesen(original()), fall().kaputt);
    EXPECT_EQ(DateiLesen(ersatz()), fall().kaputt);
}

INSTANTIATE_TEST_SUITE_P(JedeDatei, Ersatzdatei, ::testing::Range(size_t(0), ersatzfaelle().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             QString n = QString::fromUtf8(ersatzfaelle()[info.param].name);
                             n.replace(u'.', u'_');
                             return n.toStdString();
                         });

TEST(Ersatzname, NeuVorDerEndung) {
    EXPECT_EQ(Ersatzname("daten.dat"), "daten_neu.dat");
    EXPECT_EQ(Ersatzname("qx.ini"), "qx_neu.ini");
    EXPECT_EQ(Ersatzname("auto.qxd"), "auto_neu.qxd");
    EXPECT_EQ(Ersatzname("ohne"), "ohne_neu");
}

} // namespace
