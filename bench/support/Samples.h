#pragma once
#include <vector>

// Order statistics of a set of measurements; the set must not be empty.
double Percentile(std::vector<double> values, double fraction);
inline double Median(const std::vector<double>& values) { return Percentile(values, 0.5); }
double Maximum(const std::vector<double>& values);
