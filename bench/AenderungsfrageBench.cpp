// What the close question costs: whether a label document with 100,000 address records changed
// since it was opened or saved. The open, the new page and the save note the document's state
// (Dokumentstand_100000, every record new to the digest as after reading them), the close asks whether it changed
// (Aenderungsfrage_100000, nothing changed; Aenderungsfrage_100000_Satz_geaendert, one field of one
// record changed just before):
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter='Aenderungsfrage|Dokumentstand'
// Goal: a few milliseconds each, with no copy of the document kept.

#include "Adressfelder.h"
#include "files/Dokumentdatei.h"
#include "model/modinit.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Saetze = 100000;

// The label edition's document with `n` records of thirteen filled fields.
void Etikettdokument(int n) {
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Etikettmodus = -1;
    Tabelle<Wert> tabelle(30, n);
    for (int r = 1; r <= n; ++r) {
        const QStringList felder = Adressfelder(r);
        for (int f = 1; f <= int(felder.size()); ++f)
            tabelle(f, r) = Wert(felder[f - 1]);
    }
    G.Datentabelle = std::move(tabelle);
    G.Datensatzanzahl = n;
}

// As after an open: the records are new to the digest.
void Dokumentstand_100000(benchmark::State& state) {
    Etikettdokument(Saetze);
    for (auto _ : state) {
        state.PauseTiming();
        // Every block of records new to the digest, as after reading them.
        G.Datentabelle.Dimensionieren(30, Saetze);
        state.ResumeTiming();
        DokumentstandMerken();
    }
    ZustandZuruecksetzen();
}

void Aenderungsfrage_100000(benchmark::State& state) {
    Etikettdokument(Saetze);
    DokumentstandMerken();
    bool geaendert = false;
    for (auto _ : state)
        geaendert = DokumentGeaendert() || geaendert;
    if (geaendert) state.SkipWithError("an unchanged document counted as changed");
    ZustandZuruecksetzen();
}

void Aenderungsfrage_100000_Satz_geaendert(benchmark::State& state) {
    Etikettdokument(Saetze);
    DokumentstandMerken();
    int i = 0;
    bool erkannt = true;
    for (auto _ : state) {
        state.PauseTiming();
        G.Datentabelle(2, Saetze / 2) = Wert(QStringLiteral("Frau %1").arg(++i));
        state.ResumeTiming();
        erkannt = DokumentGeaendert() && erkannt;
    }
    if (!erkannt) state.SkipWithError("a changed record went unseen");
    ZustandZuruecksetzen();
}

} // namespace

BENCHMARK(Dokumentstand_100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Aenderungsfrage_100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Aenderungsfrage_100000_Satz_geaendert)->Unit(benchmark::kMillisecond)->Iterations(5);
