#include "render/ModDTP.h"

#include "calendar/Zedazorigenerator.h"
#include "model/Dienste.h"
#include "model/Zahlen.h"
#include "platform/Leerflaeche.h"
#include "platform/Zeichenflaeche.h"
#include "render/Durchlaufgedaechtnis.h"
#include "render/Leinwand.h"
#include "render/Rahmendurchlauf.h"
#include "render/Seitenhintergrund.h"
#include "render/Seitenwoche.h"
#include "render/Ueberlagerungen.h"
#include "render/Zeichenziel.h"

namespace {

long zaehler = 0;
bool laeuft = false;
bool ausstehend = false;

// The largest export picture: far beyond any card at a sensible scale, small enough to hold.
constexpr double HoechsteExportseite = 32000;   // pixels per side
constexpr double HoechsteExportflaeche = 100e6; // pixels

// The hourglass for the length of a pass; on every way out the pointer the edit state asks for.
class Zeigerwache {
public:
    Zeigerwache() { Dienste::Ansicht().Mauszeiger(11); }
    ~Zeigerwache() { Dienste::Ansicht().Mauszeiger(G.Bearbeitungsmodus == 1 ? 2 : 0); }
    Zeigerwache(const Zeigerwache&) = delete;
    Zeigerwache& operator=(const Zeigerwache&) = delete;
};

class Laufwache {
public:
    Laufwache() { laeuft = true; }
    ~Laufwache() { laeuft = false; }
    Laufwache(const Laufwache&) = delete;
    Laufwache& operator=(const Laufwache&) = delete;
};

// The page or card's own rectangle as the bound of the target, from the pass's origin and scale
// until lifted, on every way out.
class Begrenzungswache {
public:
    Begrenzungswache(Zeichenflaeche& ziel, bool an) : m_ziel(an ? &ziel : nullptr) {
        if (!m_ziel) return;
        const QSizeF seite = Exportgroesse(G);
        const double faktor = G.Einheitenfaktor * G.Zoomfaktor;
        m_ziel->Begrenzen(0, 0, seite.width() * faktor, seite.height() * faktor);
    }
    ~Begrenzungswache() { Aufheben(); }
    void Aufheben() {
        if (m_ziel) m_ziel->BegrenzungAufheben();
        m_ziel = nullptr;
    }
    Begrenzungswache(const Begrenzungswache&) = delete;
    Begrenzungswache& operator=(const Begrenzungswache&) = delete;

private:
    Zeichenflaeche* m_ziel;
};

void Seitenpass() {
    Zeigerwache zeiger;
    ++zaehler;
    if (G.Zedazorimodus != 0 && G.Druckmodus == 0 && G.Zedazorityp == 6) WochenstartSetzen();
    G.Zoomfaktor = PassZoomfaktor(G);

    // A target that takes every call: the pass runs its steps (and leaves the state they leave)
    // while no surface is registered for the target the flags choose.
    static Leerflaeche leer;
    Zeichenflaeche* gewaehlt = Zeichenziel();
    Zeichenflaeche& ziel = gewaehlt ? *gewaehlt : leer;
    Zeichenflaeche* leinwand = G.PictureSeite;
    const bool bildschirm = G.Druckmodus == 0 && G.Exportmodus == 0;

    // A screen pass clears the canvas; an export pass marks it: the pixels kept under the
    // selection marks no longer hold.
    if (G.Druckmodus == 0 && leinwand == &Bildschirmleinwand().Flaeche)
        Bildschirmleinwand().AuswahlUnterlageVerwerfen();
    if (bildschirm && leinwand) {
        leinwand->DrawWidth(1);
        leinwand->DrawStyle(0);
        leinwand->DrawMode(13);
        leinwand->Cls();
    }
    if (G.Exportmodus != 0) {
        const QString grund = ExportbildPruefen(G, G.Lead2 ? G.Lead2->TwipsPerPixelX() : 15);
        if (!grund.isEmpty()) {
            Zeichenfehler(QString(), grund);
            return;
        }
        if (G.Lead2) {
            const QSizeF groesse = Exportgroesse(G);
            G.Lead2->Width(float(groesse.width() * G.Einheitenfaktor * G.Exportfaktor));
            G.Lead2->Height(float(groesse.height() * G.Einheitenfaktor * G.Exportfaktor));
        }
    }
    if (G.Druckmodus != 0 && G.Drucker) {
        // Relative to the origin the print run left: successive passes place successive cards.
        G.Drucker->OffsetWindowOrgEx(AlsLong(-(G.DruckversatzX * G.Einheitenfaktor) / G.TwipsProPixelX),
                                     AlsLong(-(G.DruckversatzY * G.Einheitenfaktor) / G.TwipsProPixelY));
    }

    // On paper and in a picture the page or card shows what the canvas shows and no more: a frame
    // beyond its edge, or a text longer than its frame, must not reach the neighbouring card.
    Begrenzungswache begrenzung(ziel, !bildschirm);
    if (G.Etikett.Farbueberlauf > 0) SeitenhintergrundZeichnen(ziel);
    if (bildschirm && leinwand) {
        HilfsbereicheZeichnen(*leinwand);
        RasterZeichnen(*leinwand);
    }
    DatenfelderUebernehmen();
    if (G.Zedazorimodus != 0) KalenderseiteVorbereiten();
    RahmenZeichnen(ziel);
    // The cut marks lie beside the card.
    begrenzung.Aufheben();
    if (G.Druckmodus != 0 && G.Drucker) SchnittzeichenZeichnen(*G.Drucker);
    if (G.Druckmodus == 0 && leinwand) {
        RundesEtikettZeichnen(*leinwand);
        if (G.Bearbeitungsmodus == 0) {
            if (bildschirm && leinwand == &Bildschirmleinwand().Flaeche)
                Bildschirmleinwand().AuswahlUnterlageMerken(Dienste::Ansicht().Auswahlrahmen());
            AnfasserZeichnen(*leinwand);
        }
    }
}

} // namespace

