// Full page passes onto the screen canvas: what one redraw of the main window costs.
//   ninja -C build qx_bench && build/qx_bench --benchmark_filter=SeiteZeichnen
// Build with -DCMAKE_BUILD_TYPE=Release for numbers that mean something.

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Rasterflaeche.h"
#include "render/ModDTP.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

// Fonts and painting need the application object; the benchmarks share one.
void Anwendung() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "qx_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// A started program in a temporary program folder, with a canvas sized as the zoom sizes it.
class Seite {
public:
    Seite() {
        Anwendung();
        QDir::setCurrent(m_ordner.path());
        ZustandZuruecksetzen();
        StartwerteSetzen();
        G.Zeichensperre = 0;
    }
    ~Seite() {
        G.PictureSeite = nullptr;
        ZustandZuruecksetzen();
    }
    void Leinwand(double zoom, double breite, double hoehe) {
        G.Zoom = zoom;
        m_leinwand.Width(breite * G.Einheitenfaktor * zoom / 100);
        m_leinwand.Height(hoehe * G.Einheitenfaktor * zoom / 100);
        G.PictureSeite = &m_leinwand;
    }
    // One redraw as the window sees it: the pass, then the picture handed to the widget.
    void Zeichnen() {
        SeiteZeichnen();
        benchmark::DoNotOptimize(m_leinwand.Bild().constBits());
    }
    QString Pfad(const QString& name) const { return m_ordner.filePath(name); }
    QSize Pixel() const { return m_leinwand.Pixelgroesse(); }

private:
    QTemporaryDir m_ordner;
    Rasterflaeche m_leinwand;
};

void Rahmen(int i, double x, double y, double breite, double hoehe) {
    ClassRahmen& r = G.Rahmenliste[size_t(i)];
    r.X = x;
    r.Y = y;
    r.Breite = breite;
    r.Hoehe = hoehe;
    r.Sichtbar = -1;
}

// (a) A label of the label edition, 99.1 x 67.7 mm on a 2 x 4 sheet, with a gradient card and a
// design, every data field and every template text filled, placeholders included.
void Etikettseite(Seite& s) {
    G.Programmname = "QX Etikett";
    EditionWaehlen();
    ClassEtikett& e = G.Etikett;
    e.Breite = 991;
    e.Hoehe = 677;
    e.Anzahl_x = 2;
    e.Anzahl_y = 4;
    e.Farbueberlauf = 2;
    e.Farbe1 = FarbeBilden(255, 255, 224);
    e.Farbe2 = FarbeBilden(192, 224, 255);
    e.Design = 1;
    e.Farbe3 = FarbeBilden(0, 64, 128);
    e.Designbreite = 40;
    const char* felder[] = {
        "Firma Muster GmbH", "Herrn",       "Max Mustermann",   "Musterstraße 12", "12345",
        "Musterstadt",       "Deutschland", "Tel. 01234 56789", "max@muster.de",   "Kunde"};
    for (int i = 1; i <= 30; ++i) {
        G.Text1[size_t(i)] = QString::fromUtf8(felder[(i - 1) % 10]);
        ClassSchrift& t = G.Schriftliste[size_t(i)];
        t.Textstring = i <= 20 ? QStringLiteral("#Feld%1 #Datum").arg(i % 10 + 21) : QString();
        t.FontSize = Wert(i <= 20 ? 8 : 10);
        t.Bold = i == 23 ? -1 : 0;
        Rahmen(i, 150 + (i > 20 ? 0 : 420), 40 + 60 * ((i - 1) % 10), 400, 60);
    }
    s.Leinwand(150, e.Breite, e.Hoehe);
}

// (b) An A4 page of 40 frames: the 30 template texts, turned, shadowed and graded, eight shapes
// with gradients and shadows, one picture and the RTF block.
void Rahmenseite(Seite& s, double zoom) {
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
        // Texts 21 to 30 show the data panel's fields: every pass copies them in.
        if (i > 20) G.Text1[size_t(i)] = t.Textstring;
    }
    G.Linienliste.resize(9);
    G.AnzahlLinie = 8;
    for (int k = 1; k <= 8; ++k) {
        ClassLinie& l = G.Linienliste[size_t(k)];
        l.Form = int16_t(11 + k); // 12 to 18: triangles, rectangle, diamond, ellipse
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
    bild.save(s.Pfad(QStringLiteral("bild.jpg")));
    G.AnzahlBild = 1;
    G.Bildliste[1].File = s.Pfad(QStringLiteral("bild.jpg"));
    RahmenNeu(40, QStringLiteral("Bild"), 1);
    Rahmen(40, 1500, 100, 500, 375);
    s.Leinwand(zoom, G.Seite.Breite, G.Seite.Hoehe);
}

void Messen(benchmark::State& state, Seite& s) {
    for (auto _ : state)
        s.Zeichnen();
    state.counters["Breite"] = s.Pixel().width();
    state.counters["Hoehe"] = s.Pixel().height();
    state.counters["Rahmen"] = G.AnzahlRahmen;
}

void SeiteZeichnen_Etikett150(benchmark::State& state) {
    Seite s;
    Etikettseite(s);
    Messen(state, s);
}

void SeiteZeichnen_40Rahmen150(benchmark::State& state) {
    Seite s;
    Rahmenseite(s, 150);
    Messen(state, s);
}

void SeiteZeichnen_40Rahmen400(benchmark::State& state) {
    Seite s;
    Rahmenseite(s, 400);
    Messen(state, s);
}

} // namespace

BENCHMARK(SeiteZeichnen_Etikett150)->Unit(benchmark::kMillisecond);
BENCHMARK(SeiteZeichnen_40Rahmen150)->Unit(benchmark::kMillisecond);
BENCHMARK(SeiteZeichnen_40Rahmen400)->Unit(benchmark::kMillisecond);
