/*
 * Writes a 44-byte header and then the samples, with all numbers little-endian as the format
 * demands. An empty input gives the header alone.
 */
#include "WavWriter.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {
void put16(QByteArray& out, uint16_t v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
} // namespace

QByteArray WavWriter::encode(const std::vector<float>& samples)
{
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, SampleRate);
    put32(out, SampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping stops loud samples from wrapping round to the opposite sign; 1.0 becomes 32767
        // and -1.0 becomes -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, uint16_t(int16_t(v)));
    }
    return out;
}
