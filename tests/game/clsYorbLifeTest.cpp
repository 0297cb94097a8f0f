// A yorb's life: flapping frames, the hit box, the explosion and its end, freeing, and the launch odds.
#include <gtest/gtest.h>
#include <vector>

#include "Random.h"
#include "TestSupport.h"
#include "YorbTestSupport.h"

namespace {
// Steps one yorb through its states, 0 free, 1 flying and 2 exploding, and compares what its
// getters report. Outside the launch odds test the random draws are scripted, so a move or hit has
// one known outcome and the draws it takes can be counted. appear() does nothing unless the yorb
// is free, so a test that launches again must first call Zero() or let an explosion run out. The
// tables are filled with unloaded objects before a yorb is launched.
class YorbLife : public testing::Test {
protected:
    YorbLife() { FillUnloaded(tables); }

    // The launch makes the yorb fly and restarts its frames; the second call then moves it to the
    // wanted place, with 8.4 and 2.4, the same speeds that draws of 0.5 give.
    void launchAt(int16_t x, int16_t y)
    {
        Launch(yorb, script, LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
        yorb.placeForTesting(x, y, 8.4, 2.4);
    }

    void quietMoves(int n)
    {
        for (int i = 0; i < n; ++i) {
            QueueQuietMove(script);
            yorb.move();
        }
    }

    std::vector<int> framesOverMoves(int n)
    {
        std::vector<int> frames;
        for (int i = 0; i < n; ++i) {
            quietMoves(1);
            frames.push_back(yorb.Frame());
        }
        return frames;
    }

    // The centre of the hit box of a yorb at its current place.
    int16_t shoot()
    {
        script.push({0.5f});
        return yorb.hit(static_cast<int16_t>(yorb.PosX() + 70), static_cast<int16_t>(yorb.PosY() + 75));
    }

    modYorbs tables;
    // Members are built in declaration order, so tables must stay above yorb, which is constructed
    // from it.
    clsYorb yorb{tables};
    ScriptedRandom script;
};

struct Members {
    int x, y;
    double speedX, speedY, frameClock;
    int state, frame, facing;
    bool operator==(const Members&) const = default;
};
Members membersOf(const clsYorb& y)
{
    return {y.PosX(), y.PosY(), y.SpeedX(), y.SpeedY(), y.FrameClock(), y.State(), y.Frame(), y.Facing()};
}
} // namespace

TEST_F(YorbLife, FlyingFramesChangeEverySecondMove)
{
    launchAt(100, 100);
    // The launch leaves frame 0 with a clock of 0; the first move keeps that frame and the second
    // goes on to 1. From there each frame lasts two moves and 4 wraps to 0.
    EXPECT_EQ(framesOverMoves(13), (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 0, 0, 1, 1}));
}

TEST_F(YorbLife, ExplosionRunsItsFramesThenFreesTheYorb)
{
    struct Case {
        int movesBeforeHit;
        std::vector<int> frames;
    };
    // hit() sets frame 5 but does not restart the frame clock. After two moves the clock has just
    // turned over, so frame 5 lasts one more move; after three it is halfway, and the next move
    // goes straight to 6.
    const Case cases[] = {
        {2, {5, 6, 6, 7, 7, 8, 8, 9, 9}},
        // With the frame clock at one move, frame 5 is never shown.
        {3, {6, 6, 7, 7, 8, 8, 9, 9}},
    };
    for (const auto& c : cases) {
        yorb.Zero();
        launchAt(100, 100);
        quietMoves(c.movesBeforeHit);
        ASSERT_EQ(shoot(), vbTrue);
        EXPECT_EQ(yorb.Frame(), 5);
        EXPECT_EQ(framesOverMoves(static_cast<int>(c.frames.size())), c.frames) << c.movesBeforeHit;
        EXPECT_EQ(yorb.exist(), vbTrue);
        quietMoves(1);
        EXPECT_EQ(yorb.exist(), vbFalse) << c.movesBeforeHit;
        EXPECT_EQ(yorb.State(), 0);
        // The frame has run past 9 and stays at 10; the state alone marks the yorb as free.
        EXPECT_EQ(yorb.Frame(), 10);
    }
}

TEST_F(YorbLife, ExplosionFallsFiveAMoveAndBouncesOffTheBottom)
{
    // 308 + 5 = 313 lies past the bottom bound of 310, so the first move already reverses the
    // fall.
    launchAt(200, 308);
    ASSERT_EQ(shoot(), vbTrue);
    EXPECT_EQ(yorb.SpeedY(), 5);
    quietMoves(1);
    EXPECT_EQ(yorb.PosY(), 313);
    EXPECT_EQ(yorb.SpeedY(), -5);
    EXPECT_DOUBLE_EQ(yorb.SpeedX(), 8.4);
    quietMoves(1);
    EXPECT_EQ(yorb.PosY(), 308);
}

