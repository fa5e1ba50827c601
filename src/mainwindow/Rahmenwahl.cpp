/*
 * Maps between the frame list in G and the canvas. It places the marker over a frame, picks the
 * next frame under a click, makes a frame current together with its element, and sets the toolbar
 * state for an element type.
 */
#include "mainwindow/Rahmenwahl.h"

#include "model/modinit.h"

std::optional<Markerrechteck> MarkerFuerRahmen(double rahmen) {
    int k = Slot(G.Rahmenliste, rahmen);
    if (k < 0) return std::nullopt;
    const ClassRahmen& r = G.Rahmenliste[size_t(k)];
    double f = G.Zoom / 100;
    Markerrechteck m;
    // The model value is scaled by zoom and G.Einheitenfaktor, the inverse of the conversion used
    // when the marker is taken back.
    m.Left = float(f * r.X * G.Einheitenfaktor);
    m.Top = float(f * r.Y * G.Einheitenfaktor);
    m.Height = float(f * r.Hoehe * G.Einheitenfaktor);
    m.Width = float(f * r.Breite * G.Einheitenfaktor);
    return m;
}

int NaechsterRahmenUnterPunkt(float x, float y) {
    int anzahl = int(RundenGerade(G.AnzahlRahmen));
    if (anzahl > int(G.Rahmenliste.size()) - 1) anzahl = int(G.Rahmenliste.size()) - 1;
    if (anzahl < 1) return 0;
    int akt = int(RundenGerade(G.AktRahmen));
    // The fixed factor 5.67 is used here, not G.Einheitenfaktor.
    double s = (G.Zoom / 100) * 5.67;
    // The search starts after the current frame, so repeated clicks cycle through stacked frames:
    // with 4 frames and current 2 it tests 3, 4, 1, then reaches 2 and returns 0.
    int k = akt + 1;
    // Every frame is looked at once at most, even when the current frame lies outside the list.
    for (int gesehen = 0; gesehen < anzahl; ++gesehen) {
        // A current index of 0 or one beyond the count starts at frame 1 and tests every frame
        // once.
        if (k > anzahl || k < 1) k = 1;
        if (k == akt) return 0;
        const ClassRahmen& r = G.Rahmenliste[size_t(k)];
        bool drin = float(r.X * s) < x && x < float((r.X + r.Breite) * s) && float(r.Y * s) < y &&
                    y < float((r.Y + r.Hoehe) * s);
        if (drin && r.Sichtbar != 0) return k;
        ++k;
    }
    return 0;
}

int RahmenAktivieren(int k) {
    // Bounded by the list's size, not by AnzahlRahmen.
    if (k < 1 || k >= int(G.Rahmenliste.size())) return 0;
    const ClassRahmen& r = G.Rahmenliste[size_t(k)];
    G.AktRahmen = k;
    double nummer = r.Objektnummer.Zahl();
    if (r.Objekttyp == QLatin1String("Schrift")) {
        G.AktSchrift = nummer;
        return int(RundenGerade(nummer));
    }
    if (r.Objekttyp == QLatin1String("Bild"))
        G.AktBild = nummer;
    else if (r.Objekttyp == QLatin1String("RTF"))
        G.AktRTF = nummer;
    else if (r.Objekttyp == QLatin1String("Linie"))
        G.AktLinie = nummer;
    return 0;
}

// An unknown type leaves every control off and both strings empty.
Textleistenzustand TextleisteFuer(const QString& objekttyp) {
    Textleistenzustand z;
    if (objekttyp == QLatin1String("Schrift")) {
        z.Schriftfelder = z.Textknoepfe = z.Farbknoepfe = true;
        z.EigenschaftBild = QStringLiteral("Text");
        z.EigenschaftText = QStringLiteral("Schriftart");
    } else if (objekttyp == QLatin1String("Bild")) {
        z.EigenschaftBild = QStringLiteral("Bilder");
        z.EigenschaftText = QStringLiteral("Bild");
    } else if (objekttyp == QLatin1String("Linie")) {
        z.Farbknoepfe = true;
        z.EigenschaftBild = QStringLiteral("Linie");
        z.EigenschaftText = QStringLiteral("Form");
    } else if (objekttyp == QLatin1String("RTF")) {
        z.EigenschaftBild = QStringLiteral("Brief");
        z.EigenschaftText = QStringLiteral("Brief");
    }
    return z;
}
