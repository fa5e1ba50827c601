#include "mainwindow/Rahmenbefehle.h"

#include "mainwindow/Rahmenwahl.h"
#include "model/Dienste.h"
#include "model/Fragebox.h"
#include "model/modinit.h"
#include "platform/Zeichenflaeche.h"
#include "render/Leinwand.h"
#include "render/ModDTP.h"
#include "render/Ueberlagerungen.h"

#include <algorithm>

namespace {

// The frames in use: AnzahlRahmen, never beyond the slots the list has.
int Rahmenzahl() {
    int n = int(RundenGerade(G.AnzahlRahmen));
    return std::clamp(n, 0, int(G.Rahmenliste.size()) - 1);
}

// Element k of a list leaves it: the records above move down one slot with all their fields, the
// frames of the same type that pointed above k point one lower, the last slot is released (the
// list keeps its length) and the count drops by one. An index outside the list changes nothing.
template <class T>
void ElementEntfernen(std::vector<T>& liste, double& anzahl, int k, const QString& typ, bool freigeben) {
    const int c = std::min(int(RundenGerade(anzahl)), int(liste.size()) - 1);
    if (k < 1 || k > c) return;
    const int n = Rahmenzahl();
    for (int i = k; i < c; ++i) {
        liste[size_t(i)] = liste[size_t(i) + 1];
        for (int j = 1; j <= n; ++j) {
            ClassRahmen& r = G.Rahmenliste[size_t(j)];
            // Numerically: a document load leaves the number as text.
            if (r.Objekttyp == typ && r.Objektnummer.Zahl(-1) == double(i + 1))
                r.Objektnummer = Wert(double(i));
        }
    }
    if (freigeben) liste[size_t(c)] = T{};
    anzahl = anzahl - 1;
}

// A template frame is emptied instead of removed (or, in the calendar edition, left alone).
void VorlagenrahmenLeeren(const ClassRahmen& F) {
    if (G.Zedazorimodus != 0) return;
    if (F.Objekttyp == QLatin1String("Schrift")) {
        const int k = int(RundenGerade(F.Objektnummer.Zahl(-1)));
        if (k >= 1 && k < int(G.Schriftliste.size())) G.Schriftliste[size_t(k)].Textstring.clear();
        // Only the data fields 1 to 30 exist.
        if (k >= 1 && k <= 30) Text1Setzen(k, QString());
        DatensatzAnzeigen();
        SeiteZeichnen();
    } else if (F.bilddaten > 0) {
        const int r = int(RundenGerade(G.AktuellerDatensatz));
        if (G.Datentabelle.Gueltig(21, r)) G.Datentabelle(21, r) = Wert(QString());
        DatensatzAnzeigen();
        SeiteZeichnen();
    } else {
        MeldungZeigen(QStringLiteral("Hinweis"),
                      QString::fromUtf8("Sie können nur eingefügte Rahmen löschen"), QStringLiteral("ok"));
    }
}

bool IstVorlage(int index, const ClassRahmen& r) {
    return r.bilddaten != 0 || double(index) <= G.Vorlagenrahmen;
}

void MarkerSetzen() {
    if (auto m = MarkerFuerRahmen(G.AktRahmen)) Bildschirmleinwand().Rahmen = *m;
}

} // namespace

