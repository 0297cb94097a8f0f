/*
 * Plays a clip only while the shared switch is on; it starts off.
 */
#include "modSound.h"

#include "sound.h"

int16_t SoundSwitch = 0;

void PlayIfOn(const sound& clip)
{
    if (SoundSwitch != 0)
        clip.play();
}

void SetSoundSwitch(const int16_t& switchOn) { SoundSwitch = switchOn; }
