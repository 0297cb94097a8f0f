/*
 * Sets up the game's objects and carries out the player's commands. InitGame must run before the
 * rest, as it stores the form and timer that the commands use. The commands move GameState between
 * 0, 1 and 2, and the timer tick reads it to choose what to draw. The speed commands change only
 * the timer's interval, so a faster game is one with more ticks per second.
 */
#include "modGame.h"

#include "FileError.h"
#include "PictureBox.h"
#include "ProgramInfo.h"
#include "Random.h"
#include "Timer.h"
#include "frmYorbs_Main.h"
#include "modSound.h"

namespace {
std::string AssetPath(const char* piece) { return AppPath() + piece; }
} // namespace

// The order follows the dependencies: the screen is loaded before the yorbs are bound to it, and
// the tables are filled before the yorbs that refer to them are made.
void modGame::InitGame(frmYorbs_Main& form)
{
    form_ = &form;
    Randomize(SecondsSinceMidnight());
    MainScreen = std::make_unique<GameScreen>();
    MainScreen->load(*form.picScreen, *form.PicBuffer, AssetPath("\\Graphics\\BackGround.bmp"));
    GameTimer = form.tmrGame;
    SoundOn = vbTrue;
    SetSoundSwitch(SoundOn);
    GunFire = std::make_unique<sound>();
    GunFire->load(AssetPath("\\Sounds\\GUN_Fire.wav"));
    GunCock = std::make_unique<sound>();
    GunCock->load(AssetPath("\\Sounds\\GUN_Cock.wav"));
    GunEmpty = std::make_unique<sound>();
    GunEmpty->load(AssetPath("\\Sounds\\GUN_Empty.wav"));
    YorbTables.LoadYorbs();
    for (auto& yorb : Yorbs) {
        yorb = std::make_unique<clsYorb>(YorbTables);
        yorb->init(*MainScreen);
    }
    // The limits match the speed formula in UpdateStatus: with the interval held between 20 and
    // 70, 90 minus the interval also runs from 20 to 70.
    form.pbSpeed->setMin(20);
    form.pbSpeed->setMax(70);
    // Ten is the size of the Yorbs array and the count at which PlayFrame ends the game.
    form.pbYorbs->setMax(10);
    form.pbBullets->setMax(10);
    TitleDC = std::make_unique<MemoryDC>();
    TitleMaskDC = std::make_unique<MemoryDC>();
    TitleDC->load(AssetPath("\\Graphics\\title.bmp"), 432, 31);
    TitleMaskDC->load(AssetPath("\\Graphics\\titlemask.bmp"), 432, 31);
}

void modGame::GoGame()
{
    if (GameState == 1)
        return;
    // A paused game resumes with its score, bullets and yorbs untouched; only state 0 leads on to
    // NewGame.
    if (GameState == 2) {
        GameState = 1;
        form_->picScreen->setMousePointer(MousePointerKind::Custom);
        return;
    }
    NewGame();
}

void modGame::NewGame()
{
    // A missing or unreadable icon is no reason to keep the player from a game: the pointer stays standard.
    try {
        CursorIcon = LoadPicture(AssetPath("\\Graphics\\cursor.ico"));
    } catch (const FileError&) {
        CursorIcon.reset();
    }
    form_->picScreen->setMouseIcon(CursorIcon);
    form_->picScreen->setMousePointer(MousePointerKind::Custom);
    GameScore = 0;
    Bullets = 10;
    YorbCount = 0;
    // Makes the next title screen start with AttractReset, which clears away what this game leaves
    // behind.
    AttractReady = vbFalse;
    for (auto& yorb : Yorbs)
        yorb->Zero();
    GameState = 1;
}

void modGame::PauseGame()
{
    if (GameState != 1)
        return;
    form_->picScreen->setMousePointer(MousePointerKind::NoDrop);
    GameState = 2;
}

// Ends a running or paused game. The state drops to 0 before the score windows open, so ticks
// behind them draw the title and may reset GameScore to 0 through AttractReset; the local copy
// keeps the final score.
void modGame::StopGame()
{
    if (GameState == 0)
        return;
    GameState = 0;
    const int32_t finalScore = GameScore;
    form_->frmHiScores.NewHighScore(finalScore);
    form_->frmHiScores.displayScores();
    form_->frmHiScores.ShowModal();
}

void modGame::ToggleSound()
{
    SoundOn = SoundOn == vbTrue ? vbFalse : vbTrue;
    SetSoundSwitch(SoundOn);
}

// A longer interval is a slower game. From 50 the steps are 53, 56, 59, 62, 65, 68, and then 71 is
// cut to 70.
void modGame::SlowDown()
{
    TimerInterval = static_cast<int16_t>(TimerInterval + 3);
    if (TimerInterval > 70)
        TimerInterval = 70;
    GameTimer->setInterval(TimerInterval);
}

// The mirror of SlowDown: from 50, ten calls reach exactly 20, and further calls leave it there.
void modGame::SpeedUp()
{
    TimerInterval = static_cast<int16_t>(TimerInterval - 3);
    if (TimerInterval < 20)
        TimerInterval = 20;
    GameTimer->setInterval(TimerInterval);
}
