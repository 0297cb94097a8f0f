#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "GameScreen.h"
#include "MemoryDC.h"
#include "Rounding.h"
#include "clsYorb.h"
#include "modYorbs.h"
#include "sound.h"

class StdPicture;
class Timer;
class frmYorbs_Main;

// The game's world: its state, the objects made at start-up, and the
// procedures of the loop, the shot, the status display and the commands.
class modGame {
public:
    modGame() = default;
    modGame(const modGame&) = delete;
    modGame& operator=(const modGame&) = delete;

    // 0 title, 1 playing, 2 paused.
    int32_t GameState = 0;
    int32_t GameScore = 0;
    int16_t YorbCount = 0;
    int16_t Bullets = 0;
    int16_t AttractReady = vbFalse;
    int16_t TimerInterval = 0;
    int16_t SoundOn = vbFalse;
    int32_t TickCount = 0;

    Timer* GameTimer = nullptr;
    std::unique_ptr<GameScreen> MainScreen;
    // Declared before the yorbs, which read its tables for as long as they live.
    modYorbs YorbTables;
    std::array<std::unique_ptr<clsYorb>, 10> Yorbs;
    std::unique_ptr<MemoryDC> TitleDC;
    std::unique_ptr<MemoryDC> TitleMaskDC;
    std::unique_ptr<sound> GunFire;
    std::unique_ptr<sound> GunCock;
    std::unique_ptr<sound> GunEmpty;
    // The picture of the custom pointer, loaded afresh at each new game.
    std::shared_ptr<StdPicture> CursorIcon;

    // Start-up, over the main window's controls.
    void InitGame(frmYorbs_Main& form);

    // The loop.
    void GameTick();
    void AttractFrame();
    void PlayFrame();
    void PausedFrame();
    void GameOver();
    void SpawnYorb();
    void MoveYorbs();
    void AttractReset();

    // The shot and the magazine.
    void Shoot(int16_t x, int16_t y);
    void AddBullet(const int16_t& playIt);

    void UpdateStatus();

    // The commands.
    void GoGame();
    void NewGame();
    void PauseGame();
    void StopGame();
    void ToggleSound();
    void SpeedUp();
    void SlowDown();

private:
    frmYorbs_Main* form_ = nullptr;
};
