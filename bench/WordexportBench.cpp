// "in Word exportieren" with the shipped letterhead: the page drawn at 300 dpi, packed as PNG into
// the .odt and written; the document is not opened.
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter=Wordexport
// Goal: under a second.

#include "files/Einstellungen.h"
#include "files/modDaten.h"
#include "mainwindow/Exportbefehle.h"
#include "model/Adressoeffner.h"
#include "model/modinit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct KeinOeffnen : Adressoeffner {
    bool Oeffnen(const QString&) override { return true; }
};

void Wordexport_Briefkopf(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString alt = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    const QString edition = QStringLiteral(QX_QUELLORDNER "/data/editionen/briefkopf");
    for (const QString& n : QDir(edition).entryList(QDir::Files))
        QFile::copy(edition + u'/' + n, ordner.filePath(n));
    ZustandZuruecksetzen();
    StartwerteSetzen();
    IniLesen();
    EditionWaehlen();
    G.LadeDatei = QStringLiteral("neu");
    KeinOeffnen oeffner;
    Dienste::AdressoeffnerSetzen(&oeffner);
    if (!DateiLaden()) {
        state.SkipWithError("Briefkopf nicht geladen");
    } else {
        qint64 groesse = 0;
        for (auto _ : state) {
            QString pfad;
            if (!mnuWord_Click(&pfad)) {
                state.SkipWithError("Export gescheitert");
                break;
            }
            groesse = QFileInfo(pfad).size();
            QFile::remove(pfad);
        }
        state.counters["odt_kB"] = double(groesse) / 1024;
    }
    Dienste::AdressoeffnerSetzen(nullptr);
    QDir().rmdir(Exportordner());
    QDir::setCurrent(alt);
    ZustandZuruecksetzen();
}
BENCHMARK(Wordexport_Briefkopf)->Unit(benchmark::kMillisecond);

} // namespace
