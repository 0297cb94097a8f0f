#include "TickReport.h"

#include <cstdio>

#include "Samples.h"

void PrintTickReport(const std::vector<int64_t>& allEvents, int intervalMilliseconds)
{
    const std::vector<int64_t> events(allEvents.begin() + kTimerWarmUpEvents, allEvents.end());
    std::vector<double> intervals;
    for (size_t i = 1; i < events.size(); ++i)
        intervals.push_back(double(events[i] - events[i - 1]) / 1e6);
    // The cadence is the least-squares slope of event time over event number, so one late event at
    // either end of the run weighs no more than one in its middle.
    const double n = double(events.size()), meanIndex = (n - 1) / 2;
    double meanTime = 0;
    for (const int64_t t : events)
        meanTime += double(t - events.front()) / 1e6 / n;
    double covariance = 0, variance = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        covariance += (double(i) - meanIndex) * (double(events[i] - events.front()) / 1e6 - meanTime);
        variance += (double(i) - meanIndex) * (double(i) - meanIndex);
    }
    const double cadence = covariance / variance;
    std::printf("intervals %zu\n", intervals.size());
    std::printf("median-ms %.4f\n", Median(intervals));
    std::printf("p99-ms %.4f\n", Percentile(intervals, 0.99));
    std::printf("max-ms %.4f\n", Maximum(intervals));
    std::printf("drift-ms-per-10s %.4f\n", (cadence - intervalMilliseconds) * 10000.0 / intervalMilliseconds);
}
