#pragma once
// What the transfer benchmarks measure against: the line time of bytes sent 8N1, and the
// processor time of the calling thread.
#include <ctime>

inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Ten bits a byte: start, eight data bits, stop.
inline double LineSeconds(long long bytes, int rate) {
    return static_cast<double>(bytes) * 10.0 / rate;
}
