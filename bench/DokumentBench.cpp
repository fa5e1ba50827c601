// Documents with 100,000 address records opened as the user opens them ("Öffnen", the file chosen
// in the dialog), from the command to the page drawn:
//   build-rel/qx_bench --benchmark_filter='Dokument_Laden|Visitenkarte_Oeffnen'
// Dokument_Laden: a label document, whose records belong to it; goal: at most twice the address
// table's own load of the same records (Adresstabelle_Laden/100000).
// Visitenkarte_Oeffnen: a business-card document with records of its own, the address table in
// memory holding the same records (so nothing asks): the open looks whether the document would
// replace addresses of the table, then loads it.
// Counters: Saetze the records the table holds after the open.

#include "Adressfelder.h"
#include "files/Dokumentdatei.h"
#include "mainwindow/Dateibefehle.h"
#include "model/modinit.h"
#include "support/Dateifakes.h"
#include "support/Fakes.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

Tabelle<Wert> Adresstabelle(int n) {
    Tabelle<Wert> tabelle(30, n);
    for (int r = 1; r <= n; ++r) {
        const QStringList felder = Adressfelder(r);
        for (int f = 1; f <= int(felder.size()); ++f)
            tabelle(f, r) = Wert(felder[f - 1]);
    }
    return tabelle;
}

// The edition's template with `n` records, saved by the program as `name` in a program folder of
// its own.
struct Dokumentordner {
    Programmumgebung u;
    FakeDateiwahl dateiwahl;
    QString datei;
    bool ok = false;
    Dokumentordner(const QString& edition, const QString& name, int n) {
        StartwerteSetzen();
        G.Programmname = edition == QLatin1String("etiketten") ? QStringLiteral("QX Etikett")
                                                               : QStringLiteral("DE Vodezazedozi");
        EditionWaehlen();
        G.Programmordner = u.Ordner() + u'/';
        const QString vorlage =
            QStringLiteral(QX_QUELLORDNER "/data/editionen/") + edition + QStringLiteral("/neu.lay");
        if (!QFile::copy(vorlage, G.Programmordner + QStringLiteral("neu.lay"))) return;
        G.Zeichensperre = 255;
        G.LadeDatei = QStringLiteral("neu");
        if (!DateiLaden()) return;
        G.Datentabelle = Adresstabelle(n);
        G.Datensatzanzahl = n;
        datei = u.Pfad(name);
        G.AktuelleDatei = datei;
        ok = DateiSpeichern();
        G.Zeichensperre = 0;
        u.nachrichten.antwort = Nachrichten::Ja;
    }
    // "Öffnen" with the document chosen in the dialog.
    void Oeffnen() {
        G.Dokumentstand.clear();
        dateiwahl.antworten.push_back(datei);
        mnuFileOpen_Click();
    }
};

void Dokument_Laden(benchmark::State& state) {
    const int n = int(state.range(0));
    Dokumentordner o(QStringLiteral("etiketten"), QStringLiteral("etiketten.qxe"), n);
    if (!o.ok) {
        state.SkipWithError("Dokument nicht geschrieben");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        G.Datentabelle = Tabelle<Wert>(30, 1);
        G.Datensatzanzahl = 1;
        state.ResumeTiming();
        o.Oeffnen();
    }
    if (G.Datensatzanzahl != n) state.SkipWithError("not every record was read");
    state.counters["Saetze"] = G.Datensatzanzahl;
}
BENCHMARK(Dokument_Laden)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void Visitenkarte_Oeffnen(benchmark::State& state) {
    const int n = int(state.range(0));
    Dokumentordner o(QStringLiteral("visitenkarten"), QStringLiteral("karte.qxv"), n);
    if (!o.ok) {
        state.SkipWithError("Dokument nicht geschrieben");
        return;
    }
    for (auto _ : state)
        o.Oeffnen();
    if (G.Datensatzanzahl != n || !o.u.nachrichten.meldungen.empty())
        state.SkipWithError("the records were not taken over without a question");
    state.counters["Saetze"] = G.Datensatzanzahl;
}
BENCHMARK(Visitenkarte_Oeffnen)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace
