// One mouse step of a frame drag on the canvas: the event, the band moved and the canvas strips
// under the old and the new band painted again. The page itself is not rendered during a drag;
// a step that rendered it fails the benchmark.
//   ninja -C build qx_bench && build/qx_bench --benchmark_filter=LeinwandZiehen

#include "mainwindow/Rahmenwahl.h"
#include "mainwindow/Seitenleinwand.h"
#include "model/modinit.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Rahmen(int i, double x, double y, double breite, double hoehe) {
    ClassRahmen& r = G.Rahmenliste[size_t(i)];
    r.X = x;
    r.Y = y;
    r.Breite = breite;
    r.Hoehe = hoehe;
    r.Sichtbar = -1;
}

// The A4 page of 40 frames of the page benchmark: 30 turned, shadowed and graded texts, eight
// shapes with gradients and shadows, one picture and the RTF block.
void Rahmenseite(const QTemporaryDir& ordner) {
    G.Programmname = "DU Vodududez";
    EditionWaehlen();
    for (int i = 1; i <= 30; ++i) {
        ClassSchrift& t = G.Schriftliste[size_t(i)];
        t.Textstring = QStringLiteral("Rahmen %1 Text").arg(i);
        t.FontSize = Wert(10 + i % 4 * 4);
        t.Angle = int16_t(i % 5 == 0 ? 90 : (i % 3 == 0 ? 30 : 0));
        t.ShadowDeep = int16_t(i % 4 == 1 ? 10 : 0);
        t.ShadowType = int16_t(i % 8 == 1 ? 1 : 2);
        t.ColorCircle = int16_t(i % 3 == 2 ? 1 + i % 2 : 0);
        t.Color1 = FarbeBilden(200, 0, 0);
        t.Color2 = FarbeBilden(0, 0, 200);
        Rahmen(i, 100 + (i - 1) % 3 * 650, 100 + (i - 1) / 3 * 270, 600, 250);
        if (i > 20) G.Text1[size_t(i)] = t.Textstring;
    }
    G.Linienliste.resize(9);
    G.AnzahlLinie = 8;
    for (int k = 1; k <= 8; ++k) {
        ClassLinie& l = G.Linienliste[size_t(k)];
        l.Form = int16_t(11 + k);
        l.Staerke = 5;
        l.Fuellung = -1;
        l.Color1 = FarbeBilden(0, 96, 0);
        l.Color2 = FarbeBilden(255, 224, 0);
        l.ColorCircle = int16_t(k % 3);
        l.ShadowDeep = int16_t(k % 2 ? 10 : 0);
        l.ShadowType = int16_t(k % 4 == 1 ? 1 : 2);
        l.ShadowAngle = 45;
        l.ShadowColor1 = FarbeBilden(128, 128, 128);
        const double index = 31 + k;
        RahmenNeu(index, QStringLiteral("Linie"), k);
        Rahmen(31 + k, 100 + (k - 1) % 4 * 480, 2450 + (k - 1) / 4 * 240, 420, 220);
    }
    QImage bild(640, 480, QImage::Format_RGB32);
    bild.fill(QColor(40, 120, 200));
    bild.save(ordner.filePath(QStringLiteral("bild.jpg")));
    G.AnzahlBild = 1;
    G.Bildliste[1].File = ordner.filePath(QStringLiteral("bild.jpg"));
    RahmenNeu(40, QStringLiteral("Bild"), 1);
    Rahmen(40, 1500, 100, 500, 375);
}

void Ziehen(benchmark::State& state, double zoom) {
    QTemporaryDir ordner;
    const QString alt = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    ZustandZuruecksetzen();
    StartwerteSetzen();
    G.Zeichensperre = 0;
    Rahmenseite(ordner);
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
