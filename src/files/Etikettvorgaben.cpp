#include "files/Etikettvorgaben.h"

#include "model/Dienste.h"
#include "model/modinit.h"
#include "platform/Dateisystem.h"

namespace {

const QString Ende = QStringLiteral("ende");

void unlesbar(const QString& grund) {
    G.EtikettVorgabenUnlesbar = true;
    Dienste::Meldung().MsgBox(
        QStringLiteral("Die Etikettvorgaben in etikett.ini können nicht vollständig gelesen "
                       "werden (%1).\nDie Datei bleibt unverändert; die Vorgaben werden beim "
                       "Beenden in etikett_neu.ini gespeichert.")
            .arg(grund),
        Nachrichten::NurOk, QStringLiteral("Warnung!"));
}

} // namespace

QString Vorgabendatei() {
    return G.EtikettVorgabenUnlesbar ? QStringLiteral("etikett_neu.ini") : QStringLiteral("etikett.ini");
}

void EtikettVorgabenLaden() {
    const QString pfad = G.Programmordner + QStringLiteral("etikett.ini");
    if (!Dateisystem::FileExists(pfad)) return;
    Textleser l;
    QString fehler;
    if (!l.Oeffnen(pfad, &fehler)) return unlesbar(fehler);

    G.Kartenformattabelle = Tabelle<Wert>(GroessteVorgabenzahl, 10);
    G.Kartenformatnamen.assign(GroessteVorgabenzahl + 1, QString());
    G.ComboKartenformat = QStringList{QStringLiteral("Vorgaben")};
    QString grund;
    int r = 1;
    // A file without "ende" ends at its last line.
    while (!l.AtEndOfStream()) {
        const QString name = l.ReadLine();
        if (name == Ende) break;
        if (r > GroessteVorgabenzahl) {
            grund = QStringLiteral("mehr als %1 Vorgaben").arg(GroessteVorgabenzahl);
            break;
        }
        // A preset cut short is left out.
        QStringList werte;
        for (int c = 1; c <= 10 && !l.AtEndOfStream(); ++c)
            werte << l.ReadLine();
        if (werte.size() < 10) {
            grund = QStringLiteral("die Datei endet in der Vorgabe \"%1\"").arg(name);
            break;
        }
        G.Kartenformatnamen[size_t(r)] = name;
        G.ComboKartenformat << name;
        for (int c = 1; c <= 10; ++c)
            G.Kartenformattabelle(r, c) = Wert(werte[c - 1]);
        ++r;
    }
    l.Close();
    G.Kartenformatanzahl = r - 1;
    G.ComboKartenformatIndex = 0;
    if (!grund.isEmpty()) unlesbar(grund);
}

bool EtikettVorgabenSpeichern(QString* fehler) {
    Textschreiber s;
    if (!s.Erstellen(G.Programmordner + Vorgabendatei(), fehler)) return false;
    for (int r = 1; r <= G.Kartenformatanzahl; ++r) {
        s.WriteLine(size_t(r) < G.Kartenformatnamen.size() ? G.Kartenformatnamen[size_t(r)] : QString());
        for (int c = 1; c <= 10; ++c)
            s.WriteLine(G.Kartenformattabelle.Gueltig(r, c) ? G.Kartenformattabelle(r, c).Text() : QString());
    }
    s.WriteLine(Ende);
    return s.Close(fehler);
}
