/*
 * Combines blocks of 32-bit pixels by AND, OR or plain copy, keeping no state between calls. The
 * plain CombinePixels sends overlapping blocks through a pixel-by-pixel walk in a chosen direction
 * and the rest through fast row loops. The overload with runs visits only the stretches listed for
 * the source, passing them from walkRuns through run to runVectors, and falls back to the plain
 * one whenever the runs cannot be used. The fast paths promise the compiler through __restrict
 * that the blocks are separate, so the overlap test has to come before them.
 */
#include "PixelOps.h"

#include <algorithm>
#include <cstring>

// Clones the loops for AVX2 while the program still runs on baseline x86-64.
#if defined(__x86_64__) && defined(__GNUC__)
#define YORBS_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define YORBS_VECTOR_CLONES
#endif

namespace {
constexpr uint32_t kBlack = 0xFF000000u;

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

// A run is mostly a few vectors long. The operations give the same result when applied
// twice, so a run's last vector may overlap the one before instead of ending in single pixels.
// The vector helpers are called only within this file, so no other code sees how they pass vectors.
#pragma GCC diagnostic ignored "-Wpsabi"
using Pixels8 = uint32_t __attribute__((vector_size(32)));
using Pixels4 = uint32_t __attribute__((vector_size(16)));

template <class V>
inline V load(const uint32_t* p)
{
    // Pixel pointers are aligned to 4 bytes only, so dereferencing them as a 16- or 32-byte vector
    // would be undefined; memcpy has no such demand.
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class V>
inline void store(uint32_t* p, V v)
{
    std::memcpy(p, &v, sizeof v);
}

struct AndPixels {
    template <class V>
    static V apply(V d, V s) { return d & s; }
};
struct OrPixels {
    template <class V>
    static V apply(V d, V s) { return d | s; }
};
// Gives what an AND with opaque black gives on an opaque destination: 0xFFrrggbb & 0xFF000000 is
// 0xFF000000. Neither input matters, so a fill needs no real read.
struct FillPixels {
    template <class V>
    static V apply(V, V) { return V{} | kBlack; }
};

// Needs n to be at least one vector, or the closing step would start before d. With n = 19 and 8
// lanes, the loop covers pixels 0 to 15 and the last vector 11 to 18, applying the operation twice
// to 11 to 15.
template <class Op, class V>
inline void runVectors(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n)
{
    constexpr int32_t lanes = int32_t(sizeof(V) / sizeof(uint32_t));
    for (int32_t i = 0; i + lanes <= n; i += lanes)
        store(d + i, Op::apply(load<V>(d + i), load<V>(s + i)));
    if (n % lanes != 0)
        store(d + n - lanes, Op::apply(load<V>(d + n - lanes), load<V>(s + n - lanes)));
}

template <class Op>
inline void run(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n)
{
    // Picks the widest vector that fits into the run: 5 pixels take two 4-lane steps, at 0 and at
    // 1, while 3 pixels go singly.
    if (n >= 8) {
        runVectors<Op, Pixels8>(d, s, n);
    } else if (n >= 4) {
        runVectors<Op, Pixels4>(d, s, n);
    } else {
        for (int32_t i = 0; i < n; ++i)
            d[i] = Op::apply(d[i], s[i]);
    }
}

// The block starts at column sx of the source's rows; d points at its first pixel, s at its row's first.
struct RunBlock {
    uint32_t* d;
    ptrdiff_t ds;
    const uint32_t* s;
    ptrdiff_t ss;
    int32_t sx, w, h;
    const PixelRun* runs;
    // Entry y is the index of row y's first run and entry y + 1 its end, so h + 1 entries must be
    // readable.
    const uint32_t* rowStart;
};

template <class Op, class FillOp>
inline void walkRuns(const RunBlock& b)
{
    const int32_t right = b.sx + b.w;
    for (int32_t y = 0; y < b.h; ++y) {
        uint32_t* d = b.d + y * b.ds;
        const uint32_t* s = b.s + y * b.ss;
        for (uint32_t r = b.rowStart[y]; r < b.rowStart[y + 1]; ++r) {
            const PixelRun& pixels = b.runs[r];
            // Runs are half-open and count columns of the whole source bitmap. With sx = 10 and w
            // = 20, a run from 5 to 14 is cut to 10 to 14 and changes the block's first four
            // pixels.
            const int32_t begin = std::max(pixels.begin, b.sx), end = std::min(pixels.end, right);
            if (begin >= end)
                continue;
            if (pixels.kind == RunKind::Fill)
                run<FillOp>(d + (begin - b.sx), s + begin, end - begin);
            else
                run<Op>(d + (begin - b.sx), s + begin, end - begin);
        }
    }
}

// fills may be true only for an opaque destination. Over a pixel with top byte 0x00, storing black
// would give 0xFF000000 where the AND gives 0.
YORBS_VECTOR_CLONES
void andRuns(const RunBlock& b, bool fills)
{
    if (fills)
        walkRuns<AndPixels, FillPixels>(b);
    else
        walkRuns<AndPixels, AndPixels>(b);
}

// Pixels outside the runs are left as they are, which is right for black because 0xFF000000
// changes nothing when ORed into an opaque pixel.
YORBS_VECTOR_CLONES
void orRuns(const RunBlock& b) { walkRuns<OrPixels, OrPixels>(b); }

void copyBlock(uint32_t* d, ptrdiff_t ds, const uint32_t* s, ptrdiff_t ss, int32_t w, int32_t h)
{
    // Without gaps between the rows on either side, the block is one contiguous stretch. Otherwise
    // each row is copied alone, so that the pixels beside the block survive.
    if (ds == w && ss == w) {
        std::memcpy(d, s, size_t(w) * size_t(h) * sizeof(uint32_t));
        return;
    }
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
    // With d one pixel after s, a forward walk would overwrite s[1] before reading it, so the walk
    // starts at the end. This relies on both strides being equal, as they are for two blocks of
    // one buffer.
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

// Compares whole memory spans, from the first pixel to just past the last, so it may report an
// overlap where no pixel is shared. At stride 100, 10 by 10 blocks at columns 0 and 50 span 0 to
// 910 and 50 to 960; such a pair merely takes the slower walk. Needs height of at least 1.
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

void CombinePixels(RasterOp op, uint32_t* dest, ptrdiff_t destStride, bool destOpaque, const uint32_t* source,
                   ptrdiff_t sourceStride, int32_t width, int32_t height, const PixelRuns& runs, int32_t sourceX,
                   int32_t sourceY)
{
    if (width <= 0 || height <= 0)
        return;
    // A copy reads every pixel anyway, and black only stays out of an OR where the destination is opaque.
    const bool useRuns = runs.known() && op != RasterOp::Copy && (op == RasterOp::And || destOpaque) &&
                         !blocksOverlap(dest, destStride, source, sourceStride, width, height);
    if (!useRuns) {
        CombinePixels(op, dest, destStride, source, sourceStride, width, height);
        return;
    }
    // Copy was ruled out above, so anything other than And is Paint here.
    const RowRuns& rows = op == RasterOp::And ? runs.masking : runs.painting;
    // With sourceY 4 and height 3 the walk reads entries 4 to 7, so 8 must exist. A shorter table
    // leads to the plain path instead of a read past its end.
    if (rows.rowStart.size() < size_t(sourceY) + size_t(height) + 1) {
        CombinePixels(op, dest, destStride, source, sourceStride, width, height);
        return;
    }
    // The source pointer moves back to column 0 because runs count from there, while rowStart
    // moves forward to the block's first row.
    const RunBlock block{dest, destStride, source - sourceX, sourceStride, sourceX, width, height,
                         rows.runs.data(), rows.rowStart.data() + sourceY};
    // Only the AND has to be told about opacity; a Paint gets this far only when the destination
    // is opaque.
    if (op == RasterOp::And)
        andRuns(block, destOpaque);
    else
        orRuns(block);
}
