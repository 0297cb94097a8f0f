#include "WaveClip.h"

#include "WaveLayout.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <climits>
#include <cstring>

namespace {
// A minute of the device's own format: no clip of the game comes near it, and no clip may cost more.
uint64_t costLimit(const AudioFormat& device)
{
    const uint64_t frameBytes = uint64_t(device.channels) * (SDL_AUDIO_BITSIZE(device.sampleFormat) / 8);
    return uint64_t(60) * uint64_t(device.frequency) * frameBytes;
}

// SDL's resampler pads the samples on both sides with its filter's reach, which widens with the
// ratio when it brings a high rate down.
uint64_t resamplerPadding(int from, const AudioFormat& to)
{
    constexpr uint64_t SamplesPerZeroCrossing = 512;
    if (from <= to.frequency)
        return 0;
    const uint64_t rate = uint64_t(to.frequency);
    const uint64_t steps = (SamplesPerZeroCrossing * uint64_t(from) + rate - 1) / rate;
    return steps * to.channels * sizeof(float);
}

// Nothing when the conversion would cost more than the limit: SDL converts in one buffer of
// length times len_mult, which for a clip of 1 Hz is tens of thousands of times its length.
std::vector<uint8_t> convert(const SDL_AudioSpec& from, const uint8_t* data, Uint32 length, const AudioFormat& to,
                             uint64_t limit)
{
    if (length == 0)
        return {};
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.sampleFormat, to.channels,
                                         to.frequency);
    if (needed < 0)
        return {};
    const uint64_t working = uint64_t(length) * uint64_t(needed ? cvt.len_mult : 1);
    if (working + (needed ? resamplerPadding(from.freq, to) : 0) > limit)
        return {};
    std::vector<uint8_t> samples(static_cast<size_t>(working));
    std::memcpy(samples.data(), data, length);
    if (needed) {
        cvt.buf = samples.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0)
            return {};
        samples.resize(static_cast<size_t>(cvt.len_cvt));
    }
    const size_t frameBytes = SDL_AUDIO_BITSIZE(to.sampleFormat) / 8 * to.channels;
    samples.resize(samples.size() / frameBytes * frameBytes);
    samples.shrink_to_fit();
    return samples;
}

void putLE32(uint8_t* p, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(value >> (8 * i));
}
} // namespace

WaveClip::WaveClip(const void* source, std::vector<uint8_t> image, std::vector<uint8_t> samples)
    : source_(source), image_(std::move(image)), samples_(std::move(samples))
{
}

std::shared_ptr<const WaveClip> WaveClip::fromImage(const void* image, size_t size, const AudioFormat& format)
{
    if (image == nullptr || size == 0 || size > INT_MAX)
        return nullptr;
    const auto* bytes = static_cast<const uint8_t*>(image);
    const uint64_t limit = costLimit(format);
    const std::optional<WaveLayout> layout = WaveLayout::of(bytes, size);
    if (!layout || layout->decodedBytes() > limit)
        return nullptr;

    // SDL reserves what the data chunk claims before it finds the chunk short, so it is shown a
    // chunk of the length the image holds.
    std::vector<uint8_t> held;
    const uint8_t* readable = bytes;
    if (layout->dataClaimed > layout->dataHeld) {
        held.assign(bytes, bytes + size);
        putLE32(held.data() + layout->dataLengthAt, static_cast<uint32_t>(layout->dataHeld));
        readable = held.data();
    }
    SDL_AudioSpec stored;
    Uint8* data = nullptr;
    Uint32 length = 0;
    const bool read = SDL_LoadWAV_RW(SDL_RWFromConstMem(readable, static_cast<int>(size)), 1, &stored, &data, &length);
    held = {};
    if (!read)
        return nullptr;
    std::vector<uint8_t> samples = convert(stored, data, length, format, limit);
    SDL_FreeWAV(data);
    if (samples.empty())
        return nullptr;
    return std::shared_ptr<const WaveClip>(
        new WaveClip(image, std::vector<uint8_t>(bytes, bytes + size), std::move(samples)));
}

bool WaveClip::isImageOf(const void* image, size_t size) const
{
    return image == source_ && size == image_.size() && std::memcmp(image, image_.data(), size) == 0;
}
