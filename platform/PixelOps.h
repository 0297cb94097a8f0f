#pragma once
#include <cstddef>
#include <cstdint>

#include "PixelRuns.h"

enum class RasterOp { And, Paint, Copy };

// Combines a width by height block of source pixels into the destination,
// row by row. The caller has clipped both blocks to their buffers; the blocks
// may even lie in the same buffer and overlap.
void CombinePixels(RasterOp op, uint32_t* dest, ptrdiff_t destStride, const uint32_t* source,
                   ptrdiff_t sourceStride, int32_t width, int32_t height);

// The same result, reached by touching only the pixels the source's runs say
// change. The runs describe the source bitmap, in which the block starts at
// column sourceX and row sourceY. An opaque destination (every top byte 0xFF)
// lets black pixels be stored or stepped over instead of combined.
void CombinePixels(RasterOp op, uint32_t* dest, ptrdiff_t destStride, bool destOpaque, const uint32_t* source,
                   ptrdiff_t sourceStride, int32_t width, int32_t height, const PixelRuns& runs, int32_t sourceX,
                   int32_t sourceY);
