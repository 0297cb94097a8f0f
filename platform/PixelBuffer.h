#pragma once
#include <cstdint>
#include <vector>

#include "PixelRuns.h"

// Pixels are 32 bits each, 0xFFRRGGBB: the layout of QImage::Format_RGB32, so a
// picture box can show a buffer without converting it. The raster operations
// keep the top byte at 0xFF because every buffer starts with it set.
struct PixelBuffer {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // rows top-down, no padding
    // Every top byte is 0xFF; a copy from a source with other top bytes can end that.
    bool opaque = true;
    // Found once for a loaded bitmap; dropped when a copy changes its pixels.
    PixelRuns runs;
};

// Rows of 32-bit pixels that someone else owns; stride counts pixels.
struct PixelView {
    uint32_t* bits = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    // Set by an owner that keeps every top byte at 0xFF, such as a QImage::Format_RGB32.
    bool opaque = false;
    const PixelRuns* runs = nullptr;
};
