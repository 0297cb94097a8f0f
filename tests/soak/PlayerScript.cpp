/*
 * Chooses the player's moves at random, with one table of chances for each game state. Every draw
 * comes from the one seeded engine, so a run repeats only if the same calls come in the same order
 * with the same arguments.
 */
#include "PlayerScript.h"

#include <array>
#include <utility>

namespace {
using Weights = std::array<std::pair<PlayerMove, double>, 9>;

// Chances per tick. In play the aimed shots fall a little behind the launches, so that
// the sky fills and games are lost every thousand ticks or so.
constexpr Weights Playing{{{PlayerMove::AimedShot, 0.016},
                           {PlayerMove::StrayShot, 0.010},
                           {PlayerMove::Volley, 0.0015},
                           {PlayerMove::Pause, 0.001},
                           {PlayerMove::Stop, 0.0002},
                           {PlayerMove::SpeedUp, 0.0015},
                           {PlayerMove::SlowDown, 0.0015},
                           {PlayerMove::ToggleSound, 0.0008},
                           {PlayerMove::Go, 0.0005}}};
// These add up to 0.052, so about 95 ticks in 100 pass without a move from the table.
constexpr Weights Paused{{{PlayerMove::Go, 0.03},
                          {PlayerMove::Stop, 0.003},
                          {PlayerMove::AimedShot, 0.005},
                          {PlayerMove::StrayShot, 0.002},
                          {PlayerMove::Pause, 0.002},
                          {PlayerMove::SpeedUp, 0.003},
                          {PlayerMove::SlowDown, 0.003},
                          {PlayerMove::ToggleSound, 0.003},
                          {PlayerMove::Volley, 0.001}}};
constexpr Weights Title{{{PlayerMove::Go, 0.008},
                         {PlayerMove::AimedShot, 0.005},
                         {PlayerMove::StrayShot, 0.005},
                         {PlayerMove::Stop, 0.001},
                         {PlayerMove::Pause, 0.001},
                         {PlayerMove::SpeedUp, 0.002},
                         {PlayerMove::SlowDown, 0.002},
                         {PlayerMove::ToggleSound, 0.002},
                         {PlayerMove::Volley, 0.0005}}};
} // namespace

const char* MoveName(PlayerMove move)
{
    switch (move) {
    case PlayerMove::Wait: return "wait";
    case PlayerMove::AimedShot: return "aimed shot";
    case PlayerMove::StrayShot: return "stray shot";
    case PlayerMove::Volley: return "volley";
    case PlayerMove::Go: return "Go";
    case PlayerMove::Pause: return "Pause";
    case PlayerMove::Stop: return "Stop";
    case PlayerMove::SpeedUp: return "speed up";
    case PlayerMove::SlowDown: return "slow down";
    case PlayerMove::ToggleSound: return "sound on/off";
    }
    return "?";
}

PlayerScript::PlayerScript(uint32_t seed) : engine_(seed) {}

// With the sound off an extra number is drawn first, so the sound setting also shifts every later
// draw.
PlayerMove PlayerScript::next(int32_t gameState, bool soundOn)
{
    // A player who turns the sound off soon turns it on again: the soak is meant to be heard.
    if (!soundOn && chance(0.02))
        return PlayerMove::ToggleSound;
    // Any state other than 1 or 2 uses the title's chances.
    const Weights& weights = gameState == 1 ? Playing : gameState == 2 ? Paused : Title;
    // One draw is walked through the table, losing each weight it passes. While playing, 0.020 is
    // not below 0.016, leaves 0.004, and that is below 0.010: a stray shot. The weights must total
    // at most 1, and what they leave over is the chance of Wait.
    double draw = uniform();
    for (const auto& [move, weight] : weights) {
        if (draw < weight)
            return move;
        draw -= weight;
    }
    return PlayerMove::Wait;
}

double PlayerScript::uniform() { return std::uniform_real_distribution<double>(0, 1)(engine_); }

bool PlayerScript::chance(double probability) { return uniform() < probability; }

// Both bounds of the distribution are inclusive, hence count - 1; count must be at least 1.
int PlayerScript::below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(engine_); }

std::string PlayerScript::name()
{
    // Three special answers have one chance in eight each; the other five give a plain name, which
    // takes a second draw.
    switch (below(8)) {
    case 0: return "";
    case 1: return "Zo\u00eb \u00c5ngstr\u00f6m";
    case 2: return std::string(40, 'W');
    default: return "Player " + std::to_string(below(1000));
    }
}
