// Full redraws of calendar pages at 150 %: the year calendar (type 2) and a month calendar (type 4)
// from the shipped standard designs, with every holiday switched on and 50 appointments, through
// the page renderer and the calendar generator's drawing adapter; and the first draw of such a page
// in a process, when no font of the page has been measured or drawn yet.
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter=Kalender
// Goals: year calendar under 50 ms, month calendar under 16 ms.

#include "Kindmessung.h"
#include "calendar/Feiertage.h"
#include "files/modDaten.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Werksordner() {
    return QStringLiteral(QX_QUELLORDNER "/data/editionen/kalender/");
}

// The calendar edition with the shipped design of `typ` loaded, all 25 holidays of 2027 and 50
// appointments (every fifth with a background colour of its own), on a canvas at 150 %.
class Kalenderseite {
public:
    explicit Kalenderseite(int typ) {
        QDir::setCurrent(m_ordner.path());
        ZustandZuruecksetzen();
        StartwerteSetzen();
        G.Programmname = QStringLiteral("DU Vuzavedo");
        EditionWaehlen();
        G.Seite.Breite = 2100;
        G.Seite.Hoehe = 2970;
        G.Zedazorijahr = 2027;
        G.Zedazoriseite = 1;
        G.Rasteranzeige = 0;
        KalendertageLeeren();
        for (int k = 1; k <= 25; ++k)
            G.Feiertagsschalter[size_t(k)] = 1;
        FeiertageBerechnen();
        for (int n = 0; n < 50; ++n) {
            // Ten in January (the month page drawn), the others through the year.
            const int monat = n < 10 ? 1 : 1 + n % 12;
            const int tag = n < 10 ? 3 * n + 1 : 1 + (7 * n) % 28;
            G.Termintexte(tag, monat) = Wert(QStringLiteral("Termin ") + ZahlText(n).trimmed());
            if (n % 5 == 0) G.Terminhintergrund(tag, monat) = FarbeBilden(255, 236, 200);
        }
        G.TextTitel = QStringLiteral("Kalender 2027");
        G.TextUnterschrift = QStringLiteral("Gedruckt mit QX");
        G.Zeichensperre = 255;
        G.AktuelleDatei =
            Werksordner() + QStringLiteral("kal") + ZahlText(typ).trimmed() + QStringLiteral(".qxk");
        m_geladen = DateiLaden();
        G.Zeichensperre = 0;
        G.Zoom = 150;
        m_leinwand.Width(G.Seite.Breite * G.Einheitenfaktor * 1.5);
        m_leinwand.Height(G.Seite.Hoehe * G.Einheitenfaktor * 1.5);
        G.PictureSeite = &m_leinwand;
    }
    ~Kalenderseite() {
        G.PictureSeite = nullptr;
        ZustandZuruecksetzen();
    }
    bool Geladen() const { return m_geladen; }
    void Zeichnen() {
        SeiteZeichnen();
        benchmark::DoNotOptimize(m_leinwand.Bild().constBits());
    }

private:
    QTemporaryDir m_ordner;
    Rasterflaeche m_leinwand;
    bool m_geladen = false;
};

void Kalender(benchmark::State& state, int typ) {
    Kalenderseite seite(typ);
    if (!seite.Geladen()) {
        state.SkipWithError("Standarddesign nicht geladen");
        return;
    }
    for (auto _ : state)
        seite.Zeichnen();
}

void Kalender_Jahr150(benchmark::State& state) {
    Kalender(state, 2);
}
void Kalender_Monat150(benchmark::State& state) {
    Kalender(state, 4);
}

// `state.range(1)` draws of the page of type `state.range(0)` in one iteration: the first draw of
// the process when run alone, and with more draws the redraws after it (for an instruction count
// under callgrind, collected in SeiteZeichnen).
void Kalender_Einmal(benchmark::State& state) {
    Kalenderseite seite(int(state.range(0)));
    if (!seite.Geladen()) {
        state.SkipWithError("Standarddesign nicht geladen");
        return;
    }
    for (auto _ : state)
        for (int64_t i = 0; i < state.range(1); ++i)
            seite.Zeichnen();
}

// The first draw of a page in a process of its own (the case above with one draw, in a child).
void Kalender_Erstzeichnung(benchmark::State& state) {
    for (auto _ : state) {
        const auto f = Kindmessung(state, QStringLiteral("^Kalender_Einmal/%1/1/").arg(state.range(0)));
        if (!f) return;
        state.SetIterationTime(f->value(QStringLiteral("real_time")).toDouble() / 1000.0);
    }
}

} // namespace

BENCHMARK(Kalender_Jahr150)->Unit(benchmark::kMillisecond);
BENCHMARK(Kalender_Monat150)->Unit(benchmark::kMillisecond);
BENCHMARK(Kalender_Einmal)
    ->Args({2, 1})
    ->Args({4, 1})
    ->Args({2, 11})
    ->Args({4, 11})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Kalender_Erstzeichnung)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();
