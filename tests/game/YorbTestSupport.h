#pragma once
#include <deque>
#include <memory>

#include "Rounding.h"
#include "TestSupport.h"
#include "clsYorb.h"
#include "modYorbs.h"

// Tables whose every slot holds an object that was never loaded: nothing draws, nothing sounds.
inline void FillUnloaded(modYorbs& tables)
{
    for (auto* table : {&tables.YorbL, &tables.YorbR, &tables.YorbLMask, &tables.YorbRMask})
        for (auto& entry : *table)
            entry = std::make_unique<MemoryDC>();
    for (auto& clip : tables.YorbSounds)
        clip = std::make_unique<sound>();
    for (auto& clip : tables.ExplosionSounds)
        clip = std::make_unique<sound>();
}

// Side 0.5 enters from the left, below 0.49 from the right; sign 0.5 flies down, below 0.49 up.
inline std::deque<float> LaunchDraws(float side, float y, float speedX, float speedY, float sign)
{
    return {side, y, speedX, speedY, sign};
}

// Scripts a launch and launches.
inline void Launch(clsYorb& yorb, ScriptedRandom& script, const std::deque<float>& draws)
{
    for (float r : draws)
        script.push({r});
    yorb.appear();
}

// Queues the three draws of a move that neither calls nor turns.
inline void QueueQuietMove(ScriptedRandom& script) { script.push({0.5f, 0.5f, 0.5f}); }
