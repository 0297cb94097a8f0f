/*
 * Resolves a shot at a picture position and manages the magazine of ten bullets; a shot counts
 * only while the game is being played.
 */
#include "modGame.h"

#include "modSound.h"

void modGame::Shoot(int16_t x, int16_t y)
{
    if (GameState != 1)
        return;
    if (Bullets < 1) {
        PlayIfOn(*GunEmpty);
        return;
    }
    --Bullets;
    PlayIfOn(*GunFire);
    // The loop does not stop at the first hit, so one shot can strike several yorbs. Two hits from
    // a full magazine give 100 points and take the bullets from 10 to 9, then back to 10, where
    // AddBullet stops.
    for (auto& yorb : Yorbs) {
        if (yorb->hit(x, y) == vbTrue) {
            GameScore += 50;
            --YorbCount;
            AddBullet(vbFalse);
        }
    }
}

void modGame::AddBullet(const int16_t& playIt)
{
    if (Bullets >= 10)
        return;
    ++Bullets;
    if (playIt == vbTrue)
        PlayIfOn(*GunCock);
}
