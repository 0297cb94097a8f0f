/*
 * Splits every bitmap row into runs of pixels that need work, once for masking with AND and once
 * for painting with OR. Each pass classifies pixels with its own function, groups equal neighbours
 * and hands each group to addRun, which may join it to the run before it. Pixels that need no work
 * get no run.
 */
#include "PixelRuns.h"

#include <algorithm>

namespace {
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;
// Shorter gaps cost less to combine through than to step over, and they bound the runs a row can hold.
constexpr int32_t kShortestGap = 16;

enum class PixelWork { None, Fill, Combine };

PixelWork maskingWork(uint32_t pixel)
{
    return pixel == kWhite ? PixelWork::None : pixel == kBlack ? PixelWork::Fill : PixelWork::Combine;
}

PixelWork paintingWork(uint32_t pixel) { return pixel == kBlack ? PixelWork::None : PixelWork::Combine; }

void addRun(std::vector<PixelRun>& runs, size_t rowFirst, PixelRun run)
{
    if (runs.size() > rowFirst) {
        PixelRun& last = runs.back();
        // Runs 0 to 20 and 30 to 50 leave a gap of 10 and become one combine run 0 to 50; a gap of
        // 16 would keep them apart. Combining over the gap is harmless, since its pixels leave the
        // destination as it is.
        const int32_t gap = run.begin - last.end;
        const bool shortNeighbour = std::min(last.end - last.begin, run.end - run.begin) < kShortestGap;
        if ((gap > 0 && gap < kShortestGap) || (gap == 0 && shortNeighbour)) {
            last.end = run.end;
            last.kind = RunKind::Combine;
            return;
        }
    }
    runs.push_back(run);
}

template <class Work>
RowRuns findRuns(const uint32_t* pixels, int32_t width, int32_t height, Work work)
{
    RowRuns found;
    found.rowStart.reserve(size_t(height) + 1);
    for (int32_t y = 0; y < height; ++y) {
        const size_t rowFirst = found.runs.size();
        found.rowStart.push_back(uint32_t(rowFirst));
        const uint32_t* row = pixels + size_t(y) * size_t(width);
        int32_t x = 0;
        while (x < width) {
            const PixelWork kind = work(row[x]);
            const int32_t begin = x;
            while (x < width && work(row[x]) == kind)
                ++x;
            if (kind != PixelWork::None)
                addRun(found.runs, rowFirst, {begin, x, kind == PixelWork::Fill ? RunKind::Fill : RunKind::Combine});
        }
    }
    // One closing entry, so the last row's end is read like that of the others.
    found.rowStart.push_back(uint32_t(found.runs.size()));
    found.runs.shrink_to_fit();
    return found;
}
} // namespace

PixelRuns FindPixelRuns(const uint32_t* pixels, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return {};
    return {findRuns(pixels, width, height, maskingWork), findRuns(pixels, width, height, paintingWork)};
}
