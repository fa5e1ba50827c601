#include "platform/Abbildungsvorrat.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace {

struct Abbildung {
    void* daten;
    size_t bytes;
};

std::mutex sperre;
std::vector<Abbildung> gehalten; // kept for the next picture, none in use
bool behaltenAn = false;
std::atomic<long> abbildungen{0};
std::atomic<size_t> abgebildet{0};

#ifdef Q_OS_UNIX

void Aufheben(const Abbildung& a) {
    munmap(a.daten, a.bytes);
    abgebildet -= a.bytes;
}

void Freigeben(void* info) {
    const std::unique_ptr<Abbildung> a(static_cast<Abbildung*>(info));
    {
        std::lock_guard<std::mutex> l(sperre);
        if (behaltenAn) {
            gehalten.push_back(*a);
            return;
        }
    }
    Aufheben(*a);
}

// A kept mapping of at least `bytes`; the smallest that fits, so a large one stays for a large
// picture. None fitting: the largest kept one grows (its pages already touched stay), else a new one.
Abbildung Nehmen(size_t bytes) {
    std::unique_lock<std::mutex> l(sperre);
    auto passend = gehalten.end();
    for (auto it = gehalten.begin(); it != gehalten.end(); ++it)
        if (it->bytes >= bytes && (passend == gehalten.end() || it->bytes < passend->bytes)) passend = it;
    if (passend != gehalten.end()) {
        const Abbildung a = *passend;
        gehalten.erase(passend);
        return a;
    }
#ifdef Q_OS_LINUX
    if (!gehalten.empty()) {
        const auto groesste =
            std::max_element(gehalten.begin(), gehalten.end(),
                             [](const Abbildung& x, const Abbildung& y) { return x.bytes < y.bytes; });
        const Abbildung alt = *groesste;
        gehalten.erase(groesste);
        l.unlock();
        void* daten = mremap(alt.daten, alt.bytes, bytes, MREMAP_MAYMOVE);
        if (daten != MAP_FAILED) {
            abgebildet += bytes - alt.bytes;
            return {daten, bytes};
        }
        Aufheben(alt);
    }
#endif
    if (l.owns_lock()) l.unlock();
    void* daten = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (daten == MAP_FAILED) return {nullptr, 0};
    ++abbildungen;
    abgebildet += bytes;
    return {daten, bytes};
}

#endif

} // namespace

QImage Abbildungsvorrat::Bild(QSize groesse, QImage::Format format) {
    if (groesse.isEmpty()) return QImage();
#ifdef Q_OS_UNIX
    const int tiefe = format == QImage::Format_Grayscale8 ? 1 : 4;
    const qsizetype zeile = (qsizetype(groesse.width()) * tiefe + 3) & ~qsizetype(3);
    const Abbildung a = Nehmen(size_t(zeile) * size_t(groesse.height()));
    if (!a.daten) return QImage();
    return QImage(static_cast<uchar*>(a.daten), groesse.width(), groesse.height(), zeile, format, Freigeben,
                  new Abbildung(a));
#else
    return QImage(groesse, format);
#endif
}

void Abbildungsvorrat::Behalten(bool behalten) {
    std::vector<Abbildung> weg;
    {
        std::lock_guard<std::mutex> l(sperre);
        behaltenAn = behalten;
        if (!behalten) weg.swap(gehalten);
    }
#ifdef Q_OS_UNIX
    for (const Abbildung& a : weg)
        Aufheben(a);
#endif
}

long Abbildungsvorrat::Abbildungen() {
    return abbildungen;
}

size_t Abbildungsvorrat::Abgebildet() {
    return abgebildet;
}
