#include "platform/Bilddurchlauf.h"

#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

int tiefe = 0;

std::vector<std::function<void()>>& Vorgemerkt() {
    static std::vector<std::function<void()>> liste;
    return liste;
}

} // namespace

Bilddurchlauf::Bilddurchlauf() {
    ++tiefe;
}

Bilddurchlauf::~Bilddurchlauf() {
    if (--tiefe > 0) return;
    // Taken out first: forgetting may free pictures whose owners note nothing new, but the list
    // must be empty before the next pass whatever happens.
    std::vector<std::function<void()>> liste;
    liste.swap(Vorgemerkt());
    for (const auto& vergessen : liste)
        vergessen();
    liste.clear();
    SpeicherZurueckgeben();
}

bool Bilddurchlauf::Laeuft() {
    return tiefe > 0;
}

void Bilddurchlauf::Vormerken(std::function<void()> vergessen) {
    if (tiefe > 0 && vergessen) Vorgemerkt().push_back(std::move(vergessen));
}

void Bilddurchlauf::SpeicherZurueckgeben() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
