#include "render/modFonts.h"

#include <QHash>
#include <QSet>

std::array<Schrifteintrag, SchriftenlisteGroesse> Schriftenliste;

namespace {

// Filled entries; only the enumeration counts with it, readers find the end by the mark.
int Schriftanzahl = 0;

const QString Endmarke = QStringLiteral("-1");

// Changes with every change of the list, so that the answers kept for it are dropped.
unsigned Listenstand = 0;

// The names in the list, so that a report is checked against them at once and the enumeration
// stays linear in the number of installed families.
QSet<QString> Gelistet;

} // namespace

int SchriftartGefunden(const LogFont& lf, const TextMetric& tm, int /*FontType*/, intptr_t /*lParam*/) {
    QString name = lf.Name;
    const qsizetype nul = name.indexOf(QChar(0));
    if (nul >= 0) name.truncate(nul);
    name = name.trimmed();
    // A name already listed, the end mark's or the empty one of the unused entries is dropped.
    if (name.isEmpty() || Gelistet.contains(name) || (name == Endmarke && Schriftanzahl > 0)) return 1;
    // The list is full: the face is dropped and, with entry 1000 filled, no end mark follows.
    if (Schriftanzahl + 1 >= SchriftenlisteGroesse) return 1;
    ++Schriftanzahl;
    ++Listenstand;
    Schrifteintrag& eintrag = Schriftenliste[size_t(Schriftanzahl)];
    eintrag.Name = name;
    Gelistet.insert(name);
    eintrag.Art = uint8_t(tm.PitchUndFamilie & 15);
    eintrag.LogFont = lf;
    eintrag.TextMetric = tm;
    if (Schriftanzahl + 1 < SchriftenlisteGroesse) Schriftenliste[size_t(Schriftanzahl + 1)].Name = Endmarke;
    return 1;
}

void SchriftenAufzaehlen() {
    EnumFontFamilies(SchriftartGefunden, 0);
}

void SchriftenlisteLeeren() {
    Schriftenliste.fill(Schrifteintrag{});
    Gelistet.clear();
    Schriftanzahl = 0;
    ++Listenstand;
}

QStringList SchriftenFuerAuswahl() {
    QStringList namen;
    for (int i = 1; i < 1000; ++i) {
        const Schrifteintrag& eintrag = Schriftenliste[size_t(i)];
        if (eintrag.Name.left(2) == Endmarke) break;
        if (eintrag.LogFont.PitchUndFamilie & 2) namen << eintrag.Name.trimmed();
    }
    return namen;
}

int SchriftZeichensatz(const QString& name) {
    // Asked for every text drawn (card after card in a print run): each name is looked up in the
    // list once.
    static QHash<QString, int> gefunden;
    static unsigned stand = ~0u;
    if (stand != Listenstand) {
        gefunden.clear();
        stand = Listenstand;
    }
    const auto bekannt = gefunden.constFind(name);
    if (bekannt != gefunden.constEnd()) return bekannt.value();
    const QString gesucht = name.trimmed();
    int zeichensatz = -1;
    for (int i = 0; i < SchriftenlisteGroesse; ++i) {
        const Schrifteintrag& eintrag = Schriftenliste[size_t(i)];
        if (eintrag.Name == Endmarke) break;
        if (i > 0 && eintrag.Name.trimmed() == gesucht) {
            zeichensatz = eintrag.LogFont.Zeichensatz;
            break;
        }
    }
    gefunden.insert(name, zeichensatz);
    return zeichensatz;
}

bool SchriftInListe(const QString& name) {
    const QString gesucht = name.trimmed();
    for (int i = 1; i <= 998; ++i)
        if (Schriftenliste[size_t(i)].Name.trimmed() == gesucht) return true;
    return false;
}
