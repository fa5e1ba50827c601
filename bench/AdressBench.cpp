// The address table daten.dat of the card editions, loaded and saved with 10,000 and 100,000
// records as a user fills them (thirteen of the thirty fields):
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter=Adresstabelle
// Counters: Tabelle_MB what the table holds after the load (heap), Spitze_MB how far the process's
// resident memory rose above its level before the load at the load's highest point.

#include "Adressfelder.h"
#include "Speichermessung.h"
#include "files/Adressdatei.h"
#include "model/modinit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

size_t HeapBelegt() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// daten.dat with `n` records as a card edition's user fills them: thirteen of the thirty fields.
void Adressdatei(const QString& pfad, int n) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return;
    QTextStream s(&datei);
    s.setEncoding(QStringConverter::Latin1);
    s << "QX Datenbank\r\nDU Vodududez\r\n8\r\n20\r\n" << n << "\r\n";
    for (int r = 1; r <= n; ++r) {
        const QStringList felder = Adressfelder(r);
        for (const QString& f : felder)
            s << f << "\r\n";
        for (qsizetype f = felder.size(); f < 30; ++f)
            s << "\r\n";
    }
    s << "-1\r\n";
}

struct Adressordner {
    QTemporaryDir ordner;
    explicit Adressordner(int n) {
        ZustandZuruecksetzen();
        StartwerteSetzen();
        G.Programmordner = ordner.path() + QStringLiteral("/");
        Adressdatei(ordner.filePath(QStringLiteral("daten.dat")), n);
    }
    ~Adressordner() { ZustandZuruecksetzen(); }
};

void Adresstabelle_Laden(benchmark::State& state) {
    const int n = int(state.range(0));
    Adressordner o(n);
    double tabelle = 0, spitze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        G.Datentabelle = Tabelle<Wert>();
        malloc_trim(0);
        const size_t vorher = HeapBelegt();
        const double resident = StatusMB("VmRSS");
        SpitzeZuruecksetzen();
        state.ResumeTiming();
        DatenbankLaden();
        state.PauseTiming();
        tabelle = double(HeapBelegt() - vorher) / (1024.0 * 1024.0);
        spitze = StatusMB("VmHWM") - resident;
        state.ResumeTiming();
    }
    if (G.Datensatzanzahl != n) state.SkipWithError("not every record was read");
    state.counters["Tabelle_MB"] = tabelle;
    state.counters["Spitze_MB"] = spitze;
}

void Adresstabelle_Speichern(benchmark::State& state) {
    Adressordner o(int(state.range(0)));
    DatenbankLaden();
    for (auto _ : state)
        if (!DatenbankSpeichern()) state.SkipWithError("the address table was not written");
}

} // namespace

BENCHMARK(Adresstabelle_Laden)
    ->Arg(100000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(Adresstabelle_Speichern)
    ->Arg(100000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