void RahmenLoeschen(bool still) {
    const int akt = Slot(G.Rahmenliste, G.AktRahmen);
    const int n = Rahmenzahl();
    if (akt < 0 || akt > n) return;
    const ClassRahmen F = G.Rahmenliste[size_t(akt)];

    if (IstVorlage(akt, F)) {
        // The silent removal only ever removes an inserted frame; it never empties a template.
        if (!still) VorlagenrahmenLeeren(F);
        return;
    }
    if (!still) {
        MeldungZeigen(QStringLiteral("Rahmen"),
                      QString::fromUtf8("Soll dieser Rahmen wirklich gelöscht werden?"),
                      QStringLiteral("ja"));
        if (G.Antwort != 1) return;
    }

    const int k = int(RundenGerade(F.Objektnummer.Zahl(-1)));
    if (F.Objekttyp == QLatin1String("Schrift")) {
        ElementEntfernen(G.Schriftliste, G.AnzahlSchrift, k, F.Objekttyp, true);
        G.AktSchrift = (G.Visitenkartenmodus != 0 || G.Etikettmodus != 0) ? 21 : 1;
    } else if (F.Objekttyp == QLatin1String("Bild")) {
        // A data-bound picture element stays in its list; only the frame goes.
        const bool gebunden = k >= 1 && k < int(G.Bildliste.size()) && G.Bildliste[size_t(k)].bilddaten != 0;
        if (!gebunden) ElementEntfernen(G.Bildliste, G.AnzahlBild, k, F.Objekttyp, true);
    } else if (F.Objekttyp == QLatin1String("Linie")) {
        ElementEntfernen(G.Linienliste, G.AnzahlLinie, k, F.Objekttyp, true);
    } else if (F.Objekttyp == QLatin1String("RTF")) {
        // The last name slot keeps its text.
        ElementEntfernen(G.RTFListe, G.AnzahlRTF, k, F.Objekttyp, false);
    }

    // The paint order closes the gap the frame leaves.
    if (F.z < n)
        for (int i = 1; i <= n; ++i) {
            ClassRahmen& r = G.Rahmenliste[size_t(i)];
            if (r.z >= F.z && r.z <= n) r.z = int16_t(r.z - 1);
        }
    for (int i = akt; i < n; ++i)
        G.Rahmenliste[size_t(i)] = G.Rahmenliste[size_t(i) + 1];
    G.Rahmenliste[size_t(n)] = ClassRahmen{};
    G.AnzahlRahmen = G.AnzahlRahmen - 1;
    const int rest = n - 1;

    // The frame of a pending insertion is always the last one; with it the insertion ends.
    if (G.Bearbeitungsmodus != 0 && akt == n) G.Bearbeitungsmodus = 0;

    // The visible frame with the lowest index becomes current; without one the edition's default,
    // which must lie in the list.
    double neu = G.Etikettmodus != 0 ? 21 : 1;
    if (neu > rest) neu = rest;
    for (int i = rest; i >= 1; --i)
        if (G.Rahmenliste[size_t(i)].Sichtbar != 0) neu = i;
    G.AktRahmen = neu;

    MarkerSetzen();
    Dienste::Ansicht().RahmenMarkieren();
    SeiteZeichnen();
}

int RahmenEinfuegen(Elementart art) {
    // One insertion at a time: an earlier one that waits for its drawing is given up.
    if (G.Bearbeitungsmodus != 0) EinfuegenAbbrechen();
    Dienste::Ansicht().Mauszeiger(2);

    QString typ;
    double* anzahl = nullptr;
    double* aktuell = nullptr;
    switch (art) {
    case Elementart::Schrift:
        typ = QStringLiteral("Schrift");
        anzahl = &G.AnzahlSchrift;
        aktuell = &G.AktSchrift;
        break;
    case Elementart::Bild:
        typ = QStringLiteral("Bild");
        anzahl = &G.AnzahlBild;
        aktuell = &G.AktBild;
        break;
    case Elementart::Linie:
        typ = QStringLiteral("Linie");
        anzahl = &G.AnzahlLinie;
        aktuell = &G.AktLinie;
        break;
    }
    *anzahl = *anzahl + 1;
    *aktuell = *anzahl;
    // A list whose last slot is in use grows by one; an emptied last slot is used again.
    const size_t k = size_t(std::max(1.0, RundenGerade(*aktuell)));
    auto platz = [k](auto& liste) {
        if (liste.size() <= k) liste.resize(k + 1);
    };
    switch (art) {
    case Elementart::Schrift:
        platz(G.Schriftliste);
        break;
    case Elementart::Bild:
        platz(G.Bildliste);
        break;
    case Elementart::Linie:
        platz(G.Linienliste);
        break;
    }

    if (G.Rahmenliste.empty()) G.Rahmenliste.resize(1);
    // The new frame follows the frames in use; a slot beyond them is used again.
    G.AnzahlRahmen = Rahmenzahl();
    RahmenNeu(G.AnzahlRahmen + 1, typ, *anzahl);
    G.AktRahmen = G.AnzahlRahmen;
    switch (art) {
    case Elementart::Schrift:
        SchriftNeu(*aktuell);
        break;
    case Elementart::Bild:
        BildNeu(*aktuell);
        break;
    case Elementart::Linie:
        LinieNeu(*aktuell);
        break;
    }
    ClassRahmen& r = G.Rahmenliste[size_t(RundenGerade(G.AktRahmen))];
    r.Objektnummer = Wert(*aktuell);
    if (art == Elementart::Bild) r.Proportional = -1;
    r.Sichtbar = 0;
    G.Bearbeitungsmodus = 1;
    return int(RundenGerade(G.AktRahmen));
}

