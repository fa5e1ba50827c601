// Reading documents whose texts hold many number-like lines ("0", "12", "-1", "3,5", empty):
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter=Textsuche
// Goal: a 500 kB document of such lines reads in well under a second, and the time grows with the
// size of the file (the search for the reading of the texts decides each (text, line) once).

#include "files/Dokumentformat.h"
#include "model/modinit.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// A letterhead document as the writer lays it out: 30 texts of `zeilen` lines each.
QStringList Dokument(int zeilen) {
    const QString zahlen[] = {"0", "12", "-1", "3,5", ""};
    std::mt19937 zufall(5);
    QStringList z = {"QX Datenfile", "DU Vodududez", "800",    "0", "Reserve", "Reserve", "Reserve",
                     "Reserve",      "Reserve",      "Rahmen", "0", "Schrift", "30"};
    for (int i = 1; i <= 30; ++i) {
        // The first 20 lines of a text record: Angle to Strike.
        z << QStringList{"0",  "0",  "0", "0",  "0",        "0", "0", "0", "0", "Arial",
                         "10", "50", "0", "45", "12632256", "0", "0", "0", "0", "0"};
        for (int k = 0; k < zeilen; ++k)
            z << zahlen[std::uniform_int_distribution<int>(0, 4)(zufall)];
        z << QStringList{QString::number(i * 10), "0", "500", "100", QString::number(i), "-1"};
    }
    z << QStringList{"Bild", "0", "Linie", "0", "RTF", "0"};
    for (int k = 0; k < 27; ++k)
        z << (k == 0 || k == 9 ? QString() : QStringLiteral("0"));
    z << "-1";
    return z;
}

void Textsuche_Zahlenzeilen(benchmark::State& state) {
    const QStringList z = Dokument(int(state.range(0)));
    qint64 bytes = 0;
    for (const QString& zeile : z)
        bytes += zeile.size() + 2;
    for (auto _ : state) {
        Dokumentinhalt d;
        QString grund;
        if (!DokumentLesen(z, Leseart{}, d, &grund)) state.SkipWithError(qPrintable(grund));
        benchmark::DoNotOptimize(d);
    }
    state.counters["kB"] = double(bytes) / 1024;
}
BENCHMARK(Textsuche_Zahlenzeilen)->Arg(150)->Arg(1500)->Arg(6000)->Unit(benchmark::kMillisecond);

} // namespace
