#pragma once
#include <vector>

// The three sounds of the player's gun.
class GunSounds {
public:
    static std::vector<float> fire();  // the shot
    static std::vector<float> cock();  // a bullet coming back: click-clack
    static std::vector<float> empty(); // the dry click of an empty gun
};
