// A yorb's flight: launch draws, whole-pixel steps rounded half to even, strict bounces, random turns.
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "YorbTestSupport.h"

namespace {
// Checks where a yorb starts, where its moves take it and when it turns. Launch and move read
// their random numbers from one script, so the order of the pushed draws decides which number is
// used for what. A move first settles the call and the two turns, then steps and rounds the
// position, then checks the bounds and sets the facing from the resulting speed. A yorb must be
// freed with Zero() before it can be launched again.
class YorbMove : public testing::Test {
protected:
    YorbMove() { FillUnloaded(tables); }

    void launch(const std::deque<float>& draws) { Launch(yorb, script, draws); }

    void quietMove()
    {
        QueueQuietMove(script);
        yorb.move();
    }

    modYorbs tables;
    clsYorb yorb{tables};
    ScriptedRandom script;
};

using Position = std::pair<int, int>;
Position at(const clsYorb& y) { return {y.PosX(), y.PosY()}; }
} // namespace

TEST_F(YorbMove, LaunchTakesFiveDrawsInOrder)
{
    launch(LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(script.drawsTaken(), 5);
    EXPECT_EQ(yorb.State(), 1);
    EXPECT_EQ(yorb.Facing(), 1);
    // A left launch starts at -150 and a right one at 610. The other draws scale: y is 320 x 0.5 =
    // 160, speedX is 7 + 2.8 x 0.5 = 8.4 and speedY is 2 + 0.8 x 0.5 = 2.4.
    EXPECT_EQ(at(yorb), Position(-150, 160));
    EXPECT_DOUBLE_EQ(yorb.SpeedX(), 8.4);
    EXPECT_DOUBLE_EQ(yorb.SpeedY(), 2.4);

    yorb.Zero();
    // Each draw lands in its own member: a side below 49, a high y, a slow x, a fast y, upwards.
    launch(LaunchDraws(0.3f, 0.999f, 0.0f, 0.99f, 0.1f));
    EXPECT_EQ(yorb.Facing(), -1);
    EXPECT_EQ(at(yorb), Position(610, 320));
    EXPECT_DOUBLE_EQ(yorb.SpeedX(), 7.0);
    // The float 0.99f is not exactly 0.99, so the expected value is worked out from the widened
    // float; a literal 2.792 would differ by more than the comparison allows.
    EXPECT_DOUBLE_EQ(yorb.SpeedY(), -(static_cast<double>(0.99f) * 40 / 100 * 2 + 2));
}

TEST_F(YorbMove, WorkedTrajectoriesStepInWholePixels)
{
    struct Case {
        const char* name;
        std::deque<float> launch;
        std::vector<Position> path;
    };
    // Each step starts from the rounded position and drops the fraction: -150 + 8.4 gives -142,
    // then -134, then -126, where carried fractions would give -125. In "right at the bottom" the
    // yorb is still past both bounds after its second move, at 610, 320, yet goes on inwards, so a
    // bounce sets the direction and does not just flip it.
    const std::vector<Case> cases = {
        {"left", LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f), {{-142, 162}, {-134, 164}, {-126, 166}}},
        {"right, bounced back by its first move", LaunchDraws(0.3f, 0.5f, 0.5f, 0.5f, 0.3f),
         {{618, 158}, {610, 156}, {602, 154}, {594, 152}}},
        // speedX 9.7 and speedY 2.7 at posY 320: both bounds pass on the first move.
        {"right at the bottom", LaunchDraws(0.3f, 0.999f, 2.7f / 2.8f, 0.875f, 0.5f),
         {{620, 323}, {610, 320}, {600, 317}}},
        // A draw of 0.625 gives speedY 2.5 exactly; halves go to the even pixel.
        {"half down", LaunchDraws(0.5f, 0.3125f, 0.5f, 0.625f, 0.5f), {{-142, 102}, {-134, 104}, {-126, 106}}},
        {"half up", LaunchDraws(0.5f, 0.3125f, 0.5f, 0.625f, 0.3f), {{-142, 98}, {-134, 96}}},
    };
    for (const auto& c : cases) {
        yorb.Zero();
        launch(c.launch);
        for (size_t i = 0; i < c.path.size(); ++i) {
            quietMove();
            EXPECT_EQ(at(yorb), c.path[i]) << c.name << ", move " << i + 1;
        }
    }
}

TEST_F(YorbMove, RightLaunchFacesLeftAfterItsFirstMove)
{
    launch(LaunchDraws(0.3f, 0.5f, 0.5f, 0.5f, 0.3f));
    quietMove();
    EXPECT_EQ(yorb.Facing(), -1);
    // A right launch starts with a positive speedX, so the first move goes out to 618, past 510,
    // and the bounce turns it. Fourteen moves of 8 then lead to 506.
    EXPECT_DOUBLE_EQ(yorb.SpeedX(), -8.4);
    for (int i = 2; i <= 15; ++i)
        quietMove();
    EXPECT_EQ(at(yorb), Position(506, 130));
}

