/*
 * Copies the game's counters and state to the main window's controls; GameTick calls it every
 * fifth tick, so a change can show a few ticks late.
 */
#include "modGame.h"

#include <string>

#include "frmYorbs_Main.h"

void modGame::UpdateStatus()
{
    frmYorbs_Main& form = *form_;
    form.StatusBar->setPanelText(2, std::to_string(GameScore));
    // Turns the interval into a speed: 20 ms shows 70, 70 ms shows 20.
    const int16_t speed = static_cast<int16_t>(90 - TimerInterval);
    form.pbSpeed->setValue(static_cast<float>(speed));
    form.pbYorbs->setValue(static_cast<float>(YorbCount));
    form.pbBullets->setValue(static_cast<float>(Bullets));
    // Button numbers count the toolbar's placeholders: 10 is Sound, and 1, 2 and 3 are Play, Pause
    // and Stop.
    form.Toolbar->setValue(10, SoundOn == vbTrue ? 1 : 0);
    if (GameState == 1)
        form.Toolbar->setValue(1, 1);
    if (GameState == 2)
        form.Toolbar->setValue(2, 1);
    if (GameState == 0)
        form.Toolbar->setValue(3, 1);
}
