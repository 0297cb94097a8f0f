// The tick: the title screen, the cadences and their order, launches, and a lost game.
#include <QPushButton>
#include <QTest>
#include <limits>

#include "GameFixture.h"
#include "frmHiScoresWindow.h"

namespace {
// Ignores the alpha byte, which may differ between a screen image and a loaded asset.
bool SameRgb(QRgb a, QRgb b) { return (a & 0xFFFFFFu) == (b & 0xFFFFFFu); }

// Whether the screen shows `picture` over the rectangle at (x, y), where the mask lets it through.
bool ShowsThrough(const QImage& screen, const QImage& picture, const QImage& mask, int x, int y)
{
    // Only pixels with a black mask are compared, so whatever lies behind the picture cannot fail
    // the check. The picture must lie wholly inside the screen.
    for (int row = 0; row < picture.height(); ++row)
        for (int col = 0; col < picture.width(); ++col)
            if (SameRgb(mask.pixel(col, row), 0) && !SameRgb(screen.pixel(x + col, y + row), picture.pixel(col, row)))
                return false;
    return true;
}

bool Equal(const QImage& screen, const QImage& background, const QRect& area)
{
    // bottom() and right() are the last row and column inside the rectangle, hence <= and not <.
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int col = area.left(); col <= area.right(); ++col)
            if (!SameRgb(screen.pixel(col, row), background.pixel(col, row)))
                return false;
    return true;
}
} // namespace

using GameLoop = GameFixture;

TEST_F(GameLoop, FirstTitleTicksResetAndLaunchIntoTheFirstThreeSlots)
{
    // Values that a reset has to change, so the first tick can be seen to do it.
    game().GameScore = 77;
    game().Bullets = 3;
    tick();
    EXPECT_EQ(game().AttractReady, vbTrue);
    EXPECT_EQ(game().GameScore, 0);
    EXPECT_EQ(game().Bullets, 10);
    EXPECT_EQ(form->picScreen->mousePointer(), MousePointerKind::NoDrop);
    // Together with the first tick this makes three, one launch each; the five ticks after that
    // must add none.
    tick(2);
    EXPECT_EQ(game().YorbCount, 3);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(yorb(slot).exist(), slot < 3 ? vbTrue : vbFalse) << "slot " << slot;
    tick(5);
    EXPECT_EQ(game().YorbCount, 3);
    EXPECT_EQ(game().TickCount, 8);
}

TEST_F(GameLoop, TitleIsDrawnOverTheYorbs)
{
    tick(3);
    parkAll(200, -40); // every sprite covers the title's rows
    tick();
    EXPECT_TRUE(ShowsThrough(screen(), asset("title.bmp"), asset("titlemask.bmp"), 76, 13));
    // The area reaches past the title's own pixels, so it would match the background if only the
    // title had been drawn.
    EXPECT_FALSE(Equal(screen(), asset("BackGround.bmp"), {200, 50, 140, 60})) << "the yorbs are drawn too";
}

TEST_F(GameLoop, ShotsInTheTitleStateScoreNothing)
{
    tick(3);
    parkAll(100, 100);
    // With the frame at 100, 100 this is the point 50, 60 inside it, well within the hit box, so
    // in play the shot would score.
    form->picScreen_MouseDown(1, 0, 150, 160);
    EXPECT_EQ(game().GameScore, 0);
    EXPECT_EQ(game().Bullets, 10);
    EXPECT_EQ(yorb(0).State(), 1);
}

TEST_F(GameLoop, StatusRefreshComesBeforeTheFrameAndRefillBeforeThePoint)
{
    startGame();
    // The tick becomes number 30, a multiple of both 5 and 30, so refresh, refill and point all
    // fall into it. The bars still show 100 and 4 while the counters end at 101 and 5.
    game().TickCount = 29;
    game().GameScore = 100;
    game().Bullets = 4;
    tick();
    EXPECT_EQ(form->StatusBar->panelText(2), "100") << "the refresh shows what the last tick left";
    EXPECT_EQ(form->pbBullets->Value(), 4.0f);
    EXPECT_EQ(game().GameScore, 101);
    EXPECT_EQ(game().Bullets, 5);
    // Ticks 31 to 34 meet neither cadence.
    tick(4);
    EXPECT_EQ(game().GameScore, 101) << "no point off the fifth ticks";
    EXPECT_EQ(game().Bullets, 5) << "no refill off the thirtieth ticks";
}

