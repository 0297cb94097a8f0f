#pragma once
#include <cstdint>
#include <random>
#include <string>

// What the soak's player does before a tick.
enum class PlayerMove { Wait, AimedShot, StrayShot, Volley, Go, Pause, Stop, SpeedUp, SlowDown, ToggleSound };

const char* MoveName(PlayerMove move);

// A player's moves, names and whims from a seeded generator of its own, so that a run replays exactly.
class PlayerScript {
public:
    explicit PlayerScript(uint32_t seed);

    // The move before a tick in the given game state (0 title, 1 playing, 2 paused).
    PlayerMove next(int32_t gameState, bool soundOn);
    // From 0 up to but not including 1.
    double uniform();
    bool chance(double probability);
    // From 0 to count - 1.
    int below(int count);
    // An answer to the high-score prompt: often plain, sometimes empty, accented or too long.
    std::string name();

private:
    std::mt19937 engine_;
};
