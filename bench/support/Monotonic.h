#pragma once
#include <cstdint>
#include <time.h>

// CLOCK_MONOTONIC is one clock for every process on the machine, so a launcher and its child can compare readings.
inline int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}
