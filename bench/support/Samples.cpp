#include "Samples.h"

#include <algorithm>
#include <cmath>

// Nearest rank: the value at or below which the fraction of the set lies.
double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(fraction * double(values.size()));
    const size_t index = rank < 1 ? 0 : std::min(values.size() - 1, size_t(rank) - 1);
    return values[index];
}

double Maximum(const std::vector<double>& values) { return *std::max_element(values.begin(), values.end()); }
