// Copies between pixel buffers: each raster operation, clipping to the destination, and reading only the source.
#include <climits>
#include <gtest/gtest.h>

#include "Gdi.h"
#include "GdiSurface.h"
#include "GraphicsFixtures.h"

namespace {
constexpr uint32_t kUntouched = 0xFFABCDEFu;

// Encodes the position in the colour, so a pixel fetched from the wrong place shows: (2, 1) gives
// 0xFF000103. The added 1 keeps (0, 0) from being plain black. Coordinates must stay below 256 for
// the values to remain distinct.
uint32_t sourcePixel(int32_t x, int32_t y) { return 0xFF000000u | (uint32_t(y << 8 | x) + 1); }

void fillSource(Canvas& source)
{
    for (int32_t y = 0; y < source.height(); ++y)
        for (int32_t x = 0; x < source.width(); ++x)
            source.pixels()[size_t(y * source.width() + x)] = sourcePixel(x, y);
}
} // namespace

TEST(BitBlt, EachOperationCombinesEveryPixel)
{
    struct Case {
        uint32_t rop, dest, source, expected;
    };
    const Case cases[] = {
        {SRCAND, 0xFF12F0F0u, 0xFFFFFFFFu, 0xFF12F0F0u}, // white mask keeps the picture
        {SRCAND, 0xFF12F0F0u, 0xFF000000u, 0xFF000000u}, // black mask cuts a black hole
        {SRCAND, 0xFF12F0F0u, 0xFF0F0F0Fu, 0xFF020000u},
        {SRCPAINT, 0xFF000000u, 0xFF123456u, 0xFF123456u}, // a sprite fills the hole
        {SRCPAINT, 0xFF101010u, 0xFF000000u, 0xFF101010u}, // its black changes nothing
        {SRCPAINT, 0xFF0F0000u, 0xFF00F001u, 0xFF0FF001u},
        {SRCCOPY, 0xFF0F0000u, 0xFF00F001u, 0xFF00F001u},
    };
    // Both canvases are one flat colour, so a single expected value holds for all 185 pixels,
    // including those a vector loop leaves for its tail.
    for (const Case& c : cases) {
        Canvas dest(37, 5, c.dest); // wider than one vector, with a tail
        Canvas source(37, 5, c.source);
        EXPECT_EQ(BitBlt(dest.dc(), 0, 0, 37, 5, source.dc(), 0, 0, c.rop), 1);
        for (uint32_t p : dest.pixels())
            ASSERT_EQ(p, c.expected) << std::hex << c.rop << " " << c.dest << " " << c.source;
    }
}

TEST(BitBlt, OnlyWhatBothBuffersCoverChanges)
{
    struct Case {
        int32_t x, y, w, h, sx, sy;
    };
    // The rectangles hang over each edge, lie just outside, or start at a negative source offset.
    // With x = -3, destination columns 0 to 2 receive source columns 3 to 5. The INT32 extremes
    // make sums such as x + w overflow in 32 bits, so clipping has to cope with them.
    const Case cases[] = {
        {2, 1, 4, 3, 0, 0},       {-3, 2, 6, 5, 0, 0},    {7, -2, 6, 5, 0, 0},      {5, 5, 6, 5, 0, 0},
        {-6, 0, 6, 5, 0, 0},      {10, 0, 6, 5, 0, 0},    {0, -5, 6, 5, 0, 0},      {0, 8, 6, 5, 0, 0},
        {1, 1, 40, 40, 0, 0},     {0, 0, 6, 5, -2, -1},   {0, 0, 6, 5, 3, 2},       {-150, 3, 140, 148, 0, 0},
        {INT32_MAX, 0, 6, 5, 0, 0}, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0},
        {0, 0, INT32_MAX, INT32_MAX, INT32_MIN, 0},
    };
    Canvas source(6, 5, 0);
    fillSource(source);
    for (const Case& c : cases) {
        Canvas dest(10, 8, kUntouched);
        // A copy that is clipped away entirely must still return 1.
        EXPECT_EQ(BitBlt(dest.dc(), c.x, c.y, c.w, c.h, source.dc(), c.sx, c.sy, SRCCOPY), 1);
        for (int32_t py = 0; py < dest.height(); ++py)
            for (int32_t px = 0; px < dest.width(); ++px) {
                // The expectation is worked out per pixel, independently of any clipping
                // arithmetic. It needs 64 bits: for x = INT32_MIN and px = 0, rx is 2147483648,
                // which is not below w = 2147483647, so the pixel must stay untouched.
                const int64_t rx = int64_t(px) - c.x, ry = int64_t(py) - c.y;
                const int64_t fx = rx + c.sx, fy = ry + c.sy;
                const bool copied = rx >= 0 && ry >= 0 && rx < c.w && ry < c.h && fx >= 0 && fy >= 0 &&
                                    fx < source.width() && fy < source.height();
                const uint32_t expected = copied ? sourcePixel(int32_t(fx), int32_t(fy)) : kUntouched;
                ASSERT_EQ(dest.at(px, py), expected)
                    << "copy at " << c.x << "," << c.y << " size " << c.w << "x" << c.h << " from " << c.sx << ","
                    << c.sy << ", pixel " << px << "," << py;
            }
    }
}

