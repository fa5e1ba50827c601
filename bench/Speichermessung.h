#pragma once
// The process's resident memory as the system counts it, and its highest point since a reset.

#include <fstream>
#include <string>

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