bool EinfuegenAbbrechen() {
    if (G.Bearbeitungsmodus == 0) return false;
    const int n = Rahmenzahl();
    // The new frame is the last one, hidden until its property dialog opens; anything else is
    // not the frame of this insertion and stays.
    if (n >= 1 && n > G.Vorlagenrahmen && G.Rahmenliste[size_t(n)].Sichtbar == 0 &&
        G.Rahmenliste[size_t(n)].bilddaten == 0) {
        G.AktRahmen = n;
        RahmenLoeschen(true);
    }
    G.Bearbeitungsmodus = 0;
    Dienste::Ansicht().Mauszeiger(0);
    return true;
}

void RahmenGanzNachVorne() {
    const int c = Slot(G.Rahmenliste, G.AktRahmen);
    if (c < 0) return;
    const int n = Rahmenzahl();
    const int16_t zc = G.Rahmenliste[size_t(c)].z;
    for (int i = 1; i <= n; ++i)
        if (i != c && G.Rahmenliste[size_t(i)].z > zc) --G.Rahmenliste[size_t(i)].z;
    G.Rahmenliste[size_t(c)].z = int16_t(n);
    SeiteZeichnen();
}

void RahmenGanzNachHinten() {
    const int c = Slot(G.Rahmenliste, G.AktRahmen);
    if (c < 0) return;
    const int n = Rahmenzahl();
    const int16_t zc = G.Rahmenliste[size_t(c)].z;
    for (int i = 1; i <= n; ++i)
        if (i != c && G.Rahmenliste[size_t(i)].z < zc) ++G.Rahmenliste[size_t(i)].z;
    G.Rahmenliste[size_t(c)].z = 1;
    SeiteZeichnen();
}

void RahmenEinsNachVorne() {
    const int c = Slot(G.Rahmenliste, G.AktRahmen);
    if (c < 0) return;
    const int n = Rahmenzahl();
    ClassRahmen& f = G.Rahmenliste[size_t(c)];
    if (f.z >= n) return;
    f.z = int16_t(f.z + 1);
    for (int i = 1; i <= n; ++i)
        if (i != c && G.Rahmenliste[size_t(i)].z == f.z) --G.Rahmenliste[size_t(i)].z;
    SeiteZeichnen();
}

void RahmenEinsNachHinten() {
    const int c = Slot(G.Rahmenliste, G.AktRahmen);
    if (c < 0) return;
    const int n = Rahmenzahl();
    ClassRahmen& f = G.Rahmenliste[size_t(c)];
    if (f.z <= 1) return;
    f.z = int16_t(f.z - 1);
    for (int i = 1; i <= n; ++i)
        if (i != c && G.Rahmenliste[size_t(i)].z == f.z) ++G.Rahmenliste[size_t(i)].z;
    SeiteZeichnen();
}

bool VerankerungUmschalten() {
    const int c = Slot(G.Rahmenliste, G.AktRahmen);
    if (c < 0) return false;
    ClassRahmen& f = G.Rahmenliste[size_t(c)];
    f.Verankert = f.Verankert == -1 ? 0 : -1;
    Auswahlmarken();
    return f.Verankert == -1;
}

void AlleVerankern(bool verankert) {
    const int n = Rahmenzahl();
    for (int i = 1; i <= n; ++i)
        G.Rahmenliste[size_t(i)].Verankert = verankert ? -1 : 0;
    Auswahlmarken();
}

void Auswahlmarken() {
    if (!G.PictureSeite) return;
    AnfasserZeichnen(*G.PictureSeite);
    Dienste::Ansicht().Neuzeichnen();
}

float SchalterUmschalten(float& schalter) {
    schalter = float(~AlsLong(schalter));
    return schalter;
}
