// The shot: bullets spent and given back, hits scored and counted, for each yorb under the pointer.
#include "GameFixture.h"
#include "WinMM.h"

using Shot = GameFixture;

TEST_F(Shot, SpendsRefundsAndScoresPerYorbHit)
{
    struct Case {
        const char* name;
        int16_t bullets;
        int flying;    // yorbs parked under the shot
        int exploding; // of those, already hit before the shot
        int16_t bulletsAfter;
        int32_t points;
        int16_t yorbsAfter;
        int64_t clips; // the empty gun or the shot, then an explosion per hit; a refund is silent
    } cases[] = {
        {"empty magazine", 0, 1, 0, 0, 0, 1, 1},
        {"last bullet, a miss", 1, 0, 0, 0, 0, 0, 1},
        {"one hit, full magazine", 10, 1, 0, 10, 50, 0, 2},
        {"two overlapping, five bullets", 5, 2, 0, 6, 100, 0, 3},
        {"two overlapping, full magazine", 10, 2, 0, 10, 100, 0, 3},
        {"only an exploding yorb", 4, 1, 1, 3, 0, 1, 1},
    };
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().NewGame();
        fill(c.flying);
        parkAll(100, 100);
        for (int slot = 0; slot < c.exploding; ++slot)
            ASSERT_EQ(yorb(slot).hit(150, 160), vbTrue);
        game().Bullets = c.bullets;
        const int64_t clipsBefore = ClipsStarted();
        form->picScreen_MouseDown(1, 0, 150, 160);
        EXPECT_EQ(ClipsStarted() - clipsBefore, c.clips);
        EXPECT_EQ(game().Bullets, c.bulletsAfter);
        EXPECT_EQ(game().GameScore, c.points);
        EXPECT_EQ(game().YorbCount, c.yorbsAfter);
        for (int slot = c.exploding; slot < c.flying; ++slot)
            EXPECT_EQ(yorb(slot).State(), c.bullets > 0 ? 2 : 1) << "slot " << slot;
    }
}

TEST_F(Shot, PressWhilePausedChangesNothing)
{
    startGame();
    fill(1);
    parkAll(100, 100);
    game().Bullets = 6;
    game().PauseGame();
    const int64_t clipsBefore = ClipsStarted();
    form->picScreen_MouseDown(2, 1, 150, 160);
    EXPECT_EQ(ClipsStarted(), clipsBefore) << "not even a sound";
    EXPECT_EQ(game().Bullets, 6);
    EXPECT_EQ(game().GameScore, 0);
    EXPECT_EQ(yorb(0).State(), 1);
}
