#include "model/Fragebox.h"

#include "model/Dienste.h"
#include "model/modinit.h"

void MeldungZeigen(const QString& Titel, const QString& Text, const QString& Art) {
    G.Antwort = -1;
    QString eingabe = G.frmMsgText1;
    int antwort = Dienste::Frage().Fragen(Titel, Text, Art, eingabe);
    G.frmMsgText1 = eingabe;
    // Every caller expects 1, 2 or 3; a box closed another way counts as its last button.
    if (antwort < 1 || antwort > 3) antwort = (Art == QLatin1String("ok") || Art == QLatin1String("input")) ? 3 : 2;
    G.Antwort = int16_t(antwort);
}
