#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "WaveClip.h"

// The one audio output: SDL's audio subsystem and a device fed by our own callback,
// which reads the sounding clip where it lies. One clip at a time; a new one cuts it off.
class AudioDevice {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;
    static constexpr int BufferFrames = 512;

    // A device that cannot be had leaves the object silent, never failing.
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return deviceId_ != 0; }
    // Answers whether the image started; an image that cannot be played is silent.
    bool play(const void* image, size_t size);
    void stop();
    bool sounding() const;
    int64_t clipsStarted() const { return clipsStarted_; }
    const void* lastStarted() const { return lastStarted_; }
    // Runs on the audio thread as the callback first reads each clip started after it is set; for latency benches.
    void setFirstReadHook(std::function<void()> hook);

private:
    static void fill(void* self, uint8_t* stream, int length);
    std::shared_ptr<const WaveClip> clipFor(const void* image, size_t size);
    void startVoice(std::shared_ptr<const WaveClip> clip);

    bool subsystemStarted_ = false;
    uint32_t deviceId_ = 0;
    AudioFormat format_{};
    uint8_t silence_ = 0;
    // Converted clips, the most recently played last.
    std::vector<std::shared_ptr<const WaveClip>> cache_;
    // The sounding clip and how far it has got; the callback's, so touched only under the device lock.
    std::shared_ptr<const WaveClip> voice_;
    size_t position_ = 0;
    bool voiceUnread_ = false;
    std::function<void()> firstReadHook_;
    int64_t clipsStarted_ = 0;
    const void* lastStarted_ = nullptr;
};
