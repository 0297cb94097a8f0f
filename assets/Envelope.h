#pragma once
#include "Synth.h"

// Shapes of loudness and pitch over time for the synthesiser.
class Envelope {
public:
    // A quick rise, then an exponential fall at the given rate (per second).
    static Curve strike(double attack, double decayRate);
    // Rise, hold, then fall to silence at the end of the given length.
    static Curve swell(double attack, double release, double length);
    // A glide from one value to another over the length, on a log scale.
    static Curve glide(double from, double to, double length);
    // A base curve with a sine wobble on top.
    static Curve wobble(const Curve& base, double rateHertz, double depth);
};
