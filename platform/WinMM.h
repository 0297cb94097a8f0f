#pragma once
#include <cstddef>
#include <cstdint>

// The multimedia sound call, over SDL's audio output.
inline constexpr uint32_t SND_ASYNC = 0x0001;
inline constexpr uint32_t SND_MEMORY = 0x0004;

// Starts the wave image in memory (SND_MEMORY) and returns at once, cutting off the clip
// that sounds. Its extent is read from its own RIFF header; null data stops the sound.
// Always asynchronous. Answers 1 when the clip started; no wave image, no samples or no device is a silent 0.
int32_t sndPlaySoundA(const void* data, uint32_t flags);
// The same, reading no further than size bytes, for an image whose header may lie.
int32_t sndPlaySoundA(const void* data, uint32_t flags, size_t size);

// The device opens at the first play and closes when the program ends. A test closes
// it to choose another driver (SDL_AUDIODRIVER) before the next play opens it again.
void OpenAudio();
void CloseAudio();
bool AudioIsOpen();

// What a test can observe of the output since it opened.
int64_t ClipsStarted();
// The image of the clip that started last, none before the first.
const void* LastClipStarted();
bool ClipSounding();
