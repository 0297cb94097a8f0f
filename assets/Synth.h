#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Rng.h"

// A value that changes over a sound's time, in seconds from the start of its own event.
using Curve = std::function<double(double)>;

// One layer of sound: oscillators and noise added in, filters run over the whole layer.
class Synth {
public:
    static constexpr int Rate = 22050;
    enum class Wave { Sine, Triangle, Square, Saw };

    Synth(double seconds, uint64_t seed);
    void tone(double start, double length, Wave wave, const Curve& hertz, const Curve& level);
    // White noise through a low-pass whose corner may move.
    void noise(double start, double length, const Curve& level, const Curve& cornerHertz);
    // Sparse random ticks, like burning debris.
    void crackle(double start, double length, double perSecond, double level);
    void lowpass(double hertz);
    void highpass(double hertz);
    // A resonant band, mixed with what was there.
    void bandpass(double hertz, double q, double wet);
    void mix(const Synth& other, double gain);
    double seconds() const { return double(samples_.size()) / Rate; }
    // The finished clip: peak-normalised with short fades, so it neither clips nor clicks.
    std::vector<float> finish(double peak = 0.89) const;

private:
    int index(double seconds) const;
    std::vector<double> samples_;
    Rng rng_;
};
