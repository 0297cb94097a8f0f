#include "ExplosionSounds.h"

#include <array>
#include <cmath>

#include "Envelope.h"

namespace {
struct Recipe {
    double length;
    double thumpHertz;  // where the thump's pitch starts
    double brightness;  // the noise's first corner frequency
    double decay;       // how fast the roar dies, per second
    double crackles;    // ticks per second at the start
    double echo;        // start of a second, smaller boom; 0 for none
    double rumble;      // tremble of the roar, in hertz; 0 for none
};

const std::array<Recipe, 4> Recipes{{
    {0.80, 110, 2600, 5.0, 90, 0.0, 0},
    {0.92, 80, 1500, 4.2, 40, 0.16, 0},
    {0.58, 140, 5200, 8.0, 260, 0.0, 0},
    {0.96, 65, 900, 3.4, 30, 0.0, 11},
}};
} // namespace

std::vector<float> ExplosionSounds::boom(int n)
{
    const Recipe& r = Recipes[size_t(n - 1)];
    Synth s(r.length, 100 + uint64_t(n));
    auto blast = [&](double start, double gain) {
        const double length = r.length - start;
        const Curve roar = [&, gain, length](double t) {
            const double tremble = r.rumble > 0 ? 0.75 + 0.25 * std::sin(2 * 3.14159265358979 * r.rumble * t) : 1.0;
            return 2.6 * gain * tremble * Envelope::strike(0.004, r.decay)(t) * std::max(0.0, 1 - t / length);
        };
        s.noise(start, length, roar, [&](double t) { return 250 + r.brightness * std::exp(-t * 6); });
        s.tone(start, length, Synth::Wave::Sine, [&](double t) { return 32 + r.thumpHertz * std::exp(-t * 7); },
               [gain](double t) { return 0.6 * gain * Envelope::strike(0.003, 7.5)(t); });
        s.crackle(start + 0.03, length * 0.8, r.crackles, 0.35 * gain);
    };
    blast(0, 1.0);
    if (r.echo > 0)
        blast(r.echo, 0.6);
    s.lowpass(6000);
    return s.finish();
}
