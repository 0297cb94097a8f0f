#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Whole numbers made from fractional ones round to nearest, halves to even
// (the default floating-point rounding mode).
inline int16_t RoundToInt16(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<int16_t>::min()))
        return std::numeric_limits<int16_t>::min();
    if (r > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}

// Single precision where the game narrows a value on purpose.
inline float ToSingle(double value) { return static_cast<float>(value); }

// Yes/no values are 16-bit: -1 yes, 0 no.
inline constexpr int16_t vbTrue = -1;
inline constexpr int16_t vbFalse = 0;
