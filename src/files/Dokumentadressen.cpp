#include "files/Dokumentadressen.h"

#include "model/modinit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

int saetze(double anzahl, const Tabelle<Wert>& t) {
    return std::clamp(int(std::floor(anzahl)), 0, t.Obergrenze2());
}

// Field f of record r as the file stores it, handed to `f` without a string of its own; a cell
// beyond the table is empty.
template <class F> void feldText(const Tabelle<Wert>& t, int feld, int r, F&& f) {
    if (t.Gueltig(feld, r))
        t(feld, r).MitText(f);
    else
        f(QLatin1StringView());
}

// A 64-bit hash of fields 1 to 30 of record r, character by character, so that a text kept as
// Latin-1 and the same text kept as UTF-16 hash alike; `inhalt`: some field is not empty.
uint64_t satzsumme(const Tabelle<Wert>& t, int r, bool& inhalt) {
    uint64_t h = 14695981039346656037ull;
    const auto mischen = [&h](uint64_t wert) {
        h ^= wert;
        h *= 1099511628211ull;
    };
    inhalt = false;
    for (int f = 1; f <= 30; ++f) {
        feldText(t, f, r, [&](auto text) {
            mischen(uint64_t(text.size()) | 0x10000u);
            for (const auto c : text)
                mischen(QChar(c).unicode());
            inhalt = inhalt || !text.isEmpty();
        });
    }
    return h;
}

bool gleicheSaetze(const Tabelle<Wert>& a, int ra, const Tabelle<Wert>& b, int rb) {
    for (int f = 1; f <= 30; ++f) {
        bool gleich = false;
        feldText(a, f, ra, [&](auto x) { feldText(b, f, rb, [&](auto y) { gleich = x == y; }); });
        if (!gleich) return false;
    }
    return true;
}

} // namespace

int VerdraengteAdressen(const Dokumentinhalt& d) {
    if (G.Visitenkartenmodus == 0 || !d.MitDatensaetzen) return 0;
    // The document's records by their hash; a table record counts as kept when one of the same
    // hash has the same fields.
    const Tabelle<Wert>& dok = d.Datentabelle;
    std::vector<std::pair<uint64_t, int>> imDokument;
    const int dokSaetze = saetze(d.Datensatzanzahl, dok);
    imDokument.reserve(size_t(dokSaetze));
    bool inhalt = false;
    for (int r = 1; r <= dokSaetze; ++r)
        imDokument.emplace_back(satzsumme(dok, r, inhalt), r);
    std::sort(imDokument.begin(), imDokument.end());

    int verdraengt = 0;
    for (int r = 1; r <= saetze(G.Datensatzanzahl, G.Datentabelle); ++r) {
        const uint64_t h = satzsumme(G.Datentabelle, r, inhalt);
        if (!inhalt) continue;
        auto it = std::lower_bound(imDokument.begin(), imDokument.end(), std::make_pair(h, 0));
        bool gefunden = false;
        for (; it != imDokument.end() && it->first == h && !gefunden; ++it)
            gefunden = gleicheSaetze(G.Datentabelle, r, dok, it->second);
        if (!gefunden) ++verdraengt;
    }
    return verdraengt;
}
