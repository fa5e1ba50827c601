#include "render/Etikettvorschau.h"

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"

std::vector<Vorschauform> EtikettVorschau(const ClassSeite& seite, const ClassEtikett& e) {
    std::vector<Vorschauform> formen;
    double x = seite.Randlinks, y = seite.Randoben;
    const int zeilen = e.Anzahl_y;
    for (int zeile = 1; zeile <= zeilen; ++zeile) {
        for (int spalte = 1; spalte <= e.Anzahl_x; ++spalte) {
            Vorschauform f;
            if (e.Form == 1) {
                f.art = Vorschauform::Kreis;
                f.x1 = float(x + e.Breite / 2.0);
                f.y1 = float(y + e.Hoehe / 2.0);
                f.r = float(e.Breite / 2.0);
            } else {
                f.x1 = float(x);
                f.y1 = float(y);
                f.x2 = float(x + e.Breite);
                f.y2 = float(y + e.Hoehe);
            }
            formen.push_back(f);
            x += double(e.Breite) + e.Abstand_x;
        }
        x = seite.Randlinks;
        y += double(e.Hoehe) + e.Abstand_y;
    }
    return formen;
}

void EtikettVorschauZeichnen(Zeichenflaeche& Picture1, const ClassSeite& seite, const ClassEtikett& etikett) {
    const int32_t rot = FarbeBilden(255, 0, 0);
    const int32_t schwarz = FarbeBilden(0, 0, 0);
    Picture1.Cls();
    for (const Vorschauform& f : EtikettVorschau(seite, etikett)) {
        if (f.art == Vorschauform::Kreis) {
            Picture1.FillColor(rot);
            Picture1.FillStyle(0);
            Picture1.Circle(f.x1, f.y1, f.r, schwarz);
        } else {
            Picture1.Line(f.x1, f.y1, f.x2, f.y2, rot, Linienart::GefuellterKasten);
            Picture1.Line(f.x1, f.y1, f.x2, f.y2, schwarz, Linienart::Kasten);
        }
    }
    Picture1.FillColor(0);
    Picture1.FillStyle(1);
}

void EtikettVorschauZeichnen(Zeichenflaeche& Picture1) {
    EtikettVorschauZeichnen(Picture1, G.Arbeitsseite, G.Arbeitsetikett);
}
