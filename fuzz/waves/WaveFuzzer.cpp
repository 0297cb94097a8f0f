// Arbitrary bytes as a sound clip: it plays or stays silent, never reading past what it was given.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "WinMM.h"

namespace {
void require(bool holds)
{
    if (!holds)
        std::abort();
}

constexpr uint32_t Flags = SND_ASYNC | SND_MEMORY;

// A clip counts as started exactly when the call says it started.
void playChecked(const void* image, size_t size, bool trustHeader)
{
    const int64_t before = ClipsStarted();
    const int32_t started = trustHeader ? sndPlaySoundA(image, Flags) : sndPlaySoundA(image, Flags, size);
    require(started == 0 || started == 1);
    require(ClipsStarted() == before + started);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A buffer of exactly the input's size, so that any read past it is a finding; an empty
    // clip still needs an address, since no address at all means stop.
    std::vector<uint8_t> clip(std::max<size_t>(size, 1));
    std::copy(data, data + size, clip.begin());
    playChecked(clip.data(), size, false);
    require(AudioIsOpen());

    // The form that believes the header, given a clip as long as its header says.
    if (size >= 8 && std::memcmp(data, "RIFF", 4) == 0) {
        const uint64_t declared = uint64_t(data[4] | data[5] << 8 | data[6] << 16) + (uint64_t(data[7]) << 24) + 8;
        if (declared == size) {
            playChecked(clip.data(), size, true);
        } else if (declared < size) {
            const std::vector<uint8_t> exact(data, data + declared);
            playChecked(exact.data(), exact.size(), true);
        }
    }
    require(sndPlaySoundA(nullptr, Flags) == 1);
    return 0;
}
