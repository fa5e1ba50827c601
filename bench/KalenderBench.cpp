// Full redraws of calendar pages at 150 %: the year calendar (type 2) and a month calendar (type 4)
// from the shipped standard designs, with every holiday switched on and 50 appointments, through
// the page renderer and the calendar generator's drawing adapter.
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter=Kalender
// Goals: year calendar under 50 ms, month calendar under 16 ms.

#include "calendar/Feiertage.h"
#include "files/modDaten.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"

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

} // namespace

BENCHMARK(Kalender_Jahr150)->Unit(benchmark::kMillisecond);
BENCHMARK(Kalender_Monat150)->Unit(benchmark::kMillisecond);
