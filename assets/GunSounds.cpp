/*
 * Builds the gun sounds by layering shaped noise and short tones on a synthesiser and returning
 * its finished samples. A layer that needs its own filter gets a separate synthesiser and is
 * filtered before it is mixed in, so the filter leaves the other layers alone.
 */
#include "GunSounds.h"

#include <cmath>

#include "Envelope.h"

namespace {
Curve constant(double v)
{
    return [v](double) { return v; };
}

// A short metallic tick: a burst of noise ringing in one band.
void click(Synth& out, double start, double hertz, double q, double gain, uint64_t seed)
{
    // The tick is as long as the target, so start means the same moment in both.
    Synth tick(out.seconds(), seed);
    tick.noise(start, 0.03, Envelope::strike(0.0005, 220), constant(9000));
    tick.bandpass(hertz, q, 1.0);
    out.mix(tick, gain);
}
} // namespace

std::vector<float> GunSounds::fire()
{
    Synth crack(0.45, 201);
    crack.noise(0, 0.2, Envelope::strike(0.001, 38), constant(10000));
    crack.highpass(900);
    Synth body(0.45, 202);
    // The linear factor brings the roar to zero at 0.45 seconds, where the strike alone would
    // still stand at about 0.018.
    body.noise(0, 0.45, [](double t) { return 1.8 * Envelope::strike(0.002, 9)(t) * (1 - t / 0.45); },
               [](double t) { return 300 + 3000 * std::exp(-t * 14); });
    body.tone(0, 0.3, Synth::Wave::Sine, [](double t) { return 55 + 140 * std::exp(-t * 30); }, [](double t) { return 0.5 * Envelope::strike(0.002, 16)(t); });
    body.mix(crack, 2.0);
    return body.finish();
}

std::vector<float> GunSounds::cock()
{
    Synth s(0.3, 210);
    // The slide drawn back, then snapping home.
    s.noise(0.012, 0.06, [](double t) { return 0.12 * (1 - t / 0.06); }, constant(2500));
    click(s, 0.004, 3300, 5, 5.0, 211);
    click(s, 0.15, 1900, 4, 4.0, 212);
    s.tone(0.15, 0.08, Synth::Wave::Sine, Envelope::glide(180, 90, 0.08), Envelope::strike(0.001, 60));
    return s.finish();
}

std::vector<float> GunSounds::empty()
{
    Synth s(0.09, 220);
    click(s, 0.003, 2600, 6, 3.0, 221);
    s.tone(0.0, 0.05, Synth::Wave::Sine, constant(900), [](double t) { return 0.15 * Envelope::strike(0.0005, 90)(t); });
    return s.finish();
}
