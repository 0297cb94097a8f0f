#include "WaveLayout.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint16_t Pcm = 0x0001, MsAdpcm = 0x0002, ALaw = 0x0006, MuLaw = 0x0007, ImaAdpcm = 0x0011,
                   Extensible = 0xFFFE;

uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
bool is(const uint8_t* p, const char* fourcc) { return std::memcmp(p, fourcc, 4) == 0; }

// SDL reads no format without its bit depth, nor an extensible one without its subformat.
bool readFormat(const uint8_t* fmt, size_t held, WaveLayout& layout)
{
    if (held < 16)
        return false;
    layout.encoding = le16(fmt);
    layout.channels = le16(fmt + 2);
    layout.rate = le32(fmt + 4);
    layout.bitsPerSample = le16(fmt + 14);
    if (layout.encoding == Extensible) {
        if (held < 40)
            return false;
        layout.encoding = le16(fmt + 24);
    }
    return true;
}
} // namespace

std::optional<WaveLayout> WaveLayout::of(const uint8_t* image, size_t size)
{
    // Chunks follow the form type; SDL also takes an image that begins with it.
    uint64_t at;
    if (size >= 12 && is(image, "RIFF") && is(image + 8, "WAVE"))
        at = 12;
    else if (size >= 4 && is(image, "WAVE"))
        at = 4;
    else
        return std::nullopt;

    WaveLayout layout;
    bool format = false, data = false;
    while (at + 8 <= size && !(format && data)) {
        const uint8_t* header = image + at;
        const uint32_t length = le32(header + 4);
        const size_t held = size_t(std::min<uint64_t>(length, size - (at + 8)));
        // The first format before any data, and the first data chunk, are the ones SDL uses.
        if (is(header, "fmt ") && !format && !data) {
            if (!readFormat(header + 8, held, layout))
                return std::nullopt;
            format = true;
        } else if (is(header, "data") && !data) {
            layout.dataLengthAt = size_t(at + 4);
            layout.dataClaimed = length;
            layout.dataHeld = held;
            data = true;
        }
        at += 8 + uint64_t(length) + (length & 1);
    }
    if (!format || !data)
        return std::nullopt;
    return layout;
}

uint64_t WaveLayout::decodedBytes() const
{
    const uint64_t held = dataHeld;
    switch (encoding) {
    case Pcm:
        // 24-bit samples come out in 32 bits.
        return bitsPerSample == 24 ? held / 3 * 4 : held;
    case ALaw:
    case MuLaw:
        return held * 2;
    case MsAdpcm:
    case ImaAdpcm:
        // Four bits a sample become sixteen; a block's header gives fewer samples than its bytes.
        return held * 4;
    default:
        return held;
    }
}
