// What the user waits for in the real main window: one step of a frame drag through the window's
// event path (with the status bar's x/y fields), a click that only changes the selection, and the
// start with a large template.
//   ninja -C build-rel qx_bench && build-rel/qx_bench
//   --benchmark_filter='Leinwand_Ziehschritt_Fenster|Auswahlklick|Dokumentstart'
// Build with -DCMAKE_BUILD_TYPE=Release for numbers that mean something.

#include "files/Dokumentdatei.h"
#include "mainwindow/FensterTestHilfe.h"
#include "mainwindow/Seitenleinwand.h"
#include "model/Zahlen.h"
#include "model/modinit.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"
#include "support/Rahmenseite.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The started letterhead edition with the 40-frame page and `n` - 40 small frames more spread over
// the page, every other one a text of its own, the others rectangles.
void Seite(Programmumgebung& u, int n) {
    EditionStarten(QStringLiteral("DU Vodududez"));
    Rahmenseite::Fuellen(u.Pfad(QStringLiteral("bild.jpg")));
    const int mehr = std::max(0, n - 40);
    for (int k = 0; k < mehr; ++k) {
        const double index = 41 + k;
        if (k % 2 == 0) {
            const double schrift = double(G.Schriftliste.size());
            G.Schriftliste.resize(G.Schriftliste.size() + 1);
            SchriftNeu(schrift);
            ClassSchrift& t = G.Schriftliste.back();
            t.Textstring = QStringLiteral("Text %1").arg(k);
            t.FontSize = Wert(8);
            G.AnzahlSchrift = schrift;
            RahmenNeu(index, QStringLiteral("Schrift"), schrift);
        } else {
            const size_t linie = G.Linienliste.size();
            G.Linienliste.resize(linie + 1);
            ClassLinie& l = G.Linienliste[linie];
            l.Form = 13; // rectangle
            l.Staerke = 1;
            l.Fuellung = -1;
            l.Color1 = FarbeBilden(0, 0, 0);
            l.Color2 = FarbeBilden(255, 255 - k % 128, 200);
            G.AnzahlLinie = double(linie);
            RahmenNeu(index, QStringLiteral("Linie"), double(linie));
        }
        Rahmenseite::Rahmen(41 + k, 20 + k % 40 * 51, 20 + k / 40 % 60 * 48, 45, 40);
    }
}

// A shown main window at 150 %, as the user works with it.
struct Fenster {
    explicit Fenster(int rahmen) {
        Seite(u, rahmen);
        fu = std::make_unique<Fensterumgebung>(u);
        w = fu->fenster;
        w->resize(1000, 800);
        w->Zeigen();
        QApplication::processEvents();
        G.Zoom = 150;
        w->ZoomAnwenden();
        QApplication::processEvents();
        c = w->PictureSeite;
    }
    ~Fenster() {
        fu.reset();
        G.PictureSeite = nullptr;
    }
    void Maus(QEvent::Type art, QPointF p, Qt::MouseButton knopf, Qt::MouseButtons gehalten) {
        QMouseEvent e(art, p, c->mapToGlobal(p), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
    // The middle of frame `k` in canvas pixels.
    QPointF Mitte(int k) const {
        const ClassRahmen& r = G.Rahmenliste[size_t(k)];
        const double f = G.Zoom / 100 * G.Einheitenfaktor / 15;
        return {(r.X + r.Breite / 2) * f, (r.Y + r.Hoehe / 2) * f};
    }

    Programmumgebung u;
    std::unique_ptr<Fensterumgebung> fu;
    Testfenster* w = nullptr;
    Seitenleinwand* c = nullptr;
};

void Leinwand_Ziehschritt_Fenster(benchmark::State& state) {
    Fenster f(40);
    G.AktRahmen = 5;
    f.w->RahmenMarkieren();
    const QPointF mitte = f.Mitte(5);
    f.Maus(QEvent::MouseButtonPress, mitte, Qt::LeftButton, Qt::LeftButton);
    const long seiten = SeiteZeichnenZaehler();
    int schritt = 0;
    for (auto _ : state) {
        // Back and forth over 40 pixels, as a hand moves.
        const double weg = (schritt / 40) % 2 == 0 ? schritt % 40 : 40 - schritt % 40;
        ++schritt;
        f.Maus(QEvent::MouseMove, mitte + QPointF(weg, weg / 2), Qt::NoButton, Qt::LeftButton);
        QApplication::processEvents(); // the canvas and the status bar paint
    }
    if (SeiteZeichnenZaehler() != seiten) state.SkipWithError("a drag step rendered the page");
    f.Maus(QEvent::MouseButtonRelease, mitte, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}

// Clicks alternately on two frames: every click selects another frame and changes nothing else.
void Auswahlklick(benchmark::State& state) {
    Fenster f(int(state.range(0)));
    G.AktRahmen = 1;
    f.w->RahmenMarkieren();
    const QPointF a = f.Mitte(1);
    const QPointF b = f.Mitte(2);
    bool erster = false;
    for (auto _ : state) {
        const QPointF p = erster ? a : b;
        erster = !erster;
        f.Maus(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        f.Maus(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        QApplication::processEvents(); // the canvas paints what changed
    }
    state.counters["Rahmen"] = double(G.AnzahlRahmen);
}

// Start of the letterhead edition whose template neu.lay holds `n` frames: load, window, first
// pass, until the event loop is idle.
void Dokumentstart(benchmark::State& state) {
    Programmumgebung u;
    Seite(u, int(state.range(0)));
    G.Programmordner = u.Ordner() + QStringLiteral("\\");
    G.AktuelleDatei = G.Programmordner + QStringLiteral("neu.lay");
    QString fehler;
    if (!DateiSpeichern(&fehler)) {
        state.SkipWithError("the template could not be written");
        return;
    }
    for (auto _ : state) {
        EditionStarten(QStringLiteral("DU Vodududez"));
        G.Programmordner = u.Ordner() + QStringLiteral("\\");
        {
            Fensterumgebung fu(u);
            fu.fenster->resize(1000, 800);
            fu.fenster->Zeigen();
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            state.counters["Rahmen"] = double(G.AnzahlRahmen);
        }
        G.PictureSeite = nullptr;
    }
}

} // namespace

BENCHMARK(Leinwand_Ziehschritt_Fenster)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(Auswahlklick)
    ->Arg(40)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(Dokumentstart)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
