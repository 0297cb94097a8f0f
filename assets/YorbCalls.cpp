/*
 * Synthesises the calls, each from its own Synth with its own seed, so they share no state. A call
 * layers tones and noise shaped by pitch and level curves, in some cases filters the result, and
 * then finishes it. Since finish scales to a fixed peak, the levels inside a call matter only
 * against each other. Curves take time from the start of their own event.
 */
#include "YorbCalls.h"

#include <cmath>

#include "Envelope.h"

namespace {
using Wave = Synth::Wave;
constexpr double Pi = 3.14159265358979323846;

// A bright rising chirp, like a question.
std::vector<float> chirp()
{
    Synth s(0.3, 1);
    const Curve pitch = Envelope::wobble(Envelope::glide(900, 2300, 0.24), 32, 0.03);
    s.tone(0, 0.28, Wave::Sine, pitch, Envelope::swell(0.012, 0.09, 0.28));
    // A quieter octave above that dies away quickly. It reads pitch by reference, so pitch must
    // outlive this call.
    s.tone(0, 0.28, Wave::Sine, [&](double t) { return 2 * pitch(t); }, [](double t) { return 0.25 * std::exp(-t * 8); });
    return s.finish();
}

// A harsh, nasal squawk.
std::vector<float> squawk()
{
    Synth s(0.42, 2);
    const Curve pitch = Envelope::wobble(Envelope::glide(470, 330, 0.4), 9, 0.06);
    s.tone(0, 0.4, Wave::Saw, pitch, Envelope::swell(0.02, 0.12, 0.4));
    s.noise(0, 0.4, Envelope::swell(0.02, 0.12, 0.4), [](double) { return 5000.0; });
    // Three quarters of the band is mixed with a quarter of the dry sound, which keeps some of the
    // saw's edge around the resonance.
    s.bandpass(1350, 2.2, 0.75);
    s.lowpass(4200);
    return s.finish();
}

// Two quick falling chirps.
std::vector<float> doubleChirp()
{
    Synth s(0.32, 3);
    for (double start : {0.0, 0.15}) {
        // The second chirp starts lower. The comparison is exact because start comes from the same
        // literal.
        const double top = start == 0.0 ? 2700 : 2400;
        s.tone(start, 0.11, Wave::Sine, Envelope::glide(top, 1150, 0.1), Envelope::swell(0.006, 0.05, 0.11));
        // Runs an octave below the sine, 1350 falling to 575 in the first chirp.
        s.tone(start, 0.11, Wave::Triangle, Envelope::glide(top / 2, 575, 0.1), [](double t) { return 0.2 * std::exp(-t * 20); });
    }
    return s.finish();
}

// A fluttering trill.
std::vector<float> trill()
{
    Synth s(0.5, 4);
    const Curve pitch = Envelope::wobble([](double t) { return 1650 + 300 * t; }, 6, 0.08);
    // The flutter swings between 0.1 and 1.0, 26 times a second. The other factors fade in over
    // 0.02 seconds and out from 0.36 to 0.48.
    const Curve level = [](double t) { return (0.55 + 0.45 * std::sin(2 * Pi * 26 * t)) * std::min(1.0, (0.48 - t) / 0.12) * std::min(1.0, t / 0.02); };
    s.tone(0, 0.48, Wave::Sine, pitch, level);
    s.tone(0, 0.48, Wave::Sine, [&](double t) { return 1.5 * pitch(t); }, [&](double t) { return 0.2 * level(t); });
    return s.finish();
}

// A low, rough double croak.
std::vector<float> croak()
{
    Synth s(0.42, 5);
    for (double start : {0.0, 0.2}) {
        // Here t restarts at 0 for the second croak, so one formula serves both. The loudness
        // beats 38 times a second between 0.2 and 1.0, under a straight fall to zero at 0.17.
        const Curve level = [](double t) { return (0.6 + 0.4 * std::sin(2 * Pi * 38 * t)) * std::min(1.0, t / 0.01) * std::max(0.0, (0.17 - t) / 0.17); };
        s.tone(start, 0.17, Wave::Square, Envelope::glide(160, 115, 0.17), level);
        s.noise(start, 0.17, [&](double t) { return 0.35 * level(t); }, [](double) { return 900.0; });
    }
    s.lowpass(1400);
    s.bandpass(420, 1.4, 0.4);
    return s.finish();
}

// A two-note whistle that rises and falls: "whee-oo".
std::vector<float> whistle()
{
    Synth s(0.62, 6);
    // Pitch moves by equal ratios, so halfway up, at 0.11 seconds, it is about 1120 Hz rather than
    // 1250. It falls from 1800 to 600 by 0.58, and the min holds it there to the end.
    const Curve pitch = Envelope::wobble([](double t) { return t < 0.22 ? 700 * std::pow(1800.0 / 700, t / 0.22) : 1800 * std::pow(600.0 / 1800, std::min(1.0, (t - 0.22) / 0.36)); }, 7, 0.025);
    s.tone(0, 0.6, Wave::Sine, pitch, Envelope::swell(0.03, 0.2, 0.6));
    s.tone(0, 0.6, Wave::Triangle, pitch, [](double t) { return 0.12 * std::max(0.0, 1 - t / 0.6); });
    return s.finish();
}

// A wild screech, metal on slate.
std::vector<float> screech()
{
    Synth s(0.48, 7);
    double modPhase = 0;
    const Curve pitch = [&modPhase](double t) {
        // Worked out afresh from t, so nothing carries over between calls of the curve.
        modPhase = 2 * Pi * 230 * t;
        // Both pieces give 1490 at 0.15 seconds, so the pitch does not jump. The fast modulation
        // then swings it 18 percent either way, up to about 1758.
        const double base = t < 0.15 ? 1100 + 2600 * t : 1490 - 1300 * (t - 0.15);
        return base * (1 + 0.18 * std::sin(modPhase));
    };
    s.tone(0, 0.46, Wave::Saw, pitch, Envelope::swell(0.015, 0.15, 0.46));
    s.noise(0, 0.46, [](double t) { return 0.5 * std::max(0.0, 1 - t / 0.46); }, [](double) { return 7000.0; });
    s.bandpass(2500, 1.8, 0.7);
    return s.finish();
}
} // namespace

std::vector<float> YorbCalls::call(int n)
{
    switch (n) {
    case 1: return chirp();
    case 2: return squawk();
    case 3: return doubleChirp();
    case 4: return trill();
    case 5: return croak();
    case 6: return whistle();
    // Takes 7 and any number outside 1 to 6.
    default: return screech();
    }
}
