#include "WaveClip.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <climits>
#include <cstring>

namespace {
std::vector<uint8_t> convert(const SDL_AudioSpec& from, const uint8_t* data, Uint32 length, const AudioFormat& to)
{
    if (length == 0)
        return {};
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.sampleFormat, to.channels,
                                         to.frequency);
    if (needed < 0)
        return {};
    std::vector<uint8_t> samples(static_cast<size_t>(length) * static_cast<size_t>(needed ? cvt.len_mult : 1));
    std::memcpy(samples.data(), data, length);
    if (needed) {
        cvt.buf = samples.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0)
            return {};
        samples.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
        samples.resize(length);
    }
    const size_t frameBytes = SDL_AUDIO_BITSIZE(to.sampleFormat) / 8 * to.channels;
    samples.resize(samples.size() / frameBytes * frameBytes);
    samples.shrink_to_fit();
    return samples;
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
    SDL_AudioSpec stored;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(image, static_cast<int>(size)), 1, &stored, &data, &length) == nullptr)
        return nullptr;
    std::vector<uint8_t> samples = convert(stored, data, length, format);
    SDL_FreeWAV(data);
    if (samples.empty())
        return nullptr;
    const auto* bytes = static_cast<const uint8_t*>(image);
    return std::shared_ptr<const WaveClip>(
        new WaveClip(image, std::vector<uint8_t>(bytes, bytes + size), std::move(samples)));
}

bool WaveClip::isImageOf(const void* image, size_t size) const
{
    return image == source_ && size == image_.size() && std::memcmp(image, image_.data(), size) == 0;
}
