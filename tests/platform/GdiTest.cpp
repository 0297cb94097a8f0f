// Contexts and bitmaps as handles: their lifetimes, the counts a test reads, and copies that must fail.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Gdi.h"
#include "GraphicsFixtures.h"

namespace {
// Gives each test its own temporary folder, removed with the fixture.
class GdiHandles : public testing::Test {
protected:
    std::string bitmapFile()
    {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        return SaveBitmap(image, dir.path().toStdString() + "/small.bmp");
    }
    // Writes the file afresh and loads it at its own size. The caller owns the handle and has to
    // delete it.
    HBITMAP loadBitmap() { return LoadImageA(0, bitmapFile(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE); }

    QTemporaryDir dir;
};

// The counters keep running from test to test, so tests compare differences between two readings.
// The values are positional and must stay in the order of GdiCounts' fields.
GdiCounts operator-(const GdiCounts& a, const GdiCounts& b)
{
    return {a.contextsMade - b.contextsMade,       a.contextsReleased - b.contextsReleased,
            a.contextsAlive - b.contextsAlive,     a.bitmapsMade - b.bitmapsMade,
            a.bitmapsReleased - b.bitmapsReleased, a.bitmapsAlive - b.bitmapsAlive};
}
} // namespace

TEST_F(GdiHandles, DeletingTheContextLeavesItsBitmapAliveUntilDeletedItself)
{
    const GdiCounts before = GetGdiCounts();
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP bitmap = loadBitmap();
    ASSERT_NE(dc, 0u);
    ASSERT_NE(bitmap, 0u);
    // Both handle types are accepted in each other's place by the compiler, so only distinct
    // values can tell a context from a bitmap.
    EXPECT_NE(dc, bitmap);
    // SelectObject answers the bitmap that was selected before, here none.
    EXPECT_EQ(SelectObject(dc, bitmap), 0u) << "a new context held no bitmap";
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);

    // The refusal must also leave the bitmap intact, as it is still counted as alive below and
    // deleted successfully later.
    EXPECT_EQ(DeleteObject(bitmap), 0) << "a selected bitmap must not be released";
    EXPECT_NE(DeleteDC(dc), 0);
    GdiCounts d = GetGdiCounts() - before;
    EXPECT_EQ(d.contextsMade, 1);
    EXPECT_EQ(d.contextsReleased, 1);
    EXPECT_EQ(d.contextsAlive, 0);
    EXPECT_EQ(d.bitmapsAlive, 1);

    // With its context gone the bitmap is no longer selected, so the same call now succeeds.
    EXPECT_NE(DeleteObject(bitmap), 0);
    d = GetGdiCounts() - before;
    EXPECT_EQ(d.bitmapsMade, 1);
    EXPECT_EQ(d.bitmapsReleased, 1);
    EXPECT_EQ(d.bitmapsAlive, 0);
}

TEST_F(GdiHandles, StaleAndWrongHandlesAreRefused)
{
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP bitmap = loadBitmap();
    EXPECT_EQ(DeleteDC(0), 0);
    EXPECT_EQ(DeleteObject(0), 0);
    // These calls compile, so the mix-up has to be caught at run time, by a 0 result.
    EXPECT_EQ(DeleteDC(bitmap), 0) << "a bitmap is no context";
    EXPECT_EQ(DeleteObject(dc), 0) << "a context is no bitmap";
    EXPECT_EQ(SelectObject(bitmap, dc), 0u);
    EXPECT_EQ(SelectObject(0, bitmap), 0u);

    const HDC other = CreateCompatibleDC(0);
    SelectObject(dc, bitmap);
    EXPECT_EQ(SelectObject(other, bitmap), 0u) << "a bitmap lives in one context at a time";
    EXPECT_EQ(GetCurrentObject(other, OBJ_BITMAP), 0u);

    // Read after everything was created, so the differences count releases alone. The repeated
    // deletions below must not raise them above 1.
    const GdiCounts before = GetGdiCounts();
    EXPECT_NE(DeleteDC(dc), 0);
    EXPECT_EQ(DeleteDC(dc), 0) << "a released context is gone";
    EXPECT_NE(DeleteObject(bitmap), 0);
    EXPECT_EQ(DeleteObject(bitmap), 0);
    const GdiCounts d = GetGdiCounts() - before;
    EXPECT_EQ(d.contextsReleased, 1);
    EXPECT_EQ(d.bitmapsReleased, 1);
    DeleteDC(other);
}

TEST_F(GdiHandles, InjectedFailuresCostExactlyTheNextCreations)
{
    const GdiCounts before = GetGdiCounts();
    // Arms two failures: the first two creations answer 0 and the third works. All are used up
    // here, so none is left over for a later test.
    FailNextContextCreations(2);
    EXPECT_EQ(CreateCompatibleDC(0), 0u);
    EXPECT_EQ(CreateCompatibleDC(0), 0u);
    const HDC dc = CreateCompatibleDC(0);
    EXPECT_NE(dc, 0u);
    // Failed creations are not counted as made.
    EXPECT_EQ((GetGdiCounts() - before).contextsMade, 1);
    DeleteDC(dc);
}

TEST_F(GdiHandles, CopiesThroughMissingContextsOrBitmapsFailAndChangeNothing)
{
    LoadedBitmap source(bitmapFile());
    ASSERT_TRUE(source.loaded());
    const HDC empty = CreateCompatibleDC(0);
    // Deleted at once, but the variable keeps the old value and serves as a stale handle in the
    // table.
    const HDC released = CreateCompatibleDC(0);
    DeleteDC(released);
    // The fill differs from the source's colour (10, 20, 30), so even one copied pixel would be
    // noticed.
    Canvas canvas(8, 8, Opaque(0x123456));

    struct Case {
        const char* what;
        HDC dest, source;
        uint32_t rop;
    };
    const Case cases[] = {
        {"source context 0", canvas.dc(), 0, SRCCOPY},
        {"destination context 0", 0, source.dc(), SRCCOPY},
        {"source without a bitmap", canvas.dc(), empty, SRCPAINT},
        {"released source", canvas.dc(), released, SRCAND},
        {"unknown operation", canvas.dc(), source.dc(), 0x00550009},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitBlt(c.dest, 0, 0, 4, 3, c.source, 0, 0, c.rop), 0) << c.what;
        // The canvas is shared by all the cases and checked after each, so a change is reported
        // under the case that caused it.
        for (uint32_t p : canvas.pixels())
            ASSERT_EQ(p, Opaque(0x123456)) << c.what;
    }

    // A memory context without a bitmap is no destination either.
    EXPECT_EQ(BitBlt(empty, 0, 0, 4, 3, source.dc(), 0, 0, SRCCOPY), 0);
    DeleteDC(empty);
}