TEST_F(YorbMove, LeftLaunchKeepsFlyingInPastMinusFifty)
{
    launch(LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
    for (int i = 1; i <= 12; ++i)
        quietMove();
    // Still beyond the left bound of -50 after 12 x 8 = 96 pixels; the bounce there only makes
    // speedX positive, which it already is.
    EXPECT_EQ(yorb.PosX(), -54);
    EXPECT_GT(yorb.SpeedX(), 0);
    quietMove();
    EXPECT_EQ(yorb.PosX(), -46);
    EXPECT_EQ(yorb.Facing(), 1);
}

TEST_F(YorbMove, HalfPixelRoundsToEvenFromAnOddStart)
{
    launch(LaunchDraws(0.5f, 0.5f, 0.5f, 0.625f, 0.5f));
    // 103.5 goes up to 104 and 106.5 goes down to 106; rounding halves up would give 107 on the
    // second move.
    yorb.placeForTesting(100, 101, 8, 2.5);
    quietMove();
    EXPECT_EQ(yorb.PosY(), 104);
    quietMove();
    EXPECT_EQ(yorb.PosY(), 106);
}

TEST_F(YorbMove, BoundsAreStrictAndNeverClamp)
{
    struct Case {
        int x, y;
        double speedX, speedY;
        Position after;
        double speedXAfter, speedYAfter;
    };
    // A position equal to a bound (-50 and 510 across, -10 and 310 down) keeps its speed, and one
    // pixel more turns it. The position itself stays outside: 501 + 10 remains 511.
    const Case cases[] = {
        {500, 100, 10, 2, {510, 102}, 10, 2},     {501, 100, 10, 2, {511, 102}, -10, 2},
        {-40, 100, -10, 2, {-50, 102}, -10, 2},   {-41, 100, -10, 2, {-51, 102}, 10, 2},
        {200, 307, 8, 3, {208, 310}, 8, 3},       {200, 308, 8, 3, {208, 311}, 8, -3},
        {200, -7, 8, -3, {208, -10}, 8, -3},      {200, -8, 8, -3, {208, -11}, 8, 3},
        {507, 100, 10, 2, {517, 102}, -10, 2},    {515, 315, 8, 3, {523, 318}, -8, -3},
    };
    for (const auto& c : cases) {
        yorb.Zero();
        launch(LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
        yorb.placeForTesting(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), c.speedX, c.speedY);
        quietMove();
        EXPECT_EQ(at(yorb), c.after) << "from " << c.x << "," << c.y;
        EXPECT_EQ(yorb.SpeedX(), c.speedXAfter) << "from " << c.x << "," << c.y;
        EXPECT_EQ(yorb.SpeedY(), c.speedYAfter) << "from " << c.x << "," << c.y;
        EXPECT_EQ(yorb.Facing(), c.speedXAfter > 0 ? 1 : -1);
    }
}

TEST_F(YorbMove, RandomTurnPastABoundIsTurnedBackByTheBounce)
{
    launch(LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
    yorb.placeForTesting(515, 100, -8, 2);
    // The second draw turns the yorb right before it steps, so it goes to 515 + 8 = 523, and the
    // bound then turns it left again.
    script.push({0.5f, 0.01f, 0.5f});
    yorb.move();
    EXPECT_EQ(yorb.PosX(), 523);
    EXPECT_EQ(yorb.SpeedX(), -8);
}

// The chance tests compare single-precision values: 0.005f x 1000 narrows to 5 exactly and does not pass.
TEST_F(YorbMove, CallAndTurnChancesCompareInSinglePrecision)
{
    struct Case {
        const char* name;
        std::initializer_list<float> draws;
        int drawsTaken;
        double speedX, speedY;
    };
    // The nearest float below the limit must pass while the limit itself must not. In double
    // precision 0.005f x 1000 is slightly under 5 and would pass, so widening the comparison
    // breaks these cases.
    const float belowCall = std::nextafter(0.005f, 0.0f);
    const float belowTurn = std::nextafter(0.02f, 0.0f);
    // The draws are read as call, horizontal turn, vertical turn. A call that passes takes one
    // more draw right after its own, so in "call at 0" the second 0 is used up there and turns
    // nothing.
    const Case cases[] = {
        {"no chance passes", {0.5f, 0.5f, 0.5f}, 3, 8, 2},
        {"call at 0", {0.0f, 0.0f, 0.5f, 0.5f}, 4, 8, 2},
        {"call just below 5 in 1000", {belowCall, 0.99f, 0.5f, 0.5f}, 4, 8, 2},
        {"no call at 5 in 1000", {0.005f, 0.5f, 0.5f}, 3, 8, 2},
        {"horizontal turn", {0.5f, belowTurn, 0.5f}, 3, -8, 2},
        {"no turn at 20 in 1000", {0.5f, 0.02f, 0.02f}, 3, 8, 2},
        {"vertical turn", {0.5f, 0.5f, 0.0f}, 3, 8, -2},
        {"call and both turns", {0.001f, 0.5f, 0.01f, 0.01f}, 4, -8, -2},
    };
    for (const auto& c : cases) {
        yorb.Zero();
        launch(LaunchDraws(0.5f, 0.5f, 0.5f, 0.5f, 0.5f));
        // Far enough from the bounds that one step cannot bounce, so a changed sign can only come
        // from a random turn.
        yorb.placeForTesting(200, 150, 8, 2);
        const int before = script.drawsTaken();
        script.push(c.draws);
        yorb.move();
        EXPECT_EQ(script.drawsTaken() - before, c.drawsTaken) << c.name;
        EXPECT_EQ(script.remaining(), 0u) << c.name;
        EXPECT_EQ(yorb.SpeedX(), c.speedX) << c.name;
        EXPECT_EQ(yorb.SpeedY(), c.speedY) << c.name;
    }
}
