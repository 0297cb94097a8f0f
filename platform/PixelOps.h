#pragma once
#include <cstddef>
#include <cstdint>

enum class RasterOp { And, Paint, Copy };

// Combines a width by height block of source pixels into the destination,
// row by row. The caller has clipped both blocks to their buffers; the blocks
// may even lie in the same buffer and overlap.
void CombinePixels(RasterOp op, uint32_t* dest, ptrdiff_t destStride, const uint32_t* source,
                   ptrdiff_t sourceStride, int32_t width, int32_t height);
