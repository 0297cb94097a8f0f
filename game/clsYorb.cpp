/*
 * Runs one yorb through three states: appear() launches a free one, hit() turns a flying one into
 * an explosion, and move() frees it once the explosion's frames run out. Each call checks the
 * state first, so the owner may call them on a yorb in any state. Frames 0 to 4 are flight and 5
 * to 9 the explosion, and draw() uses the same number to index the picture tables. The tables and
 * the screen are only referred to, so both must outlive the yorb.
 */
#include "clsYorb.h"

#include <cmath>

#include "Constants.h"
#include "GameScreen.h"
#include "Random.h"
#include "Rounding.h"
#include "modSound.h"
#include "modYorbs.h"

namespace {
constexpr int32_t stateFree = 0;
constexpr int32_t stateFlying = 1;
constexpr int32_t stateExploding = 2;

// The chance tests narrow the scaled draw to single precision before comparing.
bool drawBelow(float perThousand)
{
    return ToSingle(static_cast<double>(Rnd()) * 1000) < perThousand;
}
} // namespace

clsYorb::clsYorb(const modYorbs& yorbTables) : tables(yorbTables) {}

void clsYorb::init(GameScreen& Gscreen) { screen = &Gscreen; }

void clsYorb::appear()
{
    if (state != stateFree)
        return;
    frameClock = 0;
    state = stateFlying;
    frame = 0;
    facing = Constants::RandomPercent() >= 50 ? 1 : -1;
    posY = RoundToInt16(static_cast<double>(Rnd()) * 320);
    posX = facing == -1 ? 610 : -150;
    // Positive on both sides: the first move's bounce turns back a yorb that starts on the right.
    speedX = static_cast<double>(Rnd()) * 40 / 100 * 7 + 7;
    speedY = static_cast<double>(Rnd()) * 40 / 100 * 2 + 2;
    if (Constants::RandomPercent() < 50)
        speedY = -speedY;
}

void clsYorb::draw()
{
    // A yorb not yet bound to a screen has nowhere to draw.
    if (state == stateFree || screen == nullptr)
        return;
    if (facing == -1)
        screen->draw(*tables.YorbL[frame], *tables.YorbLMask[frame], posX, posY);
    else
        screen->draw(*tables.YorbR[frame], *tables.YorbRMask[frame], posX, posY);
}

void clsYorb::move()
{
    if (state == stateFree)
        return;

    // A limit of 5 in a thousand means a call about once in 200 moves.
    if (drawBelow(5)) {
        const int16_t call = RoundToInt16(static_cast<double>(Rnd()) * 6);
        PlayIfOn(*tables.YorbSounds[call]);
    }
    // A random turn made outside the bounds is undone below, so it cannot drive the yorb further
    // away.
    if (drawBelow(20))
        speedX = -speedX;
    if (drawBelow(20))
        speedY = -speedY;

    posX = RoundToInt16(posX + speedX);
    posY = RoundToInt16(posY + speedY);

    // The bounds turn the yorb back but never pull it in.
    if (posX < -50)
        speedX = std::fabs(speedX);
    if (posX > 510)
        speedX = -std::fabs(speedX);
    if (posY < -10)
        speedY = std::fabs(speedY);
    if (posY > 310)
        speedY = -std::fabs(speedY);

    facing = speedX > 0 ? 1 : -1;

    frameClock = frameClock + 1;
    // The clock reaches 1, then 2, so the frame changes on every second move.
    if (frameClock >= 1.5) {
        frameClock = 0;
        frame = static_cast<int16_t>(frame + 1);
        if (state == stateFlying) {
            if (frame >= 5)
                frame = 0;
        } else if (frame >= 10) {
            // frame stays at 10 here; draw() skips a free yorb and appear() resets it, so 10 never
            // indexes a picture.
            state = stateFree;
        }
    }
}

int16_t clsYorb::hit(const int16_t& x, const int16_t& y)
{
    if (state != stateFlying)
        return vbFalse;
    // The edges count as hits: a yorb at (100, 200) is hit for x from 145 to 198 and y from 250 to
    // 300.
    if (x < posX + 45 || x > posX + 98 || y < posY + 50 || y > posY + 100)
        return vbFalse;
    state = stateExploding;
    frame = 5;
    const int16_t blast = RoundToInt16(static_cast<double>(Rnd()) * 3);
    PlayIfOn(*tables.ExplosionSounds[blast]);
    // The wreck sinks 5 a move but keeps its sideways speed.
    speedY = 5;
    return vbTrue;
}

void clsYorb::Zero() { state = stateFree; }

int16_t clsYorb::exist() const { return state != stateFree ? vbTrue : vbFalse; }

void clsYorb::placeForTesting(int16_t x, int16_t y, double velocityX, double velocityY)
{
    posX = x;
    posY = y;
    speedX = velocityX;
    speedY = velocityY;
}
