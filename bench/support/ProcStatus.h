#pragma once
#include <cstdint>

// This process's resident set now and at its peak, in KiB, from /proc/self/status; -1 when unreadable.
int64_t ResidentKiB();
int64_t PeakResidentKiB();
// The most address space it has held, in KiB; a reservation shows here even when its pages are never touched.
int64_t PeakAddressSpaceKiB();
