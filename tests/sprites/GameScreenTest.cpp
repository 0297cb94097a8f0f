// The game screen: frames composed in the buffer through masks, clipped to it, and shown on the visible box.
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "GameScreen.h"
#include "MemoryDC.h"
#include "PictureBox.h"
#include "SpriteFiles.h"
#include "TestSupport.h"

namespace {
// The picture both boxes hold before the first frame: plain grey, unlike the background.
QImage boxPicture()
{
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    return image;
}

// Keeps the source pictures as images beside the loaded screen and contexts, so that expected can
// work out each pixel without using the drawing code under test.
class GameScreens : public testing::Test {
protected:
    GameScreens()
    {
        // The files must be on disk before the loads below read them.
        SaveBmp(background, folder.file("Graphics/BackGround.bmp"));
        SaveBmp(sprite, folder.file("Graphics/sprite.bmp"));
        SaveBmp(mask, folder.file("Graphics/mask.bmp"));
        screen.load(front, buffer, folder.path() + "\\Graphics\\BackGround.bmp");
        spriteDC.load(folder.path() + "\\Graphics\\sprite.bmp", 140, 148);
        maskDC.load(folder.path() + "\\Graphics\\mask.bmp", 140, 148);
    }

    // The frame a correct screen composes: the background with the sprite through its mask at x, y.
    QRgb expected(int px, int py, int x, int y) const
    {
        const QRgb under = background.pixel(px, py);
        const int sx = px - x, sy = py - y;
        if (sx < 0 || sy < 0 || sx >= 140 || sy >= 148)
            return under;
        // Outside the blob the mask is white and the sprite black, so the background passes
        // unchanged; inside, the black mask clears it and the sprite's colour takes its place.
        return (under & mask.pixel(sx, sy)) | sprite.pixel(sx, sy);
    }

    void expectFrame(const QImage& shown, int x, int y, const char* what) const
    {
        // ASSERT_EQ leaves this helper at the first wrong pixel, which avoids up to 240000
        // reports, but the calling test carries on.
        for (int py = 0; py < 400; ++py)
            for (int px = 0; px < 600; ++px)
                ASSERT_EQ(shown.pixel(px, py), expected(px, py, x, y)) << what << " at " << px << "," << py;
    }

    TempProgramFolder folder;
    MessageRecorder messages;
    QImage background = PatternPicture(600, 400);
    QImage sprite = BlobSprite(140, 148);
    QImage mask = BlobMask(140, 148);
    PictureBox front{nullptr, boxPicture(), false};
    PictureBox buffer{nullptr, boxPicture(), true};
    GameScreen screen;
    MemoryDC spriteDC;
    MemoryDC maskDC;
};
} // namespace

