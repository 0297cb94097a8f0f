// The commands: Go, Pause and Stop in every state, the speed steps, the sound switch.
#include <QFile>
#include <QPushButton>

#include "GameFixture.h"
#include "frmHiScoresWindow.h"
#include "modSound.h"

using GameCommands = GameFixture;

// The title ticks launch yorbs and the slower speed moves the interval from 50 to 53, so the test
// can tell what a new game resets and what it keeps.
TEST_F(GameCommands, GoInTheTitleStateStartsAFreshGameWithTheCustomPointer)
{
    tick(3);
    game().SlowDown();
    game().GoGame();
    EXPECT_EQ(game().GameState, 1);
    EXPECT_EQ(game().GameScore, 0);
    EXPECT_EQ(game().Bullets, 10);
    EXPECT_EQ(game().YorbCount, 0);
    EXPECT_EQ(game().AttractReady, vbFalse);
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_EQ(yorb(slot).exist(), vbFalse);
    EXPECT_EQ(form->picScreen->mousePointer(), MousePointerKind::Custom);
    // The next line goes through this pointer, so the test must stop if it is null.
    ASSERT_NE(form->picScreen->mouseIcon(), nullptr);
    EXPECT_FALSE(form->picScreen->mouseIcon()->image().isNull());
    EXPECT_EQ(game().TimerInterval, 53) << "a new game keeps the speed";
}

TEST_F(GameCommands, EachNewGameLoadsTheIconAfreshAndGoWhilePlayingDoesNot)
{
    startGame();
    const auto first = form->picScreen->mouseIcon();
    // With the file gone, a fresh load would leave no icon, as the test of a bad icon shows. The
    // same pointer after each Go therefore proves that nothing was loaded.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(folder.file("Graphics/cursor.ico"))));
    game().GoGame();
    EXPECT_EQ(form->picScreen->mouseIcon(), first) << "Go while playing reads no file";
    game().PauseGame();
    game().GoGame();
    EXPECT_EQ(form->picScreen->mouseIcon(), first) << "resuming keeps this game's icon";
    EXPECT_EQ(form->picScreen->mousePointer(), MousePointerKind::Custom);
}

TEST_F(GameCommands, MissingOrBadIconStartsTheGameWithAStandardPointerAndNoMessage)
{
    const std::string icon = folder.file("Graphics/cursor.ico");
    // The first pass has no icon file at all, the second one with contents that are no icon.
    for (bool bad : {false, true}) {
        QFile::remove(QString::fromStdString(icon));
        if (bad) {
            QFile file(QString::fromStdString(icon));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("no icon at all");
        }
        // Back to the title state, because Go loads the icon only when it starts a new game.
        game().GameState = 0;
        game().GoGame();
        EXPECT_EQ(game().GameState, 1);
        // The icon of an earlier game must not be left over either.
        EXPECT_EQ(form->picScreen->mouseIcon(), nullptr);
        EXPECT_TRUE(messages.calls().empty());
    }
}

TEST_F(GameCommands, PauseAndGoKeepTheGame)
{
    startGame();
    fill(2);
    game().GameScore = 250;
    game().Bullets = 6;
    game().PauseGame();
    EXPECT_EQ(game().GameState, 2);
    EXPECT_EQ(form->picScreen->mousePointer(), MousePointerKind::NoDrop);
    // Ten ticks in play would include two fifth ticks, each worth a point, so an unchanged 250
    // shows that the pause holds the score.
    tick(10);
    game().GoGame();
    EXPECT_EQ(game().GameState, 1);
    EXPECT_EQ(game().GameScore, 250);
    EXPECT_EQ(game().Bullets, 6);
    EXPECT_EQ(game().YorbCount, 2);
    EXPECT_EQ(form->picScreen->mousePointer(), MousePointerKind::Custom);
}

