#pragma once

#include <fstream>
#include <unistd.h>

/// How much of this process is in memory.
inline long ResidentKilobytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
