#pragma once
#include <array>
#include <memory>

#include "MemoryDC.h"
#include "sound.h"

// Everything a yorb shows or sounds, loaded once at start-up and only read afterwards.
class modYorbs {
public:
    // Slots 0-4 are the flying frames, 5-9 the explosion frames (the same pictures in both facings).
    std::array<std::unique_ptr<MemoryDC>, 10> YorbL;
    std::array<std::unique_ptr<MemoryDC>, 10> YorbR;
    std::array<std::unique_ptr<MemoryDC>, 10> YorbLMask;
    std::array<std::unique_ptr<MemoryDC>, 10> YorbRMask;
    std::array<std::unique_ptr<sound>, 7> YorbSounds;
    std::array<std::unique_ptr<sound>, 4> ExplosionSounds;

    void LoadYorbs();
};
