#pragma once
#include <cstdint>
#include <vector>

// Where the pixels of a row need work from one raster operation. A fill run
// holds nothing but black, which an AND over an opaque destination can store
// without reading; a combine run needs the operation itself.
enum class RunKind : uint8_t { Fill, Combine };

struct PixelRun {
    int32_t begin;
    int32_t end;
    RunKind kind;
};

// The runs of every row, in order; row y owns runs[rowStart[y]] up to runs[rowStart[y + 1]].
struct RowRuns {
    std::vector<PixelRun> runs;
    std::vector<uint32_t> rowStart;
};

// What a loaded bitmap's pixels mean to the raster operations, found once at load.
// White (0xFFFFFFFF) leaves a destination as it is under AND, and opaque black
// (0xFF000000) leaves an opaque destination as it is under OR.
struct PixelRuns {
    RowRuns masking;
    RowRuns painting;

    // Empty once the bitmap's pixels have changed since the runs were found.
    bool known() const { return !masking.rowStart.empty(); }
};

PixelRuns FindPixelRuns(const uint32_t* pixels, int32_t width, int32_t height);
