// What the text drawer costs where a text is large or written many times over:
//   ninja -C build-rel qx_bench && build-rel/qx_bench --benchmark_filter=Text_
// (a) a sheet of ten business cards whose name has a colour gradient, a blended shadow and an
// angle, printed to PDF: the time of the print run, the size of the file (`PDF_MB`) and the time
// poppler takes to rasterise its page at 300 dpi (`Rastern_s`, measured once after the runs);
// (b) a text of one line of 1 MiB (the longest line a document can hold) drawn at 400 % as the
// window shows it, a 1000 x 700 part of the page.

#include "Programmordner.h"

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/QtDruckziel.h"
#include "platform/Rasterflaeche.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"
#include "render/ModDrucken.h"
#include "support/Pdf.h"
#include "support/Rahmenseite.h"
#include "support/Verlaufskarten.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// (a) Ten 85 x 55 mm cards on A4, two across and five down; on each the name in 13 points bold,
// turned by 10 degrees, with a blended shadow of 15 % and a gradient from dark blue to red along
// it, and the firm below it, plain.
void Text_Verlaufskartenbogen(benchmark::State& state) {
    Pdfordner p(QStringLiteral("karten.pdf"));
    G.Programmname = QStringLiteral("DE Vodezazedozi");
    EditionWaehlen();
    Verlaufskartenbogen(FarbeBilden(0, 0, 128), FarbeBilden(200, 0, 0));
    ClassSchrift& firma = G.Schriftliste[2];
    firma.Textstring = QString::fromUtf8("Groessl & Söhne Steuerberatung GmbH");
    firma.FontSize = Wert(10);
    Rahmenseite::Rahmen(2, 40, 330, 780, 80);

    Druckauftrag auftrag;
    auftrag.Option6 = true; // one whole sheet of the card
    for (auto _ : state)
        Drucken(auftrag, p.ziel);
    state.counters["PDF_MB"] = double(QFileInfo(p.pdf).size()) / (1024.0 * 1024.0);
    QElapsedTimer uhr;
    uhr.start();
    const QImage seite = Pdf::Seitenbild(p.pdf, 1, 300, p.ordner.path());
    state.counters["Rastern_s"] = double(uhr.nsecsElapsed()) / 1e9;
    if (seite.isNull()) state.SkipWithError("pdftoppm hat die Seite nicht gerastert");
    // QX_TEXTBENCH_PDF names a file to keep the sheet in, to look at.
    const QString behalten = qEnvironmentVariable("QX_TEXTBENCH_PDF");
    if (!behalten.isEmpty()) {
        QFile::remove(behalten);
        QFile::copy(p.pdf, behalten);
    }
}
BENCHMARK(Text_Verlaufskartenbogen)->Unit(benchmark::kMillisecond);

// (b) An A4 letterhead page whose one text holds a line of 1 MiB (1,048,576 characters of an
// ordinary sentence over and over), 12 points, at 400 %, the window's part of the page at its top
// left; one redraw per iteration. `/1`: the same text with a blended shadow and a gradient, which
// write it 201 times; `/2`: the text in 24 points, glyphs too large for the painter's glyph cache;
// `/3`: as `/1`, underlined (written as text, not as glyphs).
void Text_ZeileEinMiB400(benchmark::State& state) {
    Programmordner p;
    G.Programmname = QStringLiteral("DU Vodududez");
    EditionWaehlen();
    const QString satz = QString::fromUtf8("Sehr geehrte Frau Müller, vielen Dank für Ihre Anfrage. ");
    QString zeile;
    zeile.reserve(1 << 20);
    while (zeile.size() < (1 << 20))
        zeile += satz;
    zeile.truncate(1 << 20);
    ClassSchrift& t = G.Schriftliste[1];
    t.Textstring = zeile;
    t.FontSize = Wert(state.range(0) == 2 ? 24 : 12);
    t.Underline = state.range(0) == 3 ? -1 : 0;
    if (state.range(0) == 1 || state.range(0) == 3) {
        t.ShadowDeep = 10;
        t.ShadowType = 2;
        t.ShadowColor1 = FarbeBilden(128, 128, 128);
        t.ColorCircle = 1;
        t.Color1 = FarbeBilden(200, 0, 0);
        t.Color2 = FarbeBilden(0, 0, 200);
    }
    Rahmenseite::Rahmen(1, 100, 100, 1900, 100);
    Rasterflaeche leinwand;
    G.Zoom = 400;
    leinwand.Width(G.Seite.Breite * G.Einheitenfaktor * 4);
    leinwand.Height(G.Seite.Hoehe * G.Einheitenfaktor * 4);
    G.PictureSeite = &leinwand;
    leinwand.Ausschnitt(Zeichenausschnitt(leinwand.Pixelgroesse(), QRect(0, 0, 1000, 700)));
    for (auto _ : state) {
        SeiteZeichnen();
        benchmark::DoNotOptimize(leinwand.Bild().constBits());
    }
    state.counters["Zeichen"] = double(zeile.size());
}
BENCHMARK(Text_ZeileEinMiB400)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
