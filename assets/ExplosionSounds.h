#pragma once
#include <vector>

// Four different booms: noise that darkens as it dies, over a low thump.
class ExplosionSounds {
public:
    static constexpr int Count = 4;
    static std::vector<float> boom(int n); // 1 to 4
};
