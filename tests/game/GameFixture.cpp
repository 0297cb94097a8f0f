/*
 * Builds a real main window for each test and gives the tests a few steps to drive it by hand. The
 * constructor puts the steady draws, the assets and the end-of-program handler in place before the
 * window is made, so the window starts up against them. With its timer off, the game moves on only
 * through tick.
 */
#include "GameFixture.h"

#include "EndProgram.h"
#include "YorbsResources.h"

GameFixture::GameFixture()
{
    InitYorbsResources();
    random.fallback = [] { return 0.5f; };
    folder.copyAssets();
    // Throwing lets a test see the end of the program without the test process ending.
    SetEndProgramHandler([] { throw ProgramEnded{}; });
    form = std::make_unique<frmYorbs_Main>();
    form->tmrGame->setEnabled(false);
}

GameFixture::~GameFixture()
{
    // The window goes first, while the handler is still installed.
    form.reset();
    SetEndProgramHandler(nullptr);
}

void GameFixture::tick(int count)
{
    for (int i = 0; i < count; ++i)
        form->tmrGame_Timer();
}

void GameFixture::startGame()
{
    game().GoGame();
    ASSERT_EQ(game().GameState, 1);
}

void GameFixture::fill(int count)
{
    while (game().YorbCount < count)
        game().SpawnYorb();
}

void GameFixture::parkAll(int16_t x, int16_t y)
{
    // Only yorbs in state 1 are moved; empty slots and exploding yorbs stay as they are.
    for (auto& y0 : game().Yorbs)
        if (y0->State() == 1)
            y0->placeForTesting(x, y, 0, 0);
}

QImage GameFixture::asset(const char* name) const
{
    return QImage(QString::fromStdString(folder.file(std::string("Graphics/") + name)))
        .convertToFormat(QImage::Format_RGB32);
}

std::vector<GameFixture::BarRowEntry> GameFixture::barRow() const
{
    return {{form->lblSpeed, form->pbSpeed}, {form->lblYorbs, form->pbYorbs}, {form->lblBullets, form->pbBullets}};
}

std::vector<GameFixture::SmallWindow> GameFixture::smallWindows()
{
    return {{"frmGameOver", &form->frmGameOver.get(), true},
            {"frmInfo", &form->frmInfo.get(), true},
            {"frmExit", &form->frmExit.get(), false}};
}
