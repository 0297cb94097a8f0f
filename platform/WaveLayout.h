#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

// Where a wave image's format and samples lie, found by walking its RIFF chunks as SDL walks them,
// but believing no chunk further than the image goes.
struct WaveLayout {
    uint16_t encoding = 0; // the format tag, or an extensible header's subformat
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bitsPerSample = 0;
    size_t dataLengthAt = 0; // where the data chunk's length field lies
    uint32_t dataClaimed = 0;
    size_t dataHeld = 0; // the bytes of the data chunk that the image really holds

    // No layout when SDL would find no format or no data chunk.
    static std::optional<WaveLayout> of(const uint8_t* image, size_t size);

    // The most bytes SDL's reader makes of the samples held: the compressed encodings expand.
    uint64_t decodedBytes() const;
};
