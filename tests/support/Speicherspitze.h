#pragma once
// The most heap memory a piece of code held at once, beyond what was held before it: the C
// library's allocator statistics, sampled every millisecond by a second thread while the code runs.
// Large allocations live for far longer than a millisecond, so the peaks a reader could reach by
// building the whole file in memory are seen; the figure is the allocator's, not the process's, so
// other tests and the pictures the program keeps do not count.

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Speicherspitze {

inline qint64 Belegt() {
#ifdef __GLIBC__
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#else
    return 0;
#endif
}

// Bytes above the level before `f`.
template <class F> qint64 Messen(F&& f) {
    const qint64 vorher = Belegt();
    std::atomic<qint64> spitze{vorher};
    std::atomic<bool> fertig{false};
    std::thread messer([&] {
        while (!fertig.load()) {
            const qint64 jetzt = Belegt();
            if (jetzt > spitze.load()) spitze.store(jetzt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    f();
    const qint64 danach = Belegt();
    fertig.store(true);
    messer.join();
    return std::max(spitze.load(), danach) - vorher;
}

} // namespace Speicherspitze
