/*
 * Builds a layer of sound in a buffer whose length is fixed at construction: tone, noise and
 * crackle add into it, the filters rewrite it, mix adds another layer, and finish returns a faded,
 * scaled copy. A filter works on what the buffer holds at that moment, so a tone added later stays
 * unfiltered. Noise and crackle draw from the same generator, which makes their order part of the
 * result.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

double shape(Synth::Wave wave, double phase)
{
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Synth::Wave::Sine: return std::sin(2 * Pi * p);
    // Rises from -1 at p = 0 to 1 at 0.5 and falls back, crossing zero at 0.25 and 0.75.
    case Synth::Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Synth::Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case Synth::Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

// The share of the gap to the input that a one-pole filter closes per sample: 1400 Hz gives about
// 0.33. It stays below 1 for positive hertz, so the state cannot overshoot.
double onePole(double hertz) { return 1.0 - std::exp(-2 * Pi * hertz / Synth::Rate); }
} // namespace

Synth::Synth(double seconds, uint64_t seed) : samples_(size_t(seconds * Rate), 0.0), rng_(seed) {}

// The clamp drops the part of an event outside the buffer; size() itself is allowed because
// callers use it as an end bound.
int Synth::index(double seconds) const { return std::clamp(int(seconds * Rate), 0, int(samples_.size())); }

void Synth::tone(double start, double length, Wave wave, const Curve& hertz, const Curve& level)
{
    // Summing hertz / Rate step by step keeps the wave unbroken while the pitch moves.
    double phase = 0;
    for (int i = index(start), end = index(start + length); i < end; ++i) {
        // Truncation in index can start t just below zero: start 0.15 begins at sample 3307, with
        // t about -0.00002.
        const double t = double(i) / Rate - start;
        samples_[size_t(i)] += shape(wave, phase) * level(t);
        phase += hertz(t) / Rate;
    }
}

void Synth::noise(double start, double length, const Curve& level, const Curve& cornerHertz)
{
    double state = 0;
    for (int i = index(start), end = index(start + length); i < end; ++i) {
        const double t = double(i) / Rate - start;
        state += onePole(cornerHertz(t)) * (rng_.bipolar() - state);
        samples_[size_t(i)] += state * level(t);
    }
}

void Synth::crackle(double start, double length, double perSecond, double level)
{
    for (int i = index(start), end = index(start + length); i < end; ++i) {
        // The chance of a tick falls evenly to zero, so 40 per second over 2 seconds gives about
        // 40 ticks, not 80.
        const double t = double(i) / Rate - start;
        // Fewer ticks as the fire dies down.
        if (rng_.uniform() < perSecond / Rate * (1.0 - t / length))
            samples_[size_t(i)] += level * rng_.bipolar();
    }
}

void Synth::lowpass(double hertz)
{
    const double a = onePole(hertz);
    double state = 0;
    for (double& s : samples_)
        s = state += a * (s - state);
}

void Synth::highpass(double hertz)
{
    const double a = onePole(hertz);
    double state = 0;
    for (double& s : samples_) {
        state += a * (s - state);
        s -= state;
    }
}

void Synth::bandpass(double hertz, double q, double wet)
{
    // The constant-peak band-pass biquad.
    const double w = 2 * Pi * hertz / Rate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& s : samples_) {
        const double y = b0 * s + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        // The dry input must be saved before s is overwritten with the mix.
        x1 = s;
        y2 = y1;
        y1 = y;
        s = wet * y + (1 - wet) * s;
    }
}

void Synth::mix(const Synth& other, double gain)
{
    for (size_t i = 0; i < std::min(samples_.size(), other.samples_.size()); ++i)
        samples_[i] += gain * other.samples_[i];
}

std::vector<float> Synth::finish(double peak) const
{
    // Fade first, then normalise, so a sharp attack inside the fade-in still reaches full level.
    const size_t fadeIn = Rate / 500, fadeOut = Rate / 100;
    std::vector<double> faded(samples_);
    for (size_t i = 0; i < faded.size(); ++i) {
        if (i < fadeIn)
            faded[i] *= double(i) / fadeIn;
        // The last sample is multiplied by 0. A clip shorter than 220 samples lies wholly inside
        // this fade.
        if (i + fadeOut > faded.size())
            faded[i] *= double(faded.size() - i - 1) / fadeOut;
    }
    double loudest = 0;
    for (double s : faded)
        loudest = std::max(loudest, std::abs(s));
    // A silent layer has no peak to divide by and stays zero.
    const double gain = loudest > 0 ? peak / loudest : 0;
    std::vector<float> out(faded.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = float(faded[i] * gain);
    return out;
}
