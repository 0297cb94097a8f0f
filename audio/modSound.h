#pragma once
#include <cstdint>

class sound;

// The program-wide sound switch: 0 off, anything else on.
extern int16_t SoundSwitch;

void PlayIfOn(const sound& clip);
void SetSoundSwitch(const int16_t& switchOn);
