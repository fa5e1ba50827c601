#include "render/Seitenformat.h"

#include "model/modinit.h"

namespace {

struct Papierformat {
    const char16_t* name;
    int32_t breite;
    int32_t hoehe;
};

constexpr Papierformat Formate[] = {
    {u"DIN A4", 2100, 2970}, {u"DIN A5", 1480, 2100},    {u"Letter", 2160, 2790},
    {u"Legal", 2160, 3560},  {u"Executive", 1850, 2670},
};

} // namespace

Seitenformatanzeige SeitenformatSetzen(ClassSeite& seite) {
    for (const Papierformat& f : Formate) {
        if (seite.Papier == QStringView(f.name)) {
            seite.Breite = f.breite;
            seite.Hoehe = f.hoehe;
            break;
        }
    }
    Seitenformatanzeige a;
    a.Aktiviert = seite.Papier == QStringLiteral("Benutzerdefiniert");
    a.TextHoehe = ZahlText(seite.Hoehe);
    a.TextBreite = ZahlText(seite.Breite);
    return a;
}

Seitenformatanzeige SeitenformatSetzen() {
    return SeitenformatSetzen(G.Arbeitsseite);
}
