// The shot: bullets spent and given back, hits scored and counted, for each yorb under the pointer; and which
// clip each shot, refill, call and explosion starts.
#include "GameFixture.h"
#include "WinMM.h"
#include "modSound.h"

using Shot = GameFixture;

TEST_F(Shot, SpendsRefundsAndScoresPerYorbHit)
{
    // A shot costs one bullet, and each hit gives one back and scores 50, up to 10 bullets. Five
    // bullets with two hits leave 5 - 1 + 2 = 6, while ten would come to 11 and stay at 10.
    // Without a bullet nothing is hit, even with a yorb under the pointer.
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
        // Calling hit() on the yorb itself starts its explosion but leaves YorbCount alone. That
        // is why the last case still expects a count of 1.
        for (int slot = 0; slot < c.exploding; ++slot)
            ASSERT_EQ(yorb(slot).hit(150, 160), vbTrue);
        // Set after NewGame, which fills the magazine.
        game().Bullets = c.bullets;
        // Read only now, because the hits made during set-up start explosion clips of their own.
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
    // Six is neither empty nor full, so a bullet spent or added would show.
    game().Bullets = 6;
    game().PauseGame();
    const int64_t clipsBefore = ClipsStarted();
    form->picScreen_MouseDown(2, 1, 150, 160);
    EXPECT_EQ(ClipsStarted(), clipsBefore) << "not even a sound";
    EXPECT_EQ(game().Bullets, 6);
    EXPECT_EQ(game().GameScore, 0);
    EXPECT_EQ(yorb(0).State(), 1);
}

namespace {
// A clip is identified by the address of its bytes, so another clip with the same content does not
// pass for it.
const void* Clip(const std::unique_ptr<sound>& clip) { return clip->data().data(); }
} // namespace

TEST_F(Shot, ShotAndRefillStartTheirOwnClips)
{
    const std::function<void()> shoot = [this] { form->picScreen_MouseDown(1, 0, 10, 10); };
    // From 29 the next tick is the thirtieth, on which a bullet is added. The cases start with 9
    // so that there is room for it.
    const std::function<void()> refill = [this] {
        game().TickCount = 29;
        tick();
    };
    struct Case {
        const char* name;
        int32_t state;
        int16_t soundOn;
        int16_t bullets;
        std::function<void()> act;
        std::unique_ptr<sound> modGame::*clip; // none: nothing starts
    } cases[] = {
        {"a shot", 1, vbTrue, 5, shoot, &modGame::GunFire},
        {"a shot with no bullet", 1, vbTrue, 0, shoot, &modGame::GunEmpty},
        {"the refill", 1, vbTrue, 9, refill, &modGame::GunCock},
        {"a shot while paused", 2, vbTrue, 5, shoot, nullptr},
        {"a shot with the sound off", 1, vbFalse, 5, shoot, nullptr},
        {"the refill with the sound off", 1, vbFalse, 9, refill, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game().GameState = c.state;
        game().SoundOn = c.soundOn;
        // Clips obey the sound module's switch, which does not follow from assigning SoundOn, so
        // both are set.
        SetSoundSwitch(game().SoundOn);
        game().Bullets = c.bullets;
        const int64_t before = ClipsStarted();
        c.act();
        EXPECT_EQ(ClipsStarted() - before, c.clip ? 1 : 0);
        // A null member pointer must not be applied to the game, so silent cases stop at the
        // count.
        if (c.clip) {
            EXPECT_EQ(LastClipStarted(), Clip(game().*c.clip));
        }
    }
}

TEST_F(Shot, CallAndExplosionClipsFollowTheirDraws)
{
    // Call: the draw times 6, explosion: times 3, each rounded with halves to the even slot.
    const std::pair<float, int> calls[] = {{0.0f, 0}, {0.0625f, 0}, {0.125f, 1}, {0.25f, 2}, {0.5f, 3},
                                           {0.75f, 4}, {0.8125f, 5}, {0.9375f, 6}};
    const std::pair<float, int> blasts[] = {{0.0f, 0}, {0.125f, 0}, {0.25f, 1}, {0.5f, 2}, {0.75f, 2}, {0.875f, 3}};
    startGame();
    fill(1);
    // Only the second of the four draws changes, and it picks the call. 0.75 times 6 is 4.5, which
    // goes to slot 4; rounding halves up would give 5. 0.9375 gives 5.625 and reaches the last
    // slot, 6.
    for (const auto& [draw, slot] : calls) {
        random.push({0.0f, draw, 0.5f, 0.5f});
        yorb(0).move();
        EXPECT_EQ(LastClipStarted(), Clip(game().YorbTables.YorbSounds[size_t(slot)])) << "call draw " << draw;
    }
    for (const auto& [draw, slot] : blasts) {
        // A yorb already exploding cannot be hit again, so every draw needs a new one.
        game().NewGame();
        fill(1);
        parkAll(100, 100);
        // Pushed after the yorb is launched and parked, so that the hit takes this draw and the
        // launch does not.
        random.push({draw});
        ASSERT_EQ(yorb(0).hit(150, 160), vbTrue);
        EXPECT_EQ(LastClipStarted(), Clip(game().YorbTables.ExplosionSounds[size_t(slot)]))
            << "explosion draw " << draw;
    }
}
