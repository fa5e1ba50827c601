#pragma once
// The calendar edition for 2027 with one of its shipped designs loaded, as tests and benchmarks
// print it.

#include "calendar/Feiertage.h"
#include "files/Dokumentdatei.h"
#include "model/modinit.h"

#include <QString>

// Chooses the calendar edition, fills the holidays of 2027 and loads the shipped design of
// calendar type `typ`; false when the design cannot be loaded (LetzterLadefehler says why).
inline bool KalenderdesignLaden(int typ) {
    G.Programmname = QStringLiteral("DU Vuzavedo");
    EditionWaehlen();
    G.Zedazorijahr = 2027;
    G.Zedazoriseite = 1;
    KalendertageLeeren();
    FeiertageBerechnen();
    G.Zeichensperre = 255;
    G.AktuelleDatei = QStringLiteral(QX_QUELLORDNER "/data/editionen/kalender/kal%1.qxk").arg(typ);
    const bool geladen = DateiLaden();
    G.Zeichensperre = 0;
    return geladen;
}
