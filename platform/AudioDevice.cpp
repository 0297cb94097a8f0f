/*
 * Plays one clip at a time through an SDL callback that runs on the audio thread. play finds or
 * converts the clip on the caller's thread, then swaps it in as the voice under the device lock,
 * and fill copies from it until it is used up. Converted clips stay in a small cache ordered by
 * last use. When no device could be opened, deviceId_ stays 0 and the public calls return without
 * touching SDL.
 */
#include "AudioDevice.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {
// More clips than the game has; a test that makes many lets the oldest go.
constexpr size_t CacheLimit = 64;
} // namespace

AudioDevice::AudioDevice()
{
    // SDL_MAIN_HANDLED leaves the program its own main, so SDL has to be told that it is ready
    // before it is initialised.
    SDL_SetMainReady();
    // SDL's own handlers would swallow Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    subsystemStarted_ = true;

    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Channels;
    wanted.samples = BufferFrames;
    wanted.callback = &AudioDevice::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The last 0 allows no changes of format, so SDL converts for the hardware itself and the
    // callback delivers what was asked for.
    deviceId_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (deviceId_ == 0)
        return;
    format_ = {obtained.freq, obtained.format, obtained.channels};
    silence_ = obtained.silence;
    // The device opens paused. Starting it only now means silence_ is set before fill can read it.
    SDL_PauseAudioDevice(deviceId_, 0);
}

AudioDevice::~AudioDevice()
{
    // Closing comes first because it ends the callback, which reads this object's members.
    if (deviceId_ != 0)
        SDL_CloseAudioDevice(deviceId_);
    if (subsystemStarted_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::play(const void* image, size_t size)
{
    if (deviceId_ == 0)
        return false;
    // Converting before the lock is taken keeps a slow conversion from holding up the callback.
    std::shared_ptr<const WaveClip> clip = clipFor(image, size);
    // The sounding clip stops whether or not the new one can play.
    startVoice(clip);
    if (!clip)
        return false;
    ++clipsStarted_;
    lastStarted_ = image;
    return true;
}

void AudioDevice::stop()
{
    if (deviceId_ != 0)
        startVoice(nullptr);
}

bool AudioDevice::sounding() const
{
    if (deviceId_ == 0)
        return false;
    SDL_LockAudioDevice(deviceId_);
    // A clip that has played out stays in voice_, so the position has to be compared as well.
    const bool busy = voice_ && position_ < voice_->sampleBytes();
    SDL_UnlockAudioDevice(deviceId_);
    return busy;
}

void AudioDevice::setFirstReadHook(std::function<void()> hook)
{
    if (deviceId_ == 0)
        return;
    SDL_LockAudioDevice(deviceId_);
    // After the swap the old hook is destroyed with the parameter, outside the lock.
    firstReadHook_.swap(hook);
    SDL_UnlockAudioDevice(deviceId_);
}

void AudioDevice::startVoice(std::shared_ptr<const WaveClip> clip)
{
    SDL_LockAudioDevice(deviceId_);
    voice_.swap(clip);
    position_ = 0;
    voiceUnread_ = voice_ != nullptr;
    SDL_UnlockAudioDevice(deviceId_);
    // The clip cut off is released here, outside the lock.
}

std::shared_ptr<const WaveClip> AudioDevice::clipFor(const void* image, size_t size)
{
    const auto found = std::find_if(cache_.begin(), cache_.end(),
                                    [&](const auto& clip) { return clip->isImageOf(image, size); });
    if (found != cache_.end()) {
        // Moves the clip to the end as the latest used: A, B, C with A found becomes B, C, A.
        std::rotate(found, found + 1, cache_.end());
        return cache_.back();
    }
    std::shared_ptr<const WaveClip> clip = WaveClip::fromImage(image, size, format_);
    if (!clip)
        return nullptr;
    // Another clip in this place is one that was freed; its conversion is of no more use.
    std::erase_if(cache_, [&](const auto& old) { return old->source() == image; });
    // The front is the clip unused for longest. If it is still sounding, voice_ shares ownership
    // and keeps it alive.
    if (cache_.size() >= CacheLimit)
        cache_.erase(cache_.begin());
    cache_.push_back(clip);
    return clip;
}

// SDL holds the device lock while it calls this, so no lock is taken here. The whole buffer must
// be filled: with 2048 bytes wanted and 500 left in the clip, 500 are copied and 1548 become
// silence.
void AudioDevice::fill(void* self, uint8_t* stream, int length)
{
    auto& device = *static_cast<AudioDevice*>(self);
    const size_t wanted = static_cast<size_t>(length);
    size_t copied = 0;
    if (device.voiceUnread_) {
        device.voiceUnread_ = false;
        if (device.firstReadHook_)
            device.firstReadHook_();
    }
    if (device.voice_) {
        const size_t left = device.voice_->sampleBytes() - device.position_;
        copied = std::min(left, wanted);
        std::memcpy(stream, device.voice_->samples() + device.position_, copied);
        device.position_ += copied;
    }
    std::memset(stream + copied, device.silence_, wanted - copied);
}
