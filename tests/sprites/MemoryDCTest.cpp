// A memory bitmap: its 101 attempts and one message, its answered sizes, and what it releases.
#include <QFile>
#include <gtest/gtest.h>

#include "Gdi.h"
#include "MemoryDC.h"
#include "ProgramInfo.h"
#include "SpriteFiles.h"
#include "TestSupport.h"

namespace {
class MemoryDCs : public testing::Test {
protected:
    // Writes the file again at each call and returns its path.
    std::string picture() { return SaveBmp(PatternPicture(20, 10), folder.file("Graphics/picture.bmp")); }

    TempProgramFolder folder;
    MessageRecorder messages;
};
} // namespace

TEST_F(MemoryDCs, MissingFileCostsOneHundredAndOneContextsAndOneMessage)
{
    // Counts are compared with a snapshot, so what other objects have already made does not
    // matter.
    const GdiCounts before = GetGdiCounts();
    {
        // The inner scope destroys the object before the last check, which then shows that the
        // release count has not moved from 101.
        MemoryDC dc;
        dc.load(folder.path() + "\\Graphics\\missing.bmp", 140, 148);
        const GdiCounts d = CountsSince(before);
        EXPECT_EQ(d.contextsMade, 101);
        EXPECT_EQ(d.contextsReleased, 101);
        EXPECT_EQ(d.bitmapsMade, 0);
        ASSERT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(messages.calls()[0].text, "Failure in creating dc");
        EXPECT_EQ(messages.calls()[0].icon, MsgBoxIcon::None);
        EXPECT_EQ(messages.calls()[0].caption, AppTitle);
        EXPECT_EQ(dc.HDC(), 0u);
        // The sizes asked for are kept even though the load failed.
        EXPECT_EQ(dc.Xsize(), 140);
        EXPECT_EQ(dc.Ysize(), 148);
    }
    EXPECT_EQ(CountsSince(before).contextsReleased, 101) << "an object without a context releases nothing";
}

TEST_F(MemoryDCs, AnAttemptThatSucceedsAfterFailedOnesIsTheLast)
{
    // 100 failures leave the 101st attempt to succeed; 101 failures use up every attempt and bring
    // the message.
    const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {100, true}, {101, false}};
    const std::string file = picture();
    for (const auto& [failures, loads] : cases) {
        const size_t messagesBefore = messages.calls().size();
        const GdiCounts before = GetGdiCounts();
        FailNextContextCreations(failures);
        MemoryDC dc;
        dc.load(file, 20, 10);
        EXPECT_EQ(dc.HDC() != 0, loads) << failures;
        EXPECT_EQ(messages.calls().size() - messagesBefore, loads ? 0u : 1u) << failures;
        // A creation made to fail is not counted as made, unlike the attempts on a missing file,
        // which each make a context and release it.
        EXPECT_EQ(CountsSince(before).contextsMade, loads ? 1 : 0) << failures;
        EXPECT_EQ(CountsSince(before).bitmapsMade, loads ? 1 : 0) << failures;
        // Drops any failures not used up, so they cannot reach the next case.
        FailNextContextCreations(0);
    }
}

TEST_F(MemoryDCs, LoadingALoadedObjectChangesOnlyItsSizes)
{
    MemoryDC dc;
    dc.load(picture(), 20, 10);
    const uint32_t context = dc.HDC();
    ASSERT_NE(context, 0u);
    // With the file gone, a second attempt to read it would show up as new contexts and a message.
    QFile::remove(QString::fromStdString(folder.file("Graphics/picture.bmp")));
    const GdiCounts before = GetGdiCounts();
    dc.load(folder.file("Graphics/picture.bmp"), -5, 300);
    EXPECT_EQ(dc.HDC(), context);
    EXPECT_EQ(dc.Xsize(), -5) << "answered with its sign";
    EXPECT_EQ(dc.Ysize(), 300);
    EXPECT_EQ(CountsSince(before).contextsMade, 0);
    EXPECT_TRUE(messages.calls().empty());
}

TEST_F(MemoryDCs, DestructionReleasesTheContextThenItsBitmap)
{
    const GdiCounts before = GetGdiCounts();
    {
        MemoryDC dc;
        dc.load(picture(), 20, 10);
        EXPECT_EQ(CountsSince(before).contextsAlive, 1);
        EXPECT_EQ(CountsSince(before).bitmapsAlive, 1);
    }
    const GdiCounts d = CountsSince(before);
    EXPECT_EQ(d.contextsReleased, 1);
    // GDI refuses to delete a bitmap that is selected into a context, so this count proves the
    // order of release.
    EXPECT_EQ(d.bitmapsReleased, 1) << "a bitmap still selected could not have been released";
    EXPECT_EQ(d.contextsAlive, 0);
    EXPECT_EQ(d.bitmapsAlive, 0);
}

TEST_F(MemoryDCs, AContextMadeForSomeoneElseBelongsToThem)
{
    const GdiCounts before = GetGdiCounts();
    uint32_t theirs = 0;
    {
        MemoryDC dc;
        dc.load(picture(), 20, 10);
        const uint32_t own = dc.HDC();
        // The new context is only returned, not stored: the object keeps its own handle and sizes,
        // and the caller must release the new pair.
        theirs = dc.GenerateDC(folder.file("Graphics/picture.bmp"));
        ASSERT_NE(theirs, 0u);
        EXPECT_NE(theirs, own);
        EXPECT_EQ(dc.HDC(), own);
        EXPECT_EQ(dc.Xsize(), 20);
    }
    // The object released its own pair and left the other alone.
    EXPECT_EQ(CountsSince(before).contextsAlive, 1);
    EXPECT_EQ(CountsSince(before).bitmapsAlive, 1);
    // Fetched before DeleteDC, since the context is the only way to reach its bitmap.
    const HGDIOBJ bitmap = GetCurrentObject(theirs, OBJ_BITMAP);
    DeleteDC(theirs);
    DeleteObject(bitmap);
    EXPECT_EQ(CountsSince(before).bitmapsAlive, 0);
}
