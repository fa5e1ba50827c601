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

// The processor time of every thread of the process in ms: in user space and the system's work
// for it.
struct Prozessorzeit {
    double benutzer = 0;
    double system = 0;
};
inline Prozessorzeit ProzessorzeitJetzt() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return {double(r.ru_utime.tv_sec) * 1e3 + double(r.ru_utime.tv_usec) / 1e3,
            double(r.ru_stime.tv_sec) * 1e3 + double(r.ru_stime.tv_usec) / 1e3};
}
