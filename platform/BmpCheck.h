#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

// Larger bitmaps than these are taken for damaged files, not pictures.
inline constexpr int32_t kMaxBitmapSide = 16384;
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 25;

// The headers of a bitmap file are read here before any decoder sees it, because
// a decoder fills the rows a short file lacks with whatever memory held.
// Answers how many bytes the file must hold for the image its headers declare
// (offset of the pixels plus the rows, or plus the compressed size; the pixels
// never start before the palette ends, where a decoder reads them), or nothing
// when the headers are no bitmap's or declare an absurd image.
std::optional<int64_t> BmpDeclaredLength(const unsigned char* data, size_t size);

// How many header bytes BmpDeclaredLength needs at most.
inline constexpr size_t kBmpHeaderBytes = 14 + 40;
