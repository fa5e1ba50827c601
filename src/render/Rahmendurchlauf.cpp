#include "render/Rahmendurchlauf.h"

#include "model/Zahlen.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"
#include "render/Seitenzeichner.h"
#include "render/Ueberlagerungen.h"
#include "render/modBild.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

void Bildrahmen(Zeichenflaeche& Ziel, ClassBild& bild, const ClassRahmen& rahmen) {
    if (bild.bilddaten == 1) {
        // The picture of a data-bound frame follows the current address record at every pass.
        const int satz = int(RundenGerade(G.AktuellerDatensatz));
        bild.File = G.Datentabelle.Gueltig(21, satz) ? G.Datentabelle(21, satz).Text() : QString();
    }
    if (!BilddateiVorhanden(bild.File)) return;
    const bool einpassen = BildEinpassenNoetig(rahmen);
    const QRectF feld(rahmen.X, rahmen.Y, rahmen.Breite, rahmen.Hoehe);
    const Bildplatz platz = [einpassen, feld](const QSizeF& bildgroesse) {
        const QRectF r = einpassen ? BildEinpassen(feld, bildgroesse) : feld;
        const double m = G.Zoomfaktor * G.Einheitenfaktor;
        return QRectF(float(r.x() * m), float(r.y() * m), float(r.width() * m), float(r.height() * m));
    };
    Zeichner().Bild(Ziel, bild, platz);
}

void Rahmeninhalt(Zeichenflaeche& Ziel, int i) {
    ClassRahmen& rahmen = G.Rahmenliste[size_t(i)];
    const double n = rahmen.Objektnummer.Zahl(0);
    if (rahmen.Objekttyp == QLatin1String("Schrift")) {
        if (G.Zedazorimodus != 0) {
            Zeichner().ZedazoriText(double(i));
            return;
        }
        const int e = Slot(G.Schriftliste, n);
        if (e < 0) return;
        ClassSchrift& schrift = G.Schriftliste[size_t(e)];
        if (!schrift.Textstring.isEmpty()) Zeichner().Schrift(Ziel, schrift, rahmen);
    } else if (rahmen.Objekttyp == QLatin1String("Linie")) {
        if (G.Zedazorimodus != 0) {
            Zeichner().ZedazoriRahmen(double(i));
            return;
        }
        const int e = Slot(G.Linienliste, n);
        if (e >= 0) Zeichner().Linie(Ziel, G.Linienliste[size_t(e)], rahmen);
    } else if (rahmen.Objekttyp == QLatin1String("Bild")) {
        const int e = Slot(G.Bildliste, n);
        if (e >= 0) Bildrahmen(Ziel, G.Bildliste[size_t(e)], rahmen);
    } else if (rahmen.Objekttyp == QLatin1String("RTF")) {
        // The block's content is never drawn: paper and exported pictures leave its place empty.
        if (G.Briefkopfmodus != 0 && G.Druckmodus == 0 && G.Exportmodus == 0) Zeichner().RTF(rahmen);
    }
}

// The last whole number a counted loop "for k = 1 to grenze" reaches, held to `hoechstens`.
int Schleifenende(double grenze, int hoechstens) {
    if (!(grenze >= 1)) return 0;
    return grenze >= hoechstens ? hoechstens : int(std::floor(grenze));
}

} // namespace

void DatenfelderUebernehmen() {
    for (int i = 21; i <= 30; ++i) {
        if (size_t(i) < G.Schriftliste.size()) G.Schriftliste[size_t(i)].Textstring = G.Text1[size_t(i)];
        if (!G.Text1[size_t(i)].isEmpty() && size_t(i) < G.Rahmenliste.size())
            G.Rahmenliste[size_t(i)].Sichtbar = -1;
    }
}

void RahmenZeichnen(Zeichenflaeche& Ziel) {
    // z is a 16-bit number: no frame lies on a level above 32767.
    const int ebenen = Schleifenende(G.AnzahlRahmen, 32767);
    const int rahmen = Schleifenende(G.AnzahlRahmen, int(G.Rahmenliste.size()) - 1);
    if (!G.PictureSeite || G.Druckmodus != 0 || AlsLong(G.Rahmenanzeige) == 0) {
        // Without outlines the levels only order the frames: each frame is looked at once, in
        // the same order (by z, then by list place), and a page of thousands of frames is not
        // walked once per level.
        std::vector<std::pair<int, int>> folge;
        folge.reserve(size_t(std::max(rahmen, 0)));
        for (int i = 1; i <= rahmen; ++i) {
            const int z = G.Rahmenliste[size_t(i)].z;
            if (z >= 1 && z <= ebenen) folge.emplace_back(z, i);
        }
        std::sort(folge.begin(), folge.end());
        for (const auto& [z, i] : folge) {
            if (size_t(i) >= G.Rahmenliste.size()) continue;
            const ClassRahmen& r = G.Rahmenliste[size_t(i)];
            if (r.z == z && r.Sichtbar != 0) Rahmeninhalt(Ziel, i);
        }
        return;
    }
    for (int k = 1; k <= ebenen; ++k) {
        // A drawer never changes the list; the bound is checked again all the same.
        for (int i = 1; i <= rahmen && size_t(i) < G.Rahmenliste.size(); ++i) {
            const ClassRahmen& r = G.Rahmenliste[size_t(i)];
            if (r.z == k && r.Sichtbar != 0) Rahmeninhalt(Ziel, i);
            RahmenumrissZeichnen(G.Rahmenliste[size_t(i)]);
        }
    }
}

bool BildEinpassenNoetig(const ClassRahmen& Rahmen) {
    const bool monatsbild = G.Zedazorimodus != 0 && Rahmen.Objektnummer.Zahl(0) == 1 &&
                            (G.Zedazorityp == 4 || G.Zedazorityp == 5);
    const bool datenbild = (G.Etikettmodus != 0 || G.Visitenkartenmodus != 0) && Rahmen.bilddaten > 0;
    return monatsbild || datenbild;
}

QRectF BildEinpassen(const QRectF& rahmen, const QSizeF& bild) {
    const double breite = rahmen.width();
    const double hoehe = rahmen.height();
    // A frame without area shows nothing either way; nothing divides by zero.
    if (!(bild.width() > 0) || !(bild.height() > 0) || !(breite > 0) || !(hoehe > 0) ||
        !std::isfinite(breite / hoehe))
        return rahmen;
    const float r = float(bild.width()) / float(bild.height());
    const float f = float(breite / hoehe);
    if (!std::isfinite(r) || !(r > 0)) return rahmen;
    if (f > r) {
        const double neu = r * hoehe;
        return QRectF(rahmen.x() + (breite / 2 - neu / 2), rahmen.y(), neu, hoehe);
    }
    const double neu = breite / r;
    return QRectF(rahmen.x(), rahmen.y() + (hoehe / 2 - neu / 2), breite, neu);
}
