#pragma once
#include <cstdint>

// A small seeded generator of our own, so that every build draws the same numbers.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // A value from 0 up to but not including 1.
    double uniform();
    double range(double low, double high) { return low + (high - low) * uniform(); }
    // A value from -1 up to but not including 1.
    double bipolar() { return 2.0 * uniform() - 1.0; }

private:
    uint64_t state_;
};