void SeiteZeichnen() {
    if (laeuft) {
        ausstehend = true;
        return;
    }
    Laufwache lauf;
    // A page pass draws the page, also while a property dialog keeps the drawers on its preview
    // (each element would otherwise clear the page and stand alone in the middle of it).
    struct Vorschauwache {
        float modus = G.Vorschaumodus;
        Vorschauwache() { G.Vorschaumodus = 0; }
        ~Vorschauwache() { G.Vorschaumodus = modus; }
    } vorschau;
    // One queued request is served at once; one that arrives during that second pass waits for
    // the next screen pass, so that nothing can keep the renderer busy for ever.
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        ausstehend = false;
        {
            // Errors met while drawing are told once the canvas shows the page.
            Zeichenfehlersammlung fehler;
            Durchlaufgedaechtnis durchlauf;
            Seitenpass();
            if (G.Druckmodus == 0) Dienste::Ansicht().Neuzeichnen();
        }
        if (!ausstehend || G.Druckmodus != 0 || G.Exportmodus != 0) break;
    }
}

bool AuswahlmarkenVersetzen() {
    if (laeuft || G.Druckmodus != 0 || G.Exportmodus != 0 || G.Bearbeitungsmodus != 0) return false;
    Leinwand& schirm = Bildschirmleinwand();
    if (G.PictureSeite != &schirm.Flaeche || !schirm.AuswahlUnterlageZurueck()) return false;
    schirm.AuswahlUnterlageMerken(Dienste::Ansicht().Auswahlrahmen());
    AnfasserZeichnen(schirm.Flaeche);
    Dienste::Ansicht().Neuzeichnen();
    return true;
}

long SeiteZeichnenZaehler() {
    return zaehler;
}

double PassZoomfaktor(const Programmzustand& z) {
    double faktor = z.Zoom / 100;
    if (z.Druckmodus != 0) faktor = 1;
    if ((AlsLong(z.Druckmodus) & AlsLong(z.Zedazorimodus)) != 0) faktor = z.Druckskalierung / 100;
    if (z.Exportmodus != 0) faktor = z.Exportfaktor;
    return faktor;
}

QSizeF Exportgroesse(const Programmzustand& z) {
    // What the canvas shows: the page in the calendar and letterhead editions, else one card.
    if (z.Zedazorimodus != 0 || z.Briefkopfmodus != 0) return QSizeF(z.Seite.Breite, z.Seite.Hoehe);
    return QSizeF(z.Etikett.Breite, z.Etikett.Hoehe);
}

bool Exportpixel::Haltbar() const {
    return Breite <= HoechsteExportseite && Hoehe <= HoechsteExportseite &&
           Breite * Hoehe <= HoechsteExportflaeche;
}

Exportpixel ExportpixelFuer(QSizeF groesse, double einheitenfaktor, double exportfaktor,
                            double twipsProPixel) {
    // In single precision, as the export picture's size has always been computed.
    return {float(groesse.width() * einheitenfaktor * exportfaktor) / twipsProPixel,
            float(groesse.height() * einheitenfaktor * exportfaktor) / twipsProPixel};
}

QString ExportbildPruefen(const Programmzustand& z, double twipsProPixel) {
    if (!(z.Exportfaktor > 0)) {
        return QStringLiteral("Das Bild kann nicht exportiert werden: Der Exportfaktor ist 0 oder kleiner. "
                              "Bitte stellen Sie einen Exportfaktor größer als 0 ein.");
    }
    const Exportpixel pixel =
        ExportpixelFuer(Exportgroesse(z), z.Einheitenfaktor, z.Exportfaktor, twipsProPixel);
    const double breite = pixel.Breite, hoehe = pixel.Hoehe;
    if (!(RundenGerade(breite) >= 1) || !(RundenGerade(hoehe) >= 1)) {
        if (z.Zedazorimodus != 0 || z.Briefkopfmodus != 0)
            return QStringLiteral("Das Bild kann nicht exportiert werden: Die Seite hat keine Größe. "
                                  "Bitte geben Sie Breite und Höhe der Seite an.");
        return QStringLiteral("Das Bild kann nicht exportiert werden: Die Karte hat keine Größe. "
                              "Bitte geben Sie Breite und Höhe der Karte an.");
    }
    if (!pixel.Haltbar()) {
        return QStringLiteral(
                   "Das Bild kann nicht exportiert werden: Mit diesem Exportfaktor würde es %1 × %2 "
                   "Pixel groß. Bitte wählen Sie einen kleineren Exportfaktor.")
            .arg(LocaleZahlText(RundenGerade(breite)), LocaleZahlText(RundenGerade(hoehe)));
    }
    return {};
}
