#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A sample format as SDL names it: frames per second, SDL's format code, channels.
struct AudioFormat {
    int frequency;
    uint16_t sampleFormat;
    uint8_t channels;
};

// A wave image's samples, converted once to the device's format, and the image they came from.
class WaveClip {
public:
    // An image SDL cannot read, one that holds no samples, or one whose reading and converting would
    // cost more than a minute of the device's format gives no clip.
    static std::shared_ptr<const WaveClip> fromImage(const void* image, size_t size, const AudioFormat& format);

    // The same bytes at the same place: a clip's bytes never change once loaded, but a
    // freed clip's place may be taken by another of the same length.
    bool isImageOf(const void* image, size_t size) const;

    const void* source() const { return source_; }
    const uint8_t* samples() const { return samples_.data(); }
    size_t sampleBytes() const { return samples_.size(); }

private:
    WaveClip(const void* source, std::vector<uint8_t> image, std::vector<uint8_t> samples);

    const void* source_;
    std::vector<uint8_t> image_;
    std::vector<uint8_t> samples_;
};
