#pragma once
// The process's resident memory as the system counts it, its highest point since a reset, and
// the pages the system had to fault in for it.

#include <fstream>
#include <string>

#include <sys/resource.h>

// A line of /proc/self/status in MB ("VmRSS" now, "VmHWM" the highest since the last reset).
inline double StatusMB(const std::string& feld) {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind(feld + ':', 0) == 0) return std::stod(zeile.substr(feld.size() + 1)) / 1024.0;
    return 0;
}

// The highest resident memory starts again from the present one.
inline void SpitzeZuruecksetzen() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The process's page faults served without reading a file (every thread's): each is a page mapped
// and zeroed anew, so memory given back and touched again shows here.
inline long Seitenfehler() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt;
}
