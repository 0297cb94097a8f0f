// Copies from a loaded bitmap, which skip its no-op pixels, give exactly the pixels of the plain operations.
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

#include "Gdi.h"
#include "GdiSurface.h"
#include "GraphicsFixtures.h"

namespace {
// Black doubles as the mask of the top byte alone, so OR with it makes a pixel opaque and changes
// nothing else. White leaves a pixel unchanged under AND.
constexpr uint32_t kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;
constexpr int32_t kWidth = 70, kHeight = 9;

// Rows that mix white, black and other colours in stretches of every length, from one pixel up.
QImage mixedPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::mt19937 random(7);
    const uint32_t kinds[] = {kWhite, kBlack, 0xFF7F7F7Fu, 0xFF12C456u};
    for (int32_t y = 0; y < kHeight; ++y) {
        int32_t x = 0;
        while (x < kWidth) {
            // Rows 0 to 2 get stretches of 1 to 4 pixels and the rest 1 to 24, so both single
            // pixels and long runs occur.
            const int32_t length = 1 + int32_t(random() % (y < 3 ? 4 : 24));
            // Even rows draw from white and black alone, odd rows from all four colours.
            const uint32_t colour = kinds[random() % (y % 2 == 0 ? 2 : 4)];
            for (int32_t i = 0; i < length && x < kWidth; ++i, ++x)
                image.setPixel(x, y, colour);
        }
    }
    // The first row becomes white between two black end pixels and the last row wholly black,
    // replacing the random pixels there: a run bounded at both edges, and a row that is one run.
    for (int32_t x = 0; x < kWidth; ++x) {
        image.setPixel(x, 0, x == 0 || x == kWidth - 1 ? kBlack : kWhite);
        image.setPixel(x, kHeight - 1, kBlack);
    }
    return image;
}

// Works on all 32 bits, top byte included. Any rop other than the two named counts as a plain
// copy.
uint32_t combine(uint32_t rop, uint32_t d, uint32_t s)
{
    return rop == SRCAND ? d & s : rop == SRCPAINT ? d | s : s;
}

// A surface whose owner keeps every top byte at 0xFF, or one that holds any bits at all.
struct Surface {
    Surface(int32_t width, int32_t height, bool opaque) : width(width), pixels(size_t(width * height))
    {
        // The fixed seed gives every surface of one size and kind the same starting pixels.
        std::mt19937 random(11);
        for (uint32_t& p : pixels)
            p = opaque ? (random() | kBlack) : random();
        // The context draws straight into the vector's storage, so the vector must be filled first
        // and never resized while the context lives.
        dc = CreateSurfaceDC(PixelView{pixels.data(), width, height, width, opaque});
    }
    ~Surface() { DeleteSurfaceDC(dc); }
    uint32_t at(int32_t x, int32_t y) const { return pixels[size_t(y * width + x)]; }

    int32_t width;
    std::vector<uint32_t> pixels;
    HDC dc;
};

class RunCopies : public ::testing::Test {
protected:
    QTemporaryDir dir;
};
} // namespace

