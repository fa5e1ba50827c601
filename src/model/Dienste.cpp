#include "model/Dienste.h"

#include "model/modinit.h"

namespace {

Hauptansicht keineAnsicht;

// Without a window a notice is acknowledged and a question answered "Ja"; a question that may be
// cancelled (saving before the end) is answered "Nein", since nobody could look at the document.
class OhneFragebox : public Fragebox {
public:
    int Fragen(const QString&, const QString&, const QString& art, QString&) override {
        return art == QLatin1String("ok") || art == QLatin1String("input") ? 3 : 1;
    }
} ohneFragebox;

class OhneNachrichten : public Nachrichten {
public:
    int MsgBox(const QString&, int knoepfe, const QString&) override {
        // Nobody can free space for a save that failed: no second try.
        if (knoepfe == WiederholenBeenden) return Abbrechen;
        return knoepfe == JaNein ? Ja : knoepfe == JaNeinAbbrechen ? Nein : Ok;
    }
} ohneNachrichten;

Hauptansicht* ansicht = nullptr;
Fragebox* fragebox = nullptr;
Nachrichten* nachrichten = nullptr;

} // namespace

QRectF Hauptansicht::Auswahlrahmen() const {
    const int akt = Slot(G.Rahmenliste, G.AktRahmen);
    if (akt < 0) return {};
    const ClassRahmen& r = G.Rahmenliste[size_t(akt)];
    // Single precision, like the shape control's properties.
    auto twips = [](double v) { return float(v * G.Zoom / 100 * G.Einheitenfaktor); };
    return QRectF(twips(r.X), twips(r.Y), twips(r.Breite), twips(r.Hoehe));
}

namespace Dienste {
Hauptansicht& Ansicht() { return ansicht ? *ansicht : keineAnsicht; }
void AnsichtSetzen(Hauptansicht* a) { ansicht = a; }
Fragebox& Frage() { return fragebox ? *fragebox : ohneFragebox; }
void FrageSetzen(Fragebox* f) { fragebox = f; }
Nachrichten& Meldung() { return nachrichten ? *nachrichten : ohneNachrichten; }
void MeldungSetzen(Nachrichten* n) { nachrichten = n; }
} // namespace Dienste