TEST_F(GameLoop, TickCountPastItsRangeKeepsTheCadences)
{
    startGame();
    game().TickCount = std::numeric_limits<int32_t>::max() - 1; // a remainder of 6 by 30
    game().Bullets = 4;
    // The second tick would go beyond the largest 32-bit value. The remainder must run on from 6
    // to 8 there, so that 22 more ticks reach the next multiple of 30.
    tick(2);
    EXPECT_EQ(game().TickCount % 30, 8) << "regression: the count overflowed past its range";
    tick(22);
    EXPECT_EQ(game().TickCount % 30, 0);
    EXPECT_EQ(game().Bullets, 5) << "the refill still comes on the thirtieth tick";
}

TEST_F(GameLoop, RefillStopsAtAFullMagazine)
{
    startGame();
    // The next tick is number 60 and due for a refill, but ten bullets are already there.
    game().TickCount = 59;
    tick();
    EXPECT_EQ(game().Bullets, 10);
}

TEST_F(GameLoop, TimePointCountsInTheLaunchThreshold)
{
    startGame();
    // 97999 points make a threshold of 999.99; the tick's point makes it 1000, above this draw of 999.995.
    game().GameScore = 97999;
    game().TickCount = 4;
    // Draws are scaled by 1000. Were the point added after the launch check, 999.995 would not be
    // below 999.99 and nothing would fly.
    random.push({0.999995f});
    tick();
    EXPECT_EQ(game().YorbCount, 1);
}

TEST_F(GameLoop, LaunchNeedsADrawBelowTheThresholdInSinglePrecision)
{
    // The threshold is 20 plus a hundredth of the score, so 100 points make it 21: a draw of
    // 0.0209 gives 20.9 and launches, while 0.021 gives 21 and does not, since equal is not below.
    struct Case {
        float draw;
        int32_t score;
        int16_t launched;
    } cases[] = {
        {0.0199f, 0, 1},
        {0.02f, 0, 0}, // 19.9999995 in double, but exactly the threshold 20 in single precision
        {0.021f, 0, 0},
        {0.0209f, 100, 1},
        {0.021f, 100, 0},
    };
    startGame();
    for (const Case& c : cases) {
        // Each case starts from an empty sky, so YorbCount afterwards is just this tick's launch.
        game().NewGame();
        game().GameScore = c.score;
        // Tick 2 brings no point, which would shift the threshold under test.
        game().TickCount = 1;
        random.push({c.draw});
        tick();
        EXPECT_EQ(game().YorbCount, c.launched) << "draw " << c.draw << " at " << c.score;
    }
}

TEST_F(GameLoop, NegativeCountersAreZeroBeforeTheRefresh)
{
    startGame();
    // Makes the tick a fifth one, with both a refresh and a point. The score ends at 1 and not at
    // -4 because it is raised to 0 before the point is added.
    game().TickCount = 4;
    game().GameScore = -5;
    game().YorbCount = -3;
    game().Bullets = -2;
    tick();
    EXPECT_EQ(form->StatusBar->panelText(2), "0");
    EXPECT_EQ(form->pbYorbs->Value(), 0.0f);
    EXPECT_EQ(form->pbBullets->Value(), 0.0f);
    EXPECT_EQ(game().GameScore, 1);
}

TEST_F(GameLoop, AFullSkyWithExplodingYorbsLaunchesNothing)
{
    startGame();
    fill(10);
    parkAll(100, 100);
    // The shot sets one yorb exploding. It no longer counts as flying but still holds its slot, so
    // all ten stay taken.
    ASSERT_EQ(game().Yorbs[0]->hit(150, 160), vbTrue);
    game().YorbCount = 9;
    game().TickCount = 1;
    // A draw of 0 is below the launch threshold, so only the lack of a free slot can prevent a
    // launch.
    random.push({0.0f});
    tick();
    EXPECT_EQ(game().YorbCount, 9);
    EXPECT_EQ(game().GameState, 1);
}