TEST_F(RunCopies, ClippedCopiesMatchThePlainOperationOnEveryPixel)
{
    struct Place {
        int32_t x, y, w, h, sx, sy;
    };
    // Offsets and sizes cross each edge. At {-13, 0, 30, 9, 17, 2} destination column 0 reads
    // source column 30, and rows 7 and 8 stay untouched because the picture ends. {85, ...} leaves
    // five visible columns, and the last place copies the picture's final column alone.
    const Place places[] = {
        {0, 0, kWidth, kHeight, 0, 0},  {-5, -2, kWidth, kHeight, 0, 0}, {40, 6, kWidth, kHeight, 0, 0},
        {10, 3, 23, 4, 3, 1},           {-13, 0, 30, 9, 17, 2},          {85, 0, kWidth, kHeight, 0, 0},
        {0, 0, kWidth + 9, 40, 0, 0},   {2, 1, 1, 9, 69, 0},
    };
    const QImage picture = mixedPicture();
    LoadedBitmap bitmap(SaveBitmap(picture, dir.filePath("mixed.bmp").toStdString()));
    ASSERT_TRUE(bitmap.loaded());
    for (const bool opaque : {true, false})
        for (const uint32_t rop : {SRCAND, SRCPAINT, SRCCOPY})
            for (const Place& p : places) {
                Surface dest(90, 16, opaque);
                // Taken before the copy, since the expected value needs the old pixel and pixels
                // outside the copy must keep theirs.
                const std::vector<uint32_t> before = dest.pixels;
                ASSERT_EQ(BitBlt(dest.dc, p.x, p.y, p.w, p.h, bitmap.dc(), p.sx, p.sy, rop), 1);
                for (int32_t y = 0; y < 16; ++y)
                    for (int32_t x = 0; x < 90; ++x) {
                        // No lower bound on fx and fy is tested: inside the rectangle they are at
                        // least sx and sy, which are never negative here.
                        const int32_t fx = x - p.x + p.sx, fy = y - p.y + p.sy;
                        const bool inside = x >= p.x && y >= p.y && x < p.x + p.w && y < p.y + p.h && fx < kWidth &&
                                            fy < kHeight;
                        const uint32_t old = before[size_t(y * 90 + x)];
                        const uint32_t expected = inside ? combine(rop, old, picture.pixel(fx, fy)) : old;
                        ASSERT_EQ(dest.at(x, y), expected)
                            << std::hex << "rop " << rop << (opaque ? " opaque" : " any bits") << std::dec
                            << " copy at " << p.x << "," << p.y << " pixel " << x << "," << y;
                    }
            }
}

TEST_F(RunCopies, ABitmapDrawnIntoIsReadAsItIsNow)
{
    // A mask that was white everywhere, then painted over, must not be skipped as white.
    QImage white(kWidth, kHeight, QImage::Format_RGB32);
    white.fill(kWhite);
    LoadedBitmap bitmap(SaveBitmap(white, dir.filePath("white.bmp").toStdString()));
    Canvas paint(kWidth, kHeight, 0xFF0F0F0Fu);
    // Drawing into the bitmap must come after loading and before its use as a source, or nothing
    // would be stale.
    BitBlt(bitmap.dc(), 0, 0, kWidth, kHeight, paint.dc(), 0, 0, SRCCOPY);

    Surface dest(kWidth, kHeight, true);
    const std::vector<uint32_t> before = dest.pixels;
    // A pixel 0xFFABCDEF must become 0xFF0B0D0F; if the source were still taken for white it would
    // stay as it was.
    BitBlt(dest.dc, 0, 0, kWidth, kHeight, bitmap.dc(), 0, 0, SRCAND);
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(dest.pixels[i], before[i] & 0xFF0F0F0Fu) << i;
}

TEST_F(RunCopies, BlackStillSetsTheTopByteOnceADestinationLostIt)
{
    // A surface that starts opaque stops being so when a copy brings other top bytes in.
    QImage black(kWidth, 1, QImage::Format_RGB32);
    black.fill(kBlack);
    LoadedBitmap bitmap(SaveBitmap(black, dir.filePath("black.bmp").toStdString()));
    Canvas clear(kWidth, 1, 0x00123456u);
    for (const uint32_t rop : {SRCPAINT, SRCAND}) {
        Surface dest(kWidth, 1, true);
        // The surface is declared opaque, yet this copy leaves 0x00123456 in every pixel.
        BitBlt(dest.dc, 0, 0, kWidth, 1, clear.dc(), 0, 0, SRCCOPY);
        // OR must now give 0xFF123456, so black can't be skipped as a no-op; AND must give 0.
        BitBlt(dest.dc, 0, 0, kWidth, 1, bitmap.dc(), 0, 0, rop);
        for (uint32_t p : dest.pixels)
            ASSERT_EQ(p, combine(rop, 0x00123456u, kBlack)) << std::hex << rop;
    }
}
