#pragma once
#include <functional>

// The program's one random-number generator. Each draw is a single-precision
// value from 0 up to but not including 1.
void Randomize(float seed);
float Rnd();

// The time of day in seconds since midnight, with its fraction: the seed.
float SecondsSinceMidnight();

// A test takes over the draws; an empty source restores the generator.
using RandomSource = std::function<float()>;
void SetRandomSource(RandomSource source);
