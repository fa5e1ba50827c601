#include "dialogs/Kastenzahl.h"

#include "model/Zahlen.h"

double Kastenzahl(const QString& text) {
    QString t = text;
    // Only the first comma can be the decimal sign; a later one ends the number as any other
    // character does.
    const qsizetype komma = t.indexOf(u',');
    if (komma >= 0 && !t.left(komma).contains(u'.')) t[komma] = u'.';
    return FuehrendeZahl(t);
}

int32_t KastenGanzzahl(const QString& text) {
    return AlsLong(Kastenzahl(text));
}

QString KastenText(double wert) {
    return LocaleZahlText(wert, Zahlenformat::Punkt());
}
