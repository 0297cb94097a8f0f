#pragma once
#include <string>

class modGame;

// What is out of the game's bounds right now, in words, or empty when nothing is: the counters,
// the yorbs that fly against their count, every yorb's frame for its state, the state and the speed.
std::string BrokenBounds(const modGame& game);
