/*
 * Advances the game by one step per timer event. GameTick counts the tick, lifts negative counters
 * to zero, refreshes the status every fifth tick and then draws one frame for the title, play or
 * pause state. Title and play frames clear the buffer, let yorbs appear, move and draw them, and
 * show the buffer last. A lost game waits inside its tick until the game-over window returns.
 */
#include "modGame.h"

#include <limits>

#include "PictureBox.h"
#include "Random.h"
#include "frmYorbs_Main.h"

void modGame::GameTick()
{
    // The cadences read only the count's remainders by 5 and 30; past the end of its range it goes on
    // from the number with the same remainders instead of overflowing.
    constexpr int32_t Last = std::numeric_limits<int32_t>::max();
    // The largest value, 2147483647, leaves 7 when divided by 30, so the count goes on from 8,
    // just as the next number would leave 8.
    TickCount = TickCount == Last ? Last % 30 + 1 : TickCount + 1;
    if (YorbCount < 0)
        YorbCount = 0;
    if (GameScore < 0)
        GameScore = 0;
    if (Bullets < 0)
        Bullets = 0;
    if (TickCount % 5 == 0)
        UpdateStatus();
    if (GameState == 0)
        AttractFrame();
    else if (GameState == 2)
        PausedFrame();
    else
        PlayFrame();
}

void modGame::PausedFrame() { MainScreen->drawBuffer(); }

void modGame::AttractFrame()
{
    if (AttractReady == vbFalse)
        AttractReset();
    MainScreen->clearBuffer();
    // At most one yorb joins per frame, until three are present.
    if (YorbCount < 3)
        SpawnYorb();
    MoveYorbs();
    MainScreen->draw(*TitleDC, *TitleMaskDC, 76, 13);
    MainScreen->drawBuffer();
}

void modGame::PlayFrame()
{
    MainScreen->clearBuffer();
    // At the starting interval of 50 ms, 30 ticks give back a bullet about every 1.5 seconds; a
    // faster game reloads faster too.
    if (TickCount % 30 == 0 && Bullets < 10)
        AddBullet(vbTrue);
    if (TickCount % 5 == 0)
        ++GameScore;
    if (YorbCount >= 10) {
        GameOver();
    } else {
        const float draw = ToSingle(static_cast<double>(Rnd()) * 1000);
        // The chance of a new yorb grows with the score. If Rnd is spread evenly from 0 to 1,
        // score 0 gives 20 in 1000 per tick and score 500 gives 25 in 1000.
        const float threshold = ToSingle(static_cast<double>(GameScore) / 100 + 20);
        if (threshold > draw)
            SpawnYorb();
    }
    MoveYorbs();
    MainScreen->drawBuffer();
}

void modGame::GameOver()
{
    // State 2 holds while the window is open. Setting 0 afterwards brings the title back, and
    // AttractReset then clears the score and the yorbs, since NewGame left AttractReady false.
    GameState = 2;
    MainScreen->clearBuffer();
    MainScreen->drawBuffer();
    form_->frmGameOver->ShowModal();
    GameState = 0;
}

// Reuses the first free slot. When all ten yorbs exist nothing happens and the count stays as it
// is.
void modGame::SpawnYorb()
{
    for (auto& yorb : Yorbs) {
        if (yorb->exist() == vbFalse) {
            yorb->appear();
            ++YorbCount;
            return;
        }
    }
}

void modGame::MoveYorbs()
{
    // Every slot is moved and drawn, even one whose yorb does not exist. Later slots are drawn
    // over earlier ones.
    for (auto& yorb : Yorbs) {
        yorb->move();
        yorb->draw();
    }
}

void modGame::AttractReset()
{
    form_->picScreen->setMousePointer(MousePointerKind::NoDrop);
    GameScore = 0;
    Bullets = 10;
    YorbCount = 0;
    for (auto& yorb : Yorbs)
        yorb->Zero();
    AttractReady = vbTrue;
}
