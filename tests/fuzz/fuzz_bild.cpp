// The picture loader of the imaging control: BMP, JPEG, PNG and what else Qt reads, PCX and WMF
// through ImageMagick, under the names the loader tells apart.

#include "Fuzzumgebung.h"

#include "platform/BildDatei.h"
#include "platform/Lead.h"

void Fuzz::Eingabe(const uint8_t* daten, size_t groesse) {
    static const QString namen[] = {QStringLiteral("bild.bmp"), QStringLiteral("bild.pcx"),
                                    QStringLiteral("bild.wmf"), QStringLiteral("bild.cmp")};
    const QString name = namen[groesse % 4];
    Fuzz::Neustart(QString());
    BildspeicherLeeren();
    Lead::SpeicherLeeren();
    Fuzz::Schreiben(name, daten, groesse);
    const Fuzz::Ordnerstand ordner = Fuzz::Stand();
    Lead lead;
    const QString fehler = lead.Load(Fuzz::Pfad(name));
    FUZZ_PRUEFEN(Fuzz::Stand() == ordner, QStringLiteral("Der Leser hat eine Datei geschrieben"));
    if (!fehler.isEmpty()) {
        FUZZ_PRUEFEN(!lead.HatBild(), QStringLiteral("Bild trotz Fehler: ") + fehler);
        return;
    }
    FUZZ_PRUEFEN(lead.HatBild(), QStringLiteral("Kein Bild und kein Fehler"));
    const qint64 b = lead.BitmapWidth(), h = lead.BitmapHeight();
    FUZZ_PRUEFEN(b > 0 && h > 0, QStringLiteral("Bild ohne Fläche"));
    // A raster picture is held at its size, within the caps; a drawing (WMF) may be of any natural
    // size, and only a raster of it within the caps is held.
    const Bildlesung lesung = BildLesen(Fuzz::Pfad(name));
    FUZZ_PRUEFEN(lesung.bild, QStringLiteral("Zweites Lesen scheitert: ") + lesung.fehler);
    const QImage& gehalten = lesung.bild->bild;
    const qint64 gb = gehalten.width(), gh = gehalten.height();
    if (!lesung.bild->IstVektor() && !gehalten.isNull())
        FUZZ_PRUEFEN(gb == b && gh == h,
                     QStringLiteral("Bild %1 × %2 als %3 × %4 gehalten").arg(b).arg(h).arg(gb).arg(gh));
    const qint64 rb = lesung.bild->IstVektor() ? gb : b, rh = lesung.bild->IstVektor() ? gh : h;
    FUZZ_PRUEFEN(rb <= 16000 && rh <= 16000 && rb * rh * 4 <= BildGroesstePixelbytes(),
                 QStringLiteral("Bild %1 × %2 über der Grenze").arg(rb).arg(rh));
    const QImage voll = lead.Bild(QSize(64, 64));
    FUZZ_PRUEFEN(!voll.isNull() && voll.format() == QImage::Format_RGB32, QStringLiteral("Kein RGB32-Bild"));
    // The corrections of an image element on it, drawn small.
    lead.Rotate(4500);
    lead.Intensity(200);
    lead.Mosaic(3);
    FUZZ_PRUEFEN(!lead.Bild(QSize(48, 48)).isNull(), QStringLiteral("Korrigiertes Bild fehlt"));
}
