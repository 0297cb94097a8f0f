/*
 * Loads the yorbs' pictures, masks and sounds into tables indexed by slot. Slots 0 to 4 of the
 * four picture tables hold the yorb facing left or right, and slots 5 to 9 hold the explosion. A
 * slot number means the same frame in a picture table and in its mask table, so the two must be
 * filled in step.
 */
#include "modYorbs.h"

#include <string>

#include "ProgramInfo.h"

namespace {
constexpr int16_t spriteWidth = 140;
constexpr int16_t spriteHeight = 148;

// The program's folder, then the piece, the side letter, n's last digit and the ending.
std::string assetFile(const char* piece, const char* side, int n, const char* ending)
{
    // Only the last digit is used, so n must stay below 10: 10 would yield "0". With "L", 5 and
    // "mask.bmp" the name ends in YorbL5mask.bmp.
    return AppPath() + piece + side + std::to_string(n).back() + ending;
}
} // namespace

// Must run before a yorb uses the tables, whose pointers are null until then. A second call would
// replace every object.
void modYorbs::LoadYorbs()
{
    // Files are numbered from 1 and slots from 0, so slot 0 takes YorbL1.bmp and YorbR1.bmp.
    for (int slot = 0; slot <= 4; ++slot) {
        const int n = slot + 1;
        YorbL[slot] = std::make_unique<MemoryDC>();
        YorbR[slot] = std::make_unique<MemoryDC>();
        YorbLMask[slot] = std::make_unique<MemoryDC>();
        YorbRMask[slot] = std::make_unique<MemoryDC>();
        YorbL[slot]->load(assetFile("\\Graphics\\Yorb", "L", n, ".bmp"), spriteWidth, spriteHeight);
        YorbR[slot]->load(assetFile("\\Graphics\\Yorb", "R", n, ".bmp"), spriteWidth, spriteHeight);
        YorbLMask[slot]->load(assetFile("\\Graphics\\Yorb", "L", n, "mask.bmp"), spriteWidth, spriteHeight);
        YorbRMask[slot]->load(assetFile("\\Graphics\\Yorb", "R", n, "mask.bmp"), spriteWidth, spriteHeight);
    }

    // Both facings explode alike, yet each table holds objects of its own.
    for (int slot = 5; slot <= 9; ++slot) {
        // Brings slots 5 to 9 back to file numbers 1 to 5: slot 7 loads explosion3.bmp and
        // explosion3mask.bmp.
        const int n = slot - 4;
        YorbL[slot] = std::make_unique<MemoryDC>();
        YorbR[slot] = std::make_unique<MemoryDC>();
        YorbLMask[slot] = std::make_unique<MemoryDC>();
        YorbRMask[slot] = std::make_unique<MemoryDC>();
        YorbL[slot]->load(assetFile("\\Graphics\\explosion", "", n, ".bmp"), spriteWidth, spriteHeight);
        YorbR[slot]->load(assetFile("\\Graphics\\explosion", "", n, ".bmp"), spriteWidth, spriteHeight);
        YorbLMask[slot]->load(assetFile("\\Graphics\\explosion", "", n, "mask.bmp"), spriteWidth, spriteHeight);
        YorbRMask[slot]->load(assetFile("\\Graphics\\explosion", "", n, "mask.bmp"), spriteWidth, spriteHeight);
    }

    // Seven sounds, Yorb1.wav to Yorb7.wav, with an empty side letter because they do not depend
    // on the facing.
    for (int slot = 0; slot <= 6; ++slot) {
        YorbSounds[slot] = std::make_unique<sound>();
        YorbSounds[slot]->load(assetFile("\\Sounds\\Yorb", "", slot + 1, ".wav"));
    }

    // There are four explosion sounds but five explosion pictures, so a sound's slot does not
    // correspond to a picture's.
    for (int slot = 0; slot <= 3; ++slot) {
        ExplosionSounds[slot] = std::make_unique<sound>();
        ExplosionSounds[slot]->load(assetFile("\\Sounds\\Explosion", "", slot + 1, ".wav"));
    }
}
