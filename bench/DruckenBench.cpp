// Print runs into PDF files: calendar pages and a serial print of label sheets. The time should
// grow linearly with the pages printed.

#include "model/modinit.h"
#include "platform/QtDruckziel.h"
#include "render/ModDrucken.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Umgebung {
    Umgebung() : alt(QDir::currentPath()) {
        QDir::setCurrent(ordner.path());
        ZustandZuruecksetzen();
        StartwerteSetzen();
        ziel.AktuellenSetzen(Druckziel::PdfName());
        ziel.AusgabedateiSetzen(ordner.filePath(QStringLiteral("ausgabe.pdf")));
    }
    ~Umgebung() {
        QDir::setCurrent(alt);
        ZustandZuruecksetzen();
    }
    QTemporaryDir ordner;
    QString alt;
    QtDruckziel ziel;
};

// Month calendar, pages 1 to n.
void Kalenderseiten(benchmark::State& state) {
    Umgebung u;
    G.Zedazorimodus = -1;
    G.Zedazorityp = 4;
    G.DruckseiteVon = 1;
    G.DruckseiteBis = double(state.range(0));
    for (auto _ : state)
        Drucken(Druckauftrag{}, u.ziel);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Kalenderseiten)->Arg(1)->Arg(6)->Arg(12)->Unit(benchmark::kMillisecond);

// A 3 x 10 label sheet, one label per record over n records.
void Etikettenserie(benchmark::State& state) {
    Umgebung u;
    G.Etikettmodus = -1;
    G.Etikett.Anzahl_x = 3;
    G.Etikett.Anzahl_y = 10;
    G.Etikett.Breite = 700;
    G.Etikett.Hoehe = 297;
    const int saetze = int(state.range(0));
    G.Datensatzanzahl = saetze;
    G.Datentabelle.Dimensionieren(30, saetze);
    for (int r = 1; r <= saetze; ++r)
        G.Datentabelle(1, r) = Wert(QStringLiteral("Empfänger %1").arg(r));
    Druckauftrag a;
    a.Adressoption = 4;
    for (auto _ : state)
        Drucken(a, u.ziel);
    state.SetItemsProcessed(state.iterations() * saetze);
}
BENCHMARK(Etikettenserie)->Arg(30)->Arg(150)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
