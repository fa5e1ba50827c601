// What the start spends on the installed fonts: the main window's enumeration into the font list
// (SchriftenAufzaehlen) and the names its font boxes offer (SchriftenFuerAuswahl), with N font
// families installed on top of the system's own.
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter=Start_Schriften
// Goal: 300 families cost at most 30 ms more than 25.
//
// The N families are copies of one small face of the system (Nimbus Sans Narrow), each renamed in
// its name and CFF tables to a family of its own ("QX Bench Font 0001", ...) and added to the font
// database as application fonts, as an installed family is: fontconfig reads its names and
// properties, and a face is opened only when something asks for its glyphs or metrics. Each
// iteration starts from a font database without the N families and adds them again outside the
// timing, so that no face opened in an earlier iteration is still in Qt's font cache. The timing
// covers what the program does on top of the font database's reading of the names: the
// enumeration into the font list and the names the boxes offer. The reading of the names is shown
// apart as the counter Namen_ms.

#include "render/modFonts.h"

#include <QFile>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const char* const Vorlage = "/usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Regular.otf";
const QByteArray Vorlagenname = QByteArrayLiteral("Nimbus Sans Narrow");

// Replaces every occurrence of `alt` by `neu` (of the same length) in single-byte and UTF-16BE
// spelling, so that the tables keep their sizes and offsets.
void Umbenennen(QByteArray& daten, const QByteArray& alt, const QByteArray& neu) {
    daten.replace(alt, neu);
    QByteArray alt16, neu16;
    for (qsizetype i = 0; i < alt.size(); ++i) {
        alt16 += '\0';
        alt16 += alt[i];
        neu16 += '\0';
        neu16 += neu[i];
    }
    daten.replace(alt16, neu16);
}

// The 300 renamed copies, made once.
const std::vector<QByteArray>& Familien() {
    static std::vector<QByteArray> schriften;
    if (schriften.empty()) {
        QFile f(QString::fromLatin1(Vorlage));
        if (!f.open(QIODevice::ReadOnly)) return schriften;
        const QByteArray vorlage = f.readAll();
        for (int i = 1; i <= 300; ++i) {
            QByteArray daten = vorlage;
            Umbenennen(daten, Vorlagenname,
                       QByteArray("QX Bench Font ") + QByteArray::number(i).rightJustified(4, '0'));
            schriften.push_back(daten);
        }
    }
    return schriften;
}

void Start_Schriften(benchmark::State& state) {
    const int n = int(state.range(0));
    const std::vector<QByteArray>& schriften = Familien();
    if (int(schriften.size()) < n) {
        state.SkipWithError("Die Vorlage der Schriften fehlt");
        return;
    }
    qsizetype angeboten = 0;
    double namenMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFontDatabase::removeAllApplicationFonts();
        int hinzu = 0;
        for (int i = 0; i < n; ++i)
            hinzu += QFontDatabase::addApplicationFontFromData(schriften[size_t(i)]) >= 0;
        if (hinzu != n) {
            state.SkipWithError("Nicht jede Schrift wurde aufgenommen");
            break;
        }
        // The font database reads the families' names here, as fontconfig's cache gives them at
        // start (for application fonts Qt parses their data again, which an installed family's
        // cache entry spares): counted apart, as "Namen_ms".
        QElapsedTimer namen;
        namen.start();
        benchmark::DoNotOptimize(QFontDatabase::families().size());
        namenMs += double(namen.nsecsElapsed()) / 1e6;
        SchriftenlisteLeeren();
        state.ResumeTiming();
        SchriftenAufzaehlen();
        angeboten = SchriftenFuerAuswahl().size();
        benchmark::DoNotOptimize(angeboten);
    }
    QFontDatabase::removeAllApplicationFonts();
    SchriftenlisteLeeren();
    state.counters["Familien"] = double(QFontDatabase::families().size());
    state.counters["angeboten"] = double(angeboten);
    state.counters["Namen_ms"] = benchmark::Counter(namenMs, benchmark::Counter::kAvgIterations);
}

} // namespace

// Adding the families again before every iteration takes far longer than the timed part: a few
// iterations, three times, give the medians.
BENCHMARK(Start_Schriften)
    ->Arg(25)
    ->Arg(300)
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
