#pragma once
#include <cstdint>
#include <vector>

// Events taken before the figures start: a timer's first events still carry the start-up of its program.
inline constexpr int kTimerWarmUpEvents = 10;

// Prints the intervals between timer events as "name value" lines: their median, 99th
// percentile and maximum in milliseconds, and the drift of their cadence from the nominal one per 10 s,
// leaving out the first kTimerWarmUpEvents events.
void PrintTickReport(const std::vector<int64_t>& eventNanoseconds, int intervalMilliseconds);
