#include "render/Kartenhintergrund.h"

#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"
#include "render/Seitenhintergrund.h"
#include "render/Seitenzeichner.h"
#include "render/modBild.h"

namespace {

// Shared factors changed for one step, put back however the step ends.
struct Faktorwaechter {
    double& wert;
    double alt;
    explicit Faktorwaechter(double& w, double neu) : wert(w), alt(w) { wert = neu; }
    ~Faktorwaechter() { wert = alt; }
};

} // namespace

void KartenHintergrundZeichnen(Zeichenflaeche& PicMuster) {
    KartenHintergrundZeichnen(PicMuster, LeadHauptfenster());
}

void KartenHintergrundZeichnen(Zeichenflaeche& PicMuster, Lead& Steuerung) {
    const ClassEtikett& e = G.Arbeitsetikett;
    const int32_t F = e.Farbueberlauf;
    // The box's size in twips, single precision like the picture box's.
    const float w = float(PicMuster.Width());
    const float h = float(PicMuster.Height());

    if (F == 0) {
        PicMuster.Cls();
    } else if (IstBildhintergrund(e)) {
        // Not cleared first: a missing file leaves the earlier preview.
        HintergrundbildVorbereiten(e);
        const QRectF box(0, 0, w, h);
        BildZeichnen(
            PicMuster, G.Arbeitsbild, [box](const QSizeF&) { return box; }, Steuerung);
    } else if (F != 4) {
        ClassRahmen& r = G.Arbeitsrahmen;
        r.X = 0;
        r.Y = 0;
        r.Breite = w / G.Einheitenfaktor;
        r.Hoehe = h / G.Einheitenfaktor;
        r.Sichtbar = -1;
        r.Objekttyp = QStringLiteral("Linie");
        HintergrundfarbeVorbereiten(e);
        // At scale 1 the rectangle covers exactly the box.
        Faktorwaechter zoom(G.Zoom, 1);
        Faktorwaechter zoomfaktor(G.Zoomfaktor, 1);
        Zeichner().Linie(PicMuster, G.Arbeitslinie, G.Arbeitsrahmen);
    }

    if (e.Design > 0) {
        // Both factors 1: the design drawer takes its lengths as twips of the box.
        Faktorwaechter einheit(G.Einheitenfaktor, 1);
        Faktorwaechter zoomfaktor(G.Zoomfaktor, 1);
        Zeichner().Design(PicMuster, double(w) - 60, double(h) - 60, 2.0 * e.Designbreite, e);
    }
}
