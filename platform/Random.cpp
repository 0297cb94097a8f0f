#include "Random.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace {
// A 24-bit linear congruential generator: every draw is an exact multiple of
// 2^-24, so it is always below 1 in single precision.
uint32_t state = 0x50000;
RandomSource source;
} // namespace

void Randomize(float seed)
{
    uint32_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    bits = (bits & 0xFFFF) ^ (bits >> 8);
    // The seed alone says where the draws start, so one seed always plays the same game.
    state = (bits & 0xFFFF) << 8;
}

float Rnd()
{
    if (source)
        return source();
    state = (state * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(state) / 16777216.0f;
}

float SecondsSinceMidnight()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) + static_cast<float>(ms) / 1000.0f;
}

void SetRandomSource(RandomSource s) { source = std::move(s); }
