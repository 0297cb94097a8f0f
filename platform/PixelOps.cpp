#include "PixelOps.h"

#include <cstring>

// Clones the loops for AVX2 while the program still runs on baseline x86-64.
#if defined(__x86_64__) && defined(__GNUC__)
#define YORBS_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define YORBS_VECTOR_CLONES
#endif

namespace {
inline void andRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] &= s[i];
}

inline void orRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        d[i] |= s[i];
}

YORBS_VECTOR_CLONES
void andBlock(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int32_t w, int32_t h)
{
    for (int32_t y = 0; y < h; ++y)
        andRow(d + y * ds, s + y * ss, w);
}

YORBS_VECTOR_CLONES
void orBlock(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int32_t w, int32_t h)
{
    for (int32_t y = 0; y < h; ++y)
        orRow(d + y * ds, s + y * ss, w);
}

void copyBlock(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int32_t w, int32_t h)
{
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(d + y * ds, s + y * ss, static_cast<size_t>(w) * sizeof(uint32_t));
}

uint32_t combine(RasterOp op, uint32_t d, uint32_t s)
{
    switch (op) {
    case RasterOp::And:
        return d & s;
    case RasterOp::Paint:
        return d | s;
    case RasterOp::Copy:
        break;
    }
    return s;
}

// Within one buffer the walk runs away from the source, so nothing is read after it was written.
void overlappingBlock(RasterOp op, uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int32_t w,
                      int32_t h)
{
    if (reinterpret_cast<uintptr_t>(d) <= reinterpret_cast<uintptr_t>(s)) {
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                d[y * ds + x] = combine(op, d[y * ds + x], s[y * ss + x]);
    } else {
        for (int32_t y = h - 1; y >= 0; --y)
            for (int32_t x = w - 1; x >= 0; --x)
                d[y * ds + x] = combine(op, d[y * ds + x], s[y * ss + x]);
    }
}

bool blocksOverlap(const uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int32_t w, int32_t h)
{
    const auto dBegin = reinterpret_cast<uintptr_t>(d);
    const auto sBegin = reinterpret_cast<uintptr_t>(s);
    const auto dEnd = reinterpret_cast<uintptr_t>(d + (h - 1) * ds + w);
    const auto sEnd = reinterpret_cast<uintptr_t>(s + (h - 1) * ss + w);
    return dBegin < sEnd && sBegin < dEnd;
}
} // namespace

void CombinePixels(RasterOp op, uint32_t* dest, ptrdiff_t destStride, const uint32_t* source,
                   ptrdiff_t sourceStride, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    if (blocksOverlap(dest, destStride, source, sourceStride, width, height)) {
        overlappingBlock(op, dest, destStride, source, sourceStride, width, height);
        return;
    }
    switch (op) {
    case RasterOp::And:
        andBlock(dest, destStride, source, sourceStride, width, height);
        break;
    case RasterOp::Paint:
        orBlock(dest, destStride, source, sourceStride, width, height);
        break;
    case RasterOp::Copy:
        copyBlock(dest, destStride, source, sourceStride, width, height);
        break;
    }
}
