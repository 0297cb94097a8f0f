/*
 * Builds loudness and pitch curves as closures that capture their parameters by value, so a curve
 * can outlive the call that made it.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;
}

Curve Envelope::strike(double attack, double decayRate)
{
    return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) * decayRate); };
}

Curve Envelope::swell(double attack, double release, double length)
{
    return [=](double t) {
        if (t < attack)
            return t / attack;
        return std::clamp((length - t) / release, 0.0, 1.0);
    };
}

Curve Envelope::glide(double from, double to, double length)
{
    // Equal times give equal ratios: from 180 to 90 the halfway value is about 127. The starting
    // value must not be zero.
    return [=](double t) { return from * std::pow(to / from, std::clamp(t / length, 0.0, 1.0)); };
}

Curve Envelope::wobble(const Curve& base, double rateHertz, double depth)
{
    return [=](double t) { return base(t) * (1.0 + depth * std::sin(2 * Pi * rateHertz * t)); };
}