TEST_F(YorbLife, HitBoxIsInclusiveOnAllFourSides)
{
    struct Case {
        int x, y;
        int16_t answer;
    };
    // With the yorb at 100, 100 the box spans x 145 to 198 and y 150 to 200. The first four points
    // are its corners, the last four lie one pixel outside each side.
    const Case cases[] = {
        {145, 150, vbTrue}, {198, 200, vbTrue}, {198, 150, vbTrue}, {145, 200, vbTrue},
        {144, 150, vbFalse}, {199, 150, vbFalse}, {145, 149, vbFalse}, {145, 201, vbFalse},
    };
    for (const auto& c : cases) {
        // The previous case left the yorb exploding after a hit or flying after a miss, and
        // appear() would ignore both.
        yorb.Zero();
        launchAt(100, 100);
        const int before = script.drawsTaken();
        if (c.answer == vbTrue)
            script.push({0.999f});
        EXPECT_EQ(yorb.hit(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y)), c.answer) << c.x << "," << c.y;
        EXPECT_EQ(yorb.State(), c.answer == vbTrue ? 2 : 1);
        // A hit draws the explosion sound; a miss draws nothing.
        EXPECT_EQ(script.drawsTaken() - before, c.answer == vbTrue ? 1 : 0);
    }
}

TEST_F(YorbLife, SecondShotAtAnExplodingYorbMissesAndDrawsNothing)
{
    launchAt(100, 100);
    ASSERT_EQ(shoot(), vbTrue);
    const Members exploding = membersOf(yorb);
    const int before = script.drawsTaken();
    EXPECT_EQ(yorb.hit(static_cast<int16_t>(170), static_cast<int16_t>(175)), vbFalse);
    EXPECT_EQ(script.drawsTaken(), before);
    EXPECT_EQ(membersOf(yorb), exploding);
}

TEST_F(YorbLife, FreeYorbIgnoresMoveDrawAndHit)
{
    launchAt(100, 100);
    quietMoves(3);
    yorb.Zero();
    const Members freed = membersOf(yorb);
    const int before = script.drawsTaken();
    yorb.move();
    yorb.draw();
    // Three moves of 8 and 2 pixels took the yorb to 124, 106, where its box spans x 169 to 222
    // and y 156 to 206. The shot lies inside, so only the free state makes it miss.
    EXPECT_EQ(yorb.hit(static_cast<int16_t>(170), static_cast<int16_t>(175)), vbFalse);
    EXPECT_EQ(script.drawsTaken(), before);
    EXPECT_EQ(membersOf(yorb), freed);
}

TEST_F(YorbLife, AppearLeavesAFlyingOrExplodingYorbAlone)
{
    launchAt(100, 100);
    for (int exploding = 0; exploding < 2; ++exploding) {
        if (exploding) {
            ASSERT_EQ(shoot(), vbTrue);
        }
        const Members now = membersOf(yorb);
        const int before = script.drawsTaken();
        yorb.appear();
        EXPECT_EQ(script.drawsTaken(), before);
        EXPECT_EQ(membersOf(yorb), now);
    }
}

TEST_F(YorbLife, ZeroFreesAnExplosionAtOnceAndTheNextLaunchStartsAfresh)
{
    launchAt(100, 100);
    quietMoves(1);
    ASSERT_EQ(shoot(), vbTrue);
    quietMoves(2);
    Members expected = membersOf(yorb);
    yorb.Zero();
    // Zero() changes the state alone; place, speeds, frame and clock keep their explosion values
    // until the next launch.
    expected.state = 0;
    EXPECT_EQ(membersOf(yorb), expected);
    EXPECT_EQ(yorb.exist(), vbFalse);

    Launch(yorb, script, LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(yorb.exist(), vbTrue);
    EXPECT_EQ(yorb.Frame(), 0);
    EXPECT_EQ(yorb.FrameClock(), 0);
    EXPECT_DOUBLE_EQ(yorb.SpeedY(), 2.4);
}

TEST_F(YorbLife, NewYorbIsFree)
{
    EXPECT_EQ(membersOf(yorb), (Members{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(yorb.exist(), vbFalse);
}

// A draw of 0.49 or more counts, so 51 launches in 100 enter from the left and 51 fly down.
TEST(YorbLaunchOdds, FiftyOneInAHundredFromTheLeftAndDownwards)
{
    modYorbs tables;
    FillUnloaded(tables);
    clsYorb yorb(tables);
    // No ScriptedRandom exists in this test, so the draws come from the generator seeded here.
    Randomize(1.0f);
    constexpr int launches = 100000;
    int fromLeft = 0;
    int downwards = 0;
    for (int i = 0; i < launches; ++i) {
        yorb.Zero();
        yorb.appear();
        fromLeft += yorb.Facing() == 1 ? 1 : 0;
        downwards += yorb.SpeedY() > 0 ? 1 : 0;
        ASSERT_EQ(yorb.PosX(), yorb.Facing() == 1 ? -150 : 610);
    }
    // Over three standard deviations (158) either side of 51000, and far from an even split.
    EXPECT_GT(fromLeft, 50500);
    EXPECT_LT(fromLeft, 51500);
    EXPECT_GT(downwards, 50500);
    EXPECT_LT(downwards, 51500);
}
