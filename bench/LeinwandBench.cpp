// One mouse step of a frame drag on the canvas: the event, the band moved and the canvas strips
// under the old and the new band painted again. The page itself is not rendered during a drag;
// a step that rendered it fails the benchmark.
//   ninja -C build qx_bench && build/qx_bench --benchmark_filter=LeinwandZiehen

#include "mainwindow/Rahmenwahl.h"
#include "mainwindow/Seitenleinwand.h"
#include "model/modinit.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"
#include "support/Rahmenseite.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Ziehen(benchmark::State& state, double zoom) {
    QTemporaryDir ordner;
    const QString alt = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Zeichensperre = 0;
    Rahmenseite::Fuellen(ordner.filePath(QStringLiteral("bild.jpg")));
    G.Zoom = zoom;
    Bildschirmleinwand().GroesseSetzen(G.Seite.Breite * 5.67 * zoom / 100, G.Seite.Hoehe * 5.67 * zoom / 100);

    // The canvas in its viewport, as the main window holds it.
    QScrollArea sicht;
    sicht.resize(1000, 800);
    auto* leinwand = new Seitenleinwand;
    sicht.setWidget(leinwand);
    sicht.show();
    SeiteZeichnen();
    leinwand->GroesseUebernehmen();
    G.AktRahmen = 1; // a text frame whose middle is visible at both zooms
    Bildschirmleinwand().Rahmen = *MarkerFuerRahmen(G.AktRahmen);
    QApplication::processEvents();

    const Markerrechteck m = Bildschirmleinwand().Rahmen;
    const QPointF mitte((m.Left + m.Width / 2) / 15, (m.Top + m.Height / 2) / 15);
    auto senden = [&](QEvent::Type art, QPointF p, Qt::MouseButton knopf, Qt::MouseButtons gehalten) {
        QMouseEvent e(art, p, leinwand->mapToGlobal(p), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(leinwand, &e);
    };
    senden(QEvent::MouseButtonPress, mitte, Qt::LeftButton, Qt::LeftButton);
    const long seiten = SeiteZeichnenZaehler();
    int schritt = 0;
    for (auto _ : state) {
        // Back and forth over 40 pixels, as a hand moves.
        const double weg = (schritt / 40) % 2 == 0 ? schritt % 40 : 40 - schritt % 40;
        ++schritt;
        senden(QEvent::MouseMove, mitte + QPointF(weg, weg / 2), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents(); // the canvas paints its strips
    }
    if (SeiteZeichnenZaehler() != seiten) state.SkipWithError("a drag step rendered the page");
    senden(QEvent::MouseButtonRelease, mitte, Qt::LeftButton, Qt::NoButton);
    state.counters["Seitendurchlaeufe"] = double(SeiteZeichnenZaehler() - seiten);
    state.counters["Breite"] = leinwand->width();
    // The drop's pass is finished while the application lives (the screen canvas outlives it).
    Bildschirmleinwand().Seitenbild();
    G.PictureSeite = nullptr;
    ZustandZuruecksetzen();
    QDir::setCurrent(alt);
}

void LeinwandZiehen_40Rahmen150(benchmark::State& state) {
    Ziehen(state, 150);
}

void LeinwandZiehen_40Rahmen400(benchmark::State& state) {
    Ziehen(state, 400);
}

} // namespace

BENCHMARK(LeinwandZiehen_40Rahmen150)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(LeinwandZiehen_40Rahmen400)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
