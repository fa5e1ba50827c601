// The address table daten.dat of the card editions, loaded and saved with 10,000 and 100,000
// records as a user fills them (thirteen of the thirty fields):
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter=Adresstabelle
// Counters: Tabelle_MB what the table holds after the load (heap), Spitze_MB how far the process's
// resident memory rose above its level before the load at the load's highest point.

#include "files/Adressdatei.h"
#include "model/modinit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <string>

namespace {

size_t HeapBelegt() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A line of /proc/self/status in kB ("VmHWM", "VmRSS").
double StatusMB(const std::string& feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(feld + ':', 0) == 0) return std::stod(zeile.substr(feld.size() + 1)) / 1024.0;
    return 0;
}

// The highest resident memory so far starts again from the present one.
void SpitzeZuruecksetzen() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// daten.dat with `n` records as a card edition's user fills them: thirteen of the thirty fields.
void Adressdatei(const QString& pfad, int n) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return;
    QTextStream s(&datei);
    s.setEncoding(QStringConverter::Latin1);
    s << "QX Datenbank\r\nDU Vodududez\r\n8\r\n20\r\n" << n << "\r\n";
    for (int r = 1; r <= n; ++r) {
        const QString felder[30] = {
            QStringLiteral("Firma %1 GmbH & Co. KG").arg(r),
            QStringLiteral("Herr Dr. Müller-%1").arg(r),
            QStringLiteral("Hauptstraße %1").arg(r % 200 + 1),
            QStringLiteral("%1 Köln").arg(10000 + r % 89999),
            QStringLiteral("0221 %1").arg(1000000 + r),
            QStringLiteral("0171 %1").arg(2000000 + r),
            QStringLiteral("mueller%1@example.de").arg(r),
            QStringLiteral("0221 %1-9").arg(1000000 + r),
            QStringLiteral("Kunde seit %1").arg(1990 + r % 30),
            QString(),
            QStringLiteral("Sparkasse KölnBonn"),
            QStringLiteral("370 501 98"),
            QStringLiteral("%1").arg(100000000 + r),
        };
        for (const QString& f : felder)
            s << f << "\r\n";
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