TEST_F(GameScreens, LoadingDrawsNothingAndClearThenShowGivesTheBareBackground)
{
    EXPECT_TRUE(messages.calls().empty());
    EXPECT_EQ(front.contents(), boxPicture().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(buffer.contents(), boxPicture().convertToFormat(QImage::Format_RGB32));
    screen.clearBuffer();
    EXPECT_EQ(front.contents().pixel(5, 5), qRgb(128, 128, 128)) << "the buffer is not shown";
    screen.drawBuffer();
    // At 10000, 10000 the sprite lies wholly off the picture, so expected answers the background
    // everywhere.
    expectFrame(front.contents(), 10000, 10000, "bare background");
}

TEST_F(GameScreens, SpritesInsidePartlyOrWhollyOutsideChangeOnlyWhatLiesInTheBuffer)
{
    // The sprite is 140 by 148. At -150 it ends ten columns left of the picture, at -70 half of it
    // is cut off, at -139, -147 only its last pixel lands, on 0, 0, and at 599, 399 only its
    // first. The last pair takes both coordinates to the limits of int16_t.
    const std::pair<int16_t, int16_t> places[] = {
        {230, 120}, {-150, 100}, {610, 100}, {-70, 100}, {530, 300}, {100, -100}, {100, 330}, {-139, -147},
        {599, 399}, {300, 400}, {-32768, 32767},
    };
    for (const auto& [x, y] : places) {
        // Clearing first removes the sprite drawn at the previous place.
        screen.clearBuffer();
        screen.draw(spriteDC, maskDC, x, y);
        screen.drawBuffer();
        expectFrame(front.contents(), x, y, (std::to_string(x) + "," + std::to_string(y)).c_str());
    }
}

TEST_F(GameScreens, AMissingMaskOrSpriteLeavesTheOtherHalfOfTheDrawing)
{
    // The failed load costs one message, and drawing with this object must then leave out just its
    // own half.
    MemoryDC none;
    none.load(folder.file("Graphics/none.bmp"), 140, 148);
    ASSERT_EQ(messages.calls().size(), 1u);

    screen.clearBuffer();
    screen.draw(none, maskDC, 50, 60); // the mask alone: a black silhouette
    screen.drawBuffer();
    QImage shown = front.contents();
    // 70, 74 is the middle of the blob, where the mask is black; 1, 1 lies outside the ellipse,
    // where it is white.
    EXPECT_EQ(shown.pixel(50 + 70, 60 + 74), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(50 + 1, 60 + 1), background.pixel(51, 61));

    screen.clearBuffer();
    screen.draw(spriteDC, none, 50, 60); // the sprite alone, ORed with what lies beneath
    screen.drawBuffer();
    shown = front.contents();
    // With nothing masked out the colours mix: background 120, 134, 218 ORed with sprite 200, 114,
    // 80 gives 248, 246, 218.
    EXPECT_EQ(shown.pixel(50 + 70, 60 + 74), background.pixel(120, 134) | sprite.pixel(70, 74));
    EXPECT_EQ(shown.pixel(50 + 1, 60 + 1), background.pixel(51, 61));
}

TEST_F(GameScreens, EachCopyCoversItsOwnObjectsAnsweredSize)
{
    MemoryDC smallMask;
    // The same 140 by 148 mask file, loaded with half the width and height, so the mask covers
    // only the sprite's upper left quarter.
    smallMask.load(folder.file("Graphics/mask.bmp"), 70, 74);
    screen.clearBuffer();
    screen.draw(spriteDC, smallMask, 0, 0);
    screen.drawBuffer();
    const QImage shown = front.contents();
    EXPECT_EQ(shown.pixel(69, 73), sprite.pixel(69, 73)) << "masked and painted";
    // Column 100 is past the mask's 70 columns but within the sprite's 140, so the background is
    // not cleared there before the OR.
    EXPECT_EQ(shown.pixel(100, 74), background.pixel(100, 74) | sprite.pixel(100, 74)) << "painted only";
    EXPECT_EQ(shown.pixel(140, 74), background.pixel(140, 74)) << "beyond both";
}

TEST_F(GameScreens, ABitmapSmallerThanItsAnsweredSizeCopiesOnlyWhatItHolds)
{
    // Mirrored both ways, the picture's last pixel is the pattern's first, which is black and so
    // stands out from the grey beside it.
    SaveBmp(PatternPicture(300, 200).mirrored(true, true), folder.file("Graphics/small.bmp"));
    GameScreen small;
    small.load(front, buffer, folder.file("Graphics/small.bmp"));
    small.clearBuffer();
    small.drawBuffer();
    const QImage shown = front.contents();
    EXPECT_EQ(shown.pixel(299, 199), PatternPicture(300, 200).mirrored(true, true).pixel(299, 199));
    EXPECT_EQ(shown.pixel(300, 199), qRgb(128, 128, 128));
    EXPECT_EQ(shown.pixel(599, 399), qRgb(128, 128, 128));
}

TEST_F(GameScreens, WithoutItsBackgroundTheBufferKeepsEarlierFrames)
{
    GameScreen bare;
    bare.load(front, buffer, folder.file("Graphics/missing.bmp"));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Failure in creating dc"});
    // Without a background this restores nothing, so both sprites end up in the buffer over the
    // grey picture.
    bare.clearBuffer();
    bare.draw(spriteDC, maskDC, 10, 10);
    bare.clearBuffer();
    bare.draw(spriteDC, maskDC, 300, 200);
    bare.drawBuffer();
    const QImage shown = front.contents();
    // The middle of the sprite drawn at 10, 10: 10 + 70 and 10 + 74.
    EXPECT_EQ(shown.pixel(80, 84), sprite.pixel(70, 74)) << "the first frame's sprite stays";
    EXPECT_EQ(shown.pixel(370, 274), sprite.pixel(70, 74));
    EXPECT_EQ(shown.pixel(5, 5), qRgb(128, 128, 128));
}

TEST_F(GameScreens, TheVisibleBoxUncoveredShowsItsPictureUntilTheBufferIsShownAgain)
{
    front.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&front));
    screen.clearBuffer();
    screen.draw(spriteDC, maskDC, 200, 100);
    screen.drawBuffer();
    // The repaint brings back the box's own picture, so a frame lasts on the visible box only
    // until then; the buffer still holds it for the next drawBuffer.
    front.repaint(); // uncovered by another window
    EXPECT_EQ(front.contents(), boxPicture().convertToFormat(QImage::Format_RGB32));
    screen.drawBuffer(); // a paused tick: the same frame again
    expectFrame(front.contents(), 200, 100, "second showing");
    // The grab starts 2 pixels in from the window's corner, so its pixel 270, 174 is compared with
    // the same pixel of the frame, the middle of the sprite. The alpha byte is masked off, as only
    // the colours matter.
    const QImage onScreen = front.screen()->grabWindow(front.winId(), 2, 2, 600, 400).toImage();
    EXPECT_EQ(onScreen.pixel(270, 174) & 0xFFFFFFu, expected(270, 174, 200, 100) & 0xFFFFFFu);
}