TEST(BitBlt, NonPositiveSizesCopyNothing)
{
    const std::pair<int32_t, int32_t> sizes[] = {{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {INT32_MIN, INT32_MIN}};
    Canvas source(6, 5, 0xFF000000u);
    for (const auto& [w, h] : sizes) {
        Canvas dest(10, 8, kUntouched);
        // ANDing with the black source would turn 0xFFABCDEF into 0xFF000000, so even one pixel
        // written by mistake shows.
        BitBlt(dest.dc(), 0, 0, w, h, source.dc(), 0, 0, SRCAND);
        for (uint32_t p : dest.pixels())
            ASSERT_EQ(p, kUntouched) << w << "x" << h;
    }
}

TEST(BitBlt, ACopyLargerThanTheSourceReadsNothingBeyondIt)
{
    // The source is a 3 by 2 window in a larger buffer whose other pixels must never be read.
    constexpr uint32_t kBeyond = 0xFF0000FFu;
    std::vector<uint32_t> memory(5 * 4, kBeyond);
    // The window starts at row 1, column 1 of the 5 by 4 buffer, and its rows are 5 pixels apart,
    // not 3. A stray read of kBeyond would OR the destination to 0xFFABCDFF, which no expected
    // pixel equals.
    const PixelView window{memory.data() + 5 + 1, 3, 2, 5};
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            window.bits[y * 5 + x] = sourcePixel(x, y);
    const HDC source = CreateSurfaceDC(window);

    Canvas dest(8, 8, kUntouched);
    BitBlt(dest.dc(), 1, 1, 140, 148, source, 0, 0, SRCPAINT);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x) {
            const bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(dest.at(x, y), inside ? (kUntouched | sourcePixel(x - 1, y - 1)) : kUntouched) << x << "," << y;
        }
    DeleteSurfaceDC(source);
}

TEST(BitBlt, ACopyWithinOneBufferReadsBeforeItOverwrites)
{
    // Division truncates toward zero, so shifts of 1 and -1 move along the row only, while 3 and
    // -3 also move one row down or up. Both directions matter because a fixed copying order would
    // overwrite pixels it still has to read in one of them: moving right by 1 from left to right
    // would smear column 0 across the row.
    for (const int32_t shift : {-3, -1, 1, 3}) {
        Canvas canvas(12, 6, 0);
        fillSource(canvas);
        // A second canvas keeps the old pixels, since the copy changes the first one in place.
        Canvas original(12, 6, 0);
        fillSource(original);
        BitBlt(canvas.dc(), shift, shift / 2, 12, 6, canvas.dc(), 0, 0, SRCCOPY);
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 12; ++x) {
                const int32_t fx = x - shift, fy = y - shift / 2;
                const bool copied = fx >= 0 && fx < 12 && fy >= 0 && fy < 6;
                // Pixels that the shifted rectangle leaves uncovered keep their old value, such as
                // column 0 after a shift of 1.
                ASSERT_EQ(canvas.at(x, y), copied ? original.at(fx, fy) : original.at(x, y))
                    << "shift " << shift << " at " << x << "," << y;
            }
    }
}
