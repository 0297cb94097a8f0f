// A yorb drawn through the real game screen with the generated sprites shows over the background with no fringe.
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "GameScreen.h"
#include "PictureBox.h"
#include "ProgramInfo.h"
#include "TestSupport.h"
#include "YorbTestSupport.h"

namespace {
// Reads the picture from the build folder by a path of its own, apart from the game's loader.
// RGB32 gives all pictures one pixel layout to compare.
QImage generated(const std::string& name)
{
    return QImage(QString::fromStdString(BuildFolder() + "/Graphics/" + name)).convertToFormat(QImage::Format_RGB32);
}

// Holds a yorb with its tables and a screen of two picture boxes, without a main window. The yorb
// refers to the tables, so they are declared before it and outlive it.
class YorbDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        // One sprite stands for the whole generated set. A failed ASSERT in SetUp keeps the test
        // body from running.
        ASSERT_TRUE(QFile::exists(QString::fromStdString(BuildFolder() + "/Graphics/YorbR1.bmp")))
            << "the generated pictures are not built";
        // The files must be in the program folder before the tables and the screen load them.
        folder.copyAssets();
        tables.LoadYorbs();
        ASSERT_TRUE(messages.calls().empty());
        screen.load(front, buffer, AppPath() + "\\Graphics\\BackGround.bmp");
        yorb.init(screen);
        background = generated("BackGround.bmp");
    }

    // Every pixel is the background's or, where the mask is black, the sprite's; answers how many are the sprite's.
    int checkComposed(const std::string& spriteName, const std::string& maskName, int x, int y)
    {
        const QImage sprite = generated(spriteName);
        const QImage mask = generated(maskName);
        const QImage out = buffer.contents().convertToFormat(QImage::Format_RGB32);
        int spritePixels = 0;
        int faults = 0;
        for (int py = 0; py < 400; ++py) {
            for (int px = 0; px < 600; ++px) {
                // The top byte is cut off on both sides, so only the colour counts.
                const QRgb got = out.pixel(px, py) & 0xFFFFFF;
                const QRgb under = background.pixel(px, py) & 0xFFFFFF;
                const int sx = px - x;
                const int sy = py - y;
                // A sprite is 140 by 148. This test also guards the lookups below, which may not
                // go outside the picture. At x -70, screen column 0 reads sprite column 70.
                const bool inside = sx >= 0 && sy >= 0 && sx < 140 && sy < 148;
                const bool shows = inside && (mask.pixel(sx, sy) & 0xFFFFFF) == 0;
                const QRgb expected = shows ? sprite.pixel(sx, sy) & 0xFFFFFF : under;
                // The counter moves only on a mismatch, and output stops after five, since a
                // misplaced sprite can differ in thousands of pixels.
                if (got != expected && faults++ < 5)
                    ADD_FAILURE() << spriteName << " at " << px << "," << py << ": " << std::hex << got << " not "
                                  << expected;
                // A sprite pixel of the same colour as the background is not counted, so the
                // result measures what can be seen.
                spritePixels += shows && got != under ? 1 : 0;
            }
        }
        return spritePixels;
    }

    TempProgramFolder folder;
    MessageRecorder messages;
    modYorbs tables;
    clsYorb yorb{tables};
    ScriptedRandom script;
    QImage landscape{600, 400, QImage::Format_RGB32};
    PictureBox front{nullptr, landscape, false};
    PictureBox buffer{nullptr, landscape, true};
    GameScreen screen;
    QImage background;
};
} // namespace

TEST_F(YorbDrawing, FrameShowsOverTheBackgroundWithNoFringe)
{
    struct Case {
        float side;
        int x, y;
        const char* sprite;
        const char* mask;
    };
    // The first draw picks the direction: 0.5 gives the R sprite, 0.3 the L sprite. The last two
    // cases hang over an edge: at -70, -60 a part of 70 by 88 remains, at 520, 300 one of 80 by
    // 100.
    const Case cases[] = {
        {0.5f, 230, 120, "YorbR1.bmp", "YorbR1mask.bmp"},
        {0.3f, 230, 120, "YorbL1.bmp", "YorbL1mask.bmp"},
        {0.5f, -70, -60, "YorbR1.bmp", "YorbR1mask.bmp"},
        {0.3f, 520, 300, "YorbL1.bmp", "YorbL1mask.bmp"},
    };
    for (const auto& c : cases) {
        yorb.Zero();
        Launch(yorb, script, LaunchDraws(c.side, 0.5f, 0.5f, 0.5f, 0.5f));
        // Placed after the launch, which chooses a position of its own.
        yorb.placeForTesting(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), 8, 2);
        screen.clearBuffer();
        yorb.draw();
        // The lower limit rules out a pass with a sprite that is hardly visible.
        EXPECT_GT(checkComposed(c.sprite, c.mask, c.x, c.y), 500) << c.sprite << " at " << c.x << "," << c.y;
    }
}

TEST_F(YorbDrawing, ExplosionFrameShowsAndAFreeYorbDrawsNothing)
{
    Launch(yorb, script, LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
    yorb.placeForTesting(300, 200, 8, 2);
    // The hit takes one draw, for the explosion's clip.
    script.push({0.5f});
    // With the yorb at 300, 200 the hit box spans x 345 to 398 and y 250 to 300, so this point
    // lies inside.
    ASSERT_EQ(yorb.hit(static_cast<int16_t>(370), static_cast<int16_t>(275)), vbTrue);
    screen.clearBuffer();
    yorb.draw();
    EXPECT_GT(checkComposed("explosion1.bmp", "explosion1mask.bmp", 300, 200), 100);

    yorb.Zero();
    screen.clearBuffer();
    yorb.draw();
    // A position beyond the 600 by 400 picture puts no pixel inside the sprite, so every one is
    // expected to be background.
    EXPECT_EQ(checkComposed("explosion1.bmp", "explosion1mask.bmp", 1000, 1000), 0);
}