TEST_F(GameLoop, PausedTickShowsTheLastFrameAgain)
{
    startGame();
    fill(2);
    tick();
    const QImage before = screen();
    // Moving yorbs take random draws, so an unchanged number of draws shows that none was moved
    // while paused.
    const auto drawn = random.drawsTaken();
    game().PauseGame();
    tick(7);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(random.drawsTaken(), drawn);
    // The count runs on during a pause: one tick in play and seven paused ones.
    EXPECT_EQ(game().TickCount, 8);
}

TEST_F(GameLoop, PausedTickCopiesTheLastFrameOverARepaintedPicture)
{
    // The window has to be really exposed, or repaint would not paint.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    startGame();
    fill(2);
    tick();
    const QImage frame = screen();
    game().PauseGame();
    form->picScreen->repaint();
    // If the repaint changed nothing, the comparison after the tick would prove nothing, so the
    // test stops here.
    ASSERT_NE(screen(), frame) << "a repaint brings the stored picture back";
    tick();
    EXPECT_EQ(screen(), frame);
}

TEST_F(GameLoop, EachYorbIsDrawnWhereItsMoveTookIt)
{
    // Drawn before its move, the picture lagged a step behind the hit box.
    startGame();
    fill(1);
    // A step of 8 to the right takes the yorb from 100 to 108 within the tick, and the picture is
    // looked for at 108.
    yorb(0).placeForTesting(100, 100, 8, 0);
    tick();
    EXPECT_TRUE(ShowsThrough(screen(), asset("YorbR1.bmp"), asset("YorbR1mask.bmp"), 108, 100));
}

TEST_F(GameLoop, LostGameHoldsStillBehindItsWindowAndThenReturnsToTheTitle)
{
    InputRecorder names({"Ann"});
    startGame();
    fill(10);
    parkAll(300, 200);
    game().GameScore = 40;
    // The losing tick is number 5, so it also brings a point: 40 becomes 41.
    game().TickCount = 4;
    const auto drawsBefore = random.drawsTaken();
    bool sawWindow = false;
    // The answer is set up before the tick because the window is modal and the tick does not
    // return until it is closed.
    answerWhenOpen<frmGameOver>([&](frmGameOver& window) {
        sawWindow = true;
        EXPECT_EQ(game().GameState, 2);
        EXPECT_TRUE(Equal(screen(), asset("BackGround.bmp"), QRect(0, 0, 600, 400))) << "the bare background";
        // Stands for the timer firing while the window's event loop runs inside the unfinished
        // tick. It must neither count nor draw.
        form->tmrGame_Timer();
        EXPECT_EQ(game().TickCount, 5) << "a timer event inside the tick is dropped";
        // The high-score table opens after this window closes, still within the same tick, so its
        // answer must be waiting before the click.
        answerWhenOpen<frmHiScoresWindow>([](frmHiScoresWindow& table) { table.cmdClose->click(); });
        window.cmdClose->click();
    });
    tick();
    ASSERT_TRUE(sawWindow);
    // Each yorb's move takes three draws; a launch check would have made it 31.
    EXPECT_EQ(random.drawsTaken() - drawsBefore, 30) << "ten moves and no launch draw";
    EXPECT_EQ(game().GameState, 0);
    EXPECT_EQ(game().GameScore, 41);
    EXPECT_EQ(form->frmHiScores.Scores[0].Score, 41) << "the point of the losing tick counts";
    EXPECT_EQ(form->frmHiScores.Scores[0].Name, "Ann");
    // The yorbs are parked from row 200 down, so the rows above must be bare background.
    EXPECT_TRUE(Equal(screen(), asset("BackGround.bmp"), QRect(0, 0, 600, 200))) << "no title over the yorbs";
    EXPECT_FALSE(Equal(screen(), asset("BackGround.bmp"), QRect(300, 200, 140, 148))) << "the yorbs are drawn";
    EXPECT_EQ(game().YorbCount, 10);

    // The first tick back in the title state resets the game and launches again from the first
    // slot, which takes the count from 10 to 1.
    tick();
    EXPECT_EQ(game().GameScore, 0);
    EXPECT_EQ(game().Bullets, 10);
    EXPECT_EQ(game().YorbCount, 1);
    EXPECT_EQ(yorb(1).exist(), vbFalse);
}
