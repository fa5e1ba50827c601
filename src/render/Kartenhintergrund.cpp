#include "render/Kartenhintergrund.h"

#include "model/modinit.h"
#include "platform/Lead.h"
#include "platform/Musterbilder.h"
#include "platform/Zeichenflaeche.h"
#include "render/BildLaden.h"
#include "render/ModLinie.h"

namespace {

Designzeichner& Designaufruf() {
    static Designzeichner aufruf;
    return aufruf;
}

void DesignAufrufen(Zeichenflaeche& Ziel, double Breite, double Hoehe, double Designbreite,
                    ClassEtikett& Etikett) {
    if (Designaufruf()) {
        Designaufruf()(Ziel, Breite, Hoehe, Designbreite, Etikett);
    } else {
        DesignZeichnen(Ziel, Breite, Hoehe, Designbreite, Etikett);
    }
}

// Shared factors changed for one step, put back however the step ends.
struct Faktorwaechter {
    double& wert;
    double alt;
    explicit Faktorwaechter(double& w, double neu) : wert(w), alt(w) { wert = neu; }
    ~Faktorwaechter() { wert = alt; }
};

bool IstBildhintergrund(const ClassEtikett& e) {
    return e.Farbueberlauf == 5 || (e.Farbueberlauf == 4 && e.Muster > 0);
}

// The working image element of a background: its file, every correction off.
void BildVorbereiten(const ClassEtikett& e, Lead& Steuerung) {
    Steuerung.Left = 0;
    Steuerung.Top = 0;
    Steuerung.Width = 0;
    Steuerung.Height = 0;
    ClassBild& b = G.Arbeitsbild;
    b.File = Hintergrundbilddatei(e);
    b.Effekt = QStringLiteral("0");
    b.EffektMosaik = 0;
    b.EffektPixel = 0;
    b.EffektTrapez = 0;
    b.Farbintensitaet = 0;
    b.Farbverschiebung = 0;
    b.Helligkeit = 0;
    b.Kontrast = 0;
    b.Rotate = 0;
    b.Schaerfe = 0;
    b.Gray = 0;
    b.Invert = 0;
}

} // namespace

QString Hintergrundbilddatei(const ClassEtikett& Etikett) {
    if (Etikett.Farbueberlauf == 5)
        return G.Programmordner + QStringLiteral("daten\\") + Musterdateiname(Etikett.Muster);
    return Etikett.Bilddatei;
}

Designzeichner DesignzeichnerSetzen(Designzeichner zeichner) {
    Designzeichner alt = std::move(Designaufruf());
    Designaufruf() = std::move(zeichner);
    return alt;
}

void KartenHintergrundZeichnen(Zeichenflaeche& PicMuster) {
    KartenHintergrundZeichnen(PicMuster, LeadHauptfenster());
}

void KartenHintergrundZeichnen(Zeichenflaeche& PicMuster, Lead& Steuerung) {
    ClassEtikett& e = G.Arbeitsetikett;
    const int32_t F = e.Farbueberlauf;
    // The box's size in twips, single precision like the picture box's.
    const float w = float(PicMuster.Width());
    const float h = float(PicMuster.Height());

    if (F == 0) {
        PicMuster.Cls();
    } else if (IstBildhintergrund(e)) {
        // Not cleared first: a missing file leaves the earlier preview.
        BildVorbereiten(e, Steuerung);
        BildLaden(G.Arbeitsbild, Steuerung);
        if (BilddateiVorhanden(G.Arbeitsbild.File)) LeadZeichnen(PicMuster, Steuerung, 0, 0, w, h);
    } else if (F != 4) {
        ClassRahmen& r = G.Arbeitsrahmen;
        r.X = 0;
        r.Y = 0;
        r.Breite = w / G.Einheitenfaktor;
        r.Hoehe = h / G.Einheitenfaktor;
        r.Sichtbar = -1;
        r.Objekttyp = QStringLiteral("Linie");
        ClassLinie& l = G.Arbeitslinie;
        l.Color1 = e.Farbe1;
        l.Color2 = F > 1 ? e.Farbe2 : e.Farbe1;
        l.ColorCircle = int16_t(F - 1);
        l.Form = 16;
        l.Fuellung = -1;
        l.Staerke = 0;
        l.ShadowDeep = 0;
        // At scale 1 the rectangle covers exactly the box.
        Faktorwaechter zoom(G.Zoom, 1);
        Faktorwaechter zoomfaktor(G.Zoomfaktor, 1);
        LinieZeichnen(PicMuster, G.Arbeitslinie, G.Arbeitsrahmen);
    }

    if (e.Design > 0) {
        // Both factors 1: the design drawer takes its lengths as twips of the box.
        Faktorwaechter einheit(G.Einheitenfaktor, 1);
        Faktorwaechter zoomfaktor(G.Zoomfaktor, 1);
        DesignAufrufen(PicMuster, double(w) - 60, double(h) - 60, 2.0 * e.Designbreite, e);
    }
}

bool HintergrundbildZeichnen(Zeichenflaeche& Ziel) {
    return HintergrundbildZeichnen(Ziel, LeadHauptfenster());
}

bool HintergrundbildZeichnen(Zeichenflaeche& Ziel, Lead& Steuerung) {
    const ClassEtikett& e = G.Etikett;
    if (e.Farbueberlauf != 4 && e.Farbueberlauf != 5) return false;
    ClassRahmen& r = G.Arbeitsrahmen;
    r.X = 0;
    r.Y = 0;
    r.Breite = e.Breite;
    r.Hoehe = e.Hoehe;
    r.Sichtbar = -1;
    if (!IstBildhintergrund(e)) return true; // mode 4 without a pattern number: no background
    r.Objekttyp = QStringLiteral("Bild");
    BildVorbereiten(e, Steuerung);
    if (!BilddateiVorhanden(G.Arbeitsbild.File)) return true;
    BildLaden(G.Arbeitsbild, Steuerung);
    if (G.Druckmodus != 0) {
        // On paper the card's own size, whatever the print scale.
        LeadZeichnen(Ziel, Steuerung, 0, 0, float(e.Breite * G.Einheitenfaktor),
                     float(e.Hoehe * G.Einheitenfaktor));
    } else {
        const double s = G.Zoomfaktor * G.Einheitenfaktor;
        LeadZeichnen(Ziel, Steuerung, float(r.X * s), float(r.Y * s), float(r.Breite * s),
                     float(r.Hoehe * s));
    }
    return true;
}
