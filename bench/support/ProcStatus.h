#pragma once
#include <cstdint>

// This process's resident set now and at its peak, in KiB, from /proc/self/status; -1 when unreadable.
int64_t ResidentKiB();
int64_t PeakResidentKiB();