TEST_F(GameCommands, CommandsThatDoNothingInTheirState)
{
    bool tableShown = false;
    // No table is expected. The answer is there so that one opened by mistake is closed and
    // reported instead of blocking the test in its event loop.
    answerWhenOpen<frmHiScoresWindow>([&](frmHiScoresWindow& table) {
        tableShown = true;
        table.cmdClose->click();
    });
    tick();
    game().PauseGame();
    game().StopGame();
    EXPECT_EQ(game().GameState, 0);
    EXPECT_FALSE(tableShown);
    startGame();
    game().PauseGame();
    // Pause is no toggle: a second one leaves the game paused.
    game().PauseGame();
    EXPECT_EQ(game().GameState, 2);
}

TEST_F(GameCommands, StopHandsTheFinalScoreToTheTableWhileTheTitleResetRuns)
{
    // Stop must work the same from a game in play and from a paused one.
    for (int32_t from : {1, 2}) {
        SCOPED_TRACE(from);
        startGame();
        game().GameState = from;
        // The second pass scores 700 against 350, so its entry lands at the top of the table
        // again.
        game().GameScore = 350 * from;
        InputRecorder names({"Stopper"});
        // Runs while the name prompt is open. The tick inside sets GameScore to 0, so the table
        // can show the right score only if StopGame took it before asking.
        names.whileOpen = [&] {
            EXPECT_EQ(game().GameState, 0);
            tick();
            EXPECT_EQ(game().GameScore, 0) << "the title reset runs behind the prompt";
        };
        bool tableShown = false;
        // Has to be waiting before StopGame, which does not return until the table is closed.
        answerWhenOpen<frmHiScoresWindow>([&](frmHiScoresWindow& table) {
            tableShown = true;
            table.cmdClose->click();
        });
        game().StopGame();
        EXPECT_TRUE(tableShown);
        EXPECT_EQ(form->frmHiScores.Scores[0].Score, 350 * from);
        EXPECT_EQ(form->frmHiScores.Scores[0].Name, "Stopper");
        EXPECT_EQ(game().Bullets, 10);
    }
}

TEST_F(GameCommands, SpeedStepsAndLimits)
{
    struct Case {
        int16_t from;
        // True steps with SpeedUp, which shortens the interval by 3; false steps with SlowDown,
        // which lengthens it by 3. The result is held within 20..70: 22 goes to 20 and not 19, 68
        // to 70 and not 71.
        bool faster;
        std::vector<int16_t> steps;
    } cases[] = {
        {50, true, {47, 44, 41, 38, 35, 32, 29, 26, 23, 20, 20}},
        {50, false, {53, 56, 59, 62, 65, 68, 70, 70}},
        {70, true, {67, 64, 61, 58, 55, 52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 20}},
        {20, false, {23, 26, 29, 32, 35, 38, 41, 44, 47, 50, 53, 56, 59, 62, 65, 68, 70}},
    };
    for (const Case& c : cases) {
        game().TimerInterval = c.from;
        for (int16_t expected : c.steps) {
            // Clearing the timer first makes a write visible even at a limit, where the interval
            // itself does not change.
            form->tmrGame->setInterval(0);
            c.faster ? game().SpeedUp() : game().SlowDown();
            EXPECT_EQ(game().TimerInterval, expected) << "from " << c.from;
            EXPECT_EQ(form->tmrGame->Interval(), expected) << "the timer is written every time";
        }
    }
}

// The game keeps its own flag, SoundOn, beside the SoundSwitch that the clips read, and one toggle
// must change both. The toolbar button is only brought up to date by the refresh on each fifth
// tick.
TEST_F(GameCommands, SoundToggleSwitchesBothCopiesAndButtonTenFollowsAtTheRefresh)
{
    EXPECT_EQ(game().SoundOn, vbTrue);
    EXPECT_NE(SoundSwitch, 0);
    tick(5);
    EXPECT_EQ(form->Toolbar->value(10), 1);
    game().ToggleSound();
    EXPECT_EQ(game().SoundOn, vbFalse);
    EXPECT_EQ(SoundSwitch, 0);
    EXPECT_EQ(form->Toolbar->value(10), 1) << "not before the next refresh";
    tick(5);
    EXPECT_EQ(form->Toolbar->value(10), 0);
    game().ToggleSound();
    EXPECT_EQ(game().SoundOn, vbTrue);
    EXPECT_NE(SoundSwitch, 0);
    tick(5);
    EXPECT_EQ(form->Toolbar->value(10), 1);
}
