/*
 * Works out from a bitmap's headers how many bytes the file must have, without looking at the
 * pixels. The signature is checked first, then the info header is read into one common form, and
 * sizes out of bounds are refused. The result is the place where the pixels start plus their
 * length, computed from the rows or, for run-length data, taken from the header. Anything it
 * cannot account for gives nullopt.
 */
#include "BmpCheck.h"

#include <algorithm>
#include <cstdlib>

namespace {
uint32_t u16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
// Built from single bytes, so neither alignment nor the machine's byte order matters: 28 00 00 00
// is 40.
uint32_t u32(const unsigned char* p) { return u16(p) | u16(p + 2) << 16; }
int32_t i32(const unsigned char* p) { return static_cast<int32_t>(u32(p)); }

constexpr uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;
constexpr size_t kFileHeader = 14;
constexpr uint32_t kCoreHeader = 12;
constexpr uint32_t kInfoHeader = 40;
constexpr uint32_t kV4Header = 108;

// Height is held as a positive number, with the direction of the rows in topDown. The 64-bit sides
// let width times height be computed without overflow.
struct Declared {
    int64_t width, height;
    uint32_t bitCount, compression, sizeImage, colorsUsed, headerSize;
    bool topDown;
};

// Needs at least 18 bytes, which the caller checks, because the header size at offset 14 is read
// before any test here.
std::optional<Declared> readInfo(const unsigned char* data, size_t size)
{
    const uint32_t headerSize = u32(data + 14);
    const unsigned char* h = data + kFileHeader;
    if (headerSize == kCoreHeader) {
        if (size < kFileHeader + kCoreHeader)
            return std::nullopt;
        // The 12-byte header has 16-bit unsigned sides and no compression field, so its rows
        // always count as bottom-up.
        return Declared{u16(h + 4), u16(h + 6), u16(h + 10), BI_RGB, 0, 0, headerSize, false};
    }
    // Longer headers are accepted, since the fields read below all lie within the first 40 bytes.
    if (headerSize < kInfoHeader || size < kFileHeader + kInfoHeader)
        return std::nullopt;
    // Widened to 64 bits first, so that even -2147483648 has an absolute value.
    const int64_t height = i32(h + 8);
    return Declared{i32(h + 4), std::llabs(height), u16(h + 14), u32(h + 16), u32(h + 20), u32(h + 32), headerSize,
                    height < 0};
}

// Where the colour masks and the palette end: a decoder starts on the pixels there at the
// earliest, whatever the file header says, so the rows it reads must lie past it.
int64_t tablesEnd(const Declared& d)
{
    // With a 40-byte header, 8 bits per pixel and colorsUsed 0, the palette has 256 entries of 4
    // bytes, and the end is 14 + 40 + 1024 = 1078.
    int64_t end = int64_t{kFileHeader} + d.headerSize;
    if (d.bitCount <= 8)
        end += int64_t{d.colorsUsed != 0 ? d.colorsUsed : 1u << d.bitCount} * (d.headerSize == kCoreHeader ? 3 : 4);
    else if (d.headerSize < kV4Header && (d.compression == BI_BITFIELDS || d.compression == BI_ALPHABITFIELDS))
        end += d.compression == BI_BITFIELDS ? 12 : 16;
    return end;
}
} // namespace

std::optional<int64_t> BmpDeclaredLength(const unsigned char* data, size_t size)
{
    if (size < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const auto info = readInfo(data, size);
    if (!info)
        return std::nullopt;
    const Declared& d = *info;
    if (d.width <= 0 || d.height <= 0 || d.width > kMaxBitmapSide || d.height > kMaxBitmapSide ||
        d.width * d.height > kMaxBitmapPixels)
        return std::nullopt;
    // Takes the later of the two positions, so an offset that points into the headers or the
    // palette cannot make the length too small.
    const int64_t pixelsAt = std::max<int64_t>(u32(data + 10), tablesEnd(d));
    switch (d.compression) {
    case BI_RGB:
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS: {
        if (d.bitCount != 1 && d.bitCount != 4 && d.bitCount != 8 && d.bitCount != 16 && d.bitCount != 24 &&
            d.bitCount != 32)
            return std::nullopt;
        // Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 240 bits, (240 + 31) /
        // 32 is 8, and the row takes 32 bytes.
        const int64_t stride = (d.width * d.bitCount + 31) / 32 * 4;
        return pixelsAt + stride * d.height;
    }
    case BI_RLE8:
    case BI_RLE4:
        // A compressed file must say how long its pixel data is, and is never stored top-down.
        if (d.topDown || d.sizeImage == 0 || d.bitCount != (d.compression == BI_RLE8 ? 8u : 4u))
            return std::nullopt;
        return pixelsAt + d.sizeImage;
    default:
        return std::nullopt;
    }
}
