// The main window: start-up and its layout, the toolbar and menus as commands, the status display, shots, and closing.
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "GameFixture.h"
#include "frmHiScoresWindow.h"
#include "modSound.h"

using MainWindow = GameFixture;

namespace {
// A real message box runs the event loop until the player answers it: timer events come meanwhile,
// at least one interval's worth.
void AnswerLikeAMessageBox(const MsgBoxCall&)
{
    // Both lambdas capture this local by reference, so the function has to stay here until the
    // timer has fired. The 50 ms equal the game timer's start-up interval, which gives a game
    // timer enabled too early the chance to tick while the message is up.
    bool answered = false;
    QTimer::singleShot(50, Qt::PreciseTimer, [&] { answered = true; });
    SpinUntil([&] { return answered; });
}
} // namespace

TEST_F(MainWindow, StartsLaidOutWithTheStopButtonPressedAndTheTimerRunning)
{
    // The folder has to exist and be filled before the form is constructed, because construction
    // loads the assets. Declared first, it is also destroyed after the form.
    TempProgramFolder own;
    own.copyAssets();
    frmYorbs_Main fresh;
    EXPECT_TRUE(fresh.tmrGame->Enabled());
    EXPECT_EQ(fresh.tmrGame->Interval(), 50);
    EXPECT_EQ(fresh.windowTitle().toStdString(), "The Vulmic Yorb Game");
    EXPECT_EQ(fresh.minimumSize(), fresh.maximumSize()) << "fixed size";
    EXPECT_EQ(fresh.picScreen->size(), QSize(604, 404));
    EXPECT_EQ(fresh.picScreen->pos(), QPoint(0, 60));
    EXPECT_EQ(fresh.PicBuffer->geometry(), fresh.picScreen->geometry());
    EXPECT_TRUE(fresh.PicBuffer->isHidden());
    EXPECT_EQ(fresh.centralWidget()->width(), 606);
    // The status bar once covered the picture's two bottom rows, and took the presses meant for them.
    EXPECT_EQ(fresh.StatusBar->geometry().top(), fresh.picScreen->geometry().bottom() + 1);
    // QRect's bottom() is the last row inside the rectangle, so a bar flush with a parent of
    // height h ends at h - 1. By the same rule the picture, at y 60 and 404 high, ends at row 463
    // and the bar begins at 464.
    EXPECT_EQ(fresh.StatusBar->geometry().bottom(), fresh.centralWidget()->height() - 1) << "aligned to the bottom";
    // The probe is the lowest row inside the picture's frame, moved 300 pixels right, to about its
    // middle. childAt answers the topmost child there and skips hidden ones, so PicBuffer does not
    // count although it has the same geometry. A status bar reaching one row too high would be
    // answered instead of the picture.
    const QPoint bottomRow = fresh.picScreen->mapTo(fresh.centralWidget(), fresh.picScreen->contentsRect().bottomLeft());
    EXPECT_EQ(fresh.centralWidget()->childAt(bottomRow + QPoint(300, 0)), fresh.picScreen);
    EXPECT_EQ(fresh.StatusBar->panelText(1), "Score:");
    EXPECT_EQ(fresh.StatusBar->panelText(2), "0");
    // The speed bar runs against the interval: it shows 90 minus the milliseconds, so 20 to 70
    // covers intervals from 70 down to 20.
    EXPECT_EQ(fresh.pbSpeed->Min(), 20.0f);
    EXPECT_EQ(fresh.pbSpeed->Max(), 70.0f);
    EXPECT_EQ(fresh.pbYorbs->Max(), 10.0f);
    EXPECT_EQ(fresh.pbBullets->Max(), 10.0f);
    // Zero lies below the bar's minimum of 20: no status refresh has written a speed yet. With the
    // interval at 50 a refresh would give 40.
    EXPECT_EQ(fresh.pbSpeed->Value(), 0.0f);
    // QImage's comparison also fails on differing pixel formats, so the stored picture is
    // converted to the format of what is shown.
    EXPECT_EQ(fresh.picScreen->contents(), fresh.picScreen->storedPicture().convertToFormat(fresh.picScreen->contents().format()));
    for (int button = 1; button <= 14; ++button)
        EXPECT_EQ(fresh.Toolbar->value(button), button == 3 ? 1 : 0) << "button " << button;
    EXPECT_TRUE(messages.calls().empty());
    // The timer is enabled, but its ticks need an event loop, and nothing in this test runs one.
    EXPECT_EQ(fresh.Game.TickCount, 0);
}

// Each case builds a form in a folder lacking pictures, sounds or both, and compares the kinds of
// message with the expected sequence. The first two cases fix only the totals, 43 pictures and 14
// sounds. The third fixes how the loads interleave: 1 + 40 + 2 pictures around 3 + 11 sounds.
TEST_F(MainWindow, StartUpReportsEachMissingAssetInLoadingOrderAndGoesOn)
{
    const std::string dc = "Failure in creating dc";
    const std::string wave = "wave"; // any file error
    // Writes runs out in full, so that order and count are compared together: {{dc, 1}, {wave, 3}}
    // becomes one dc followed by three waves.
    auto run = [](std::vector<std::pair<std::string, int>> runs) {
        std::vector<std::string> expected;
        for (const auto& [kind, count] : runs)
            expected.insert(expected.end(), static_cast<size_t>(count), kind);
        return expected;
    };
    struct Case {
        bool graphics, sounds;
        std::vector<std::string> messages;
    } cases[] = {
        {false, true, run({{dc, 43}})},
        {true, false, run({{wave, 14}})},
        {false, false, run({{dc, 1}, {wave, 3}, {dc, 40}, {wave, 11}, {dc, 2}})},
    };
    for (const Case& c : cases) {
        TempProgramFolder own;
        own.copyAssets(c.graphics, c.sounds);
        // The recorder and its answer must be in place before the form exists, since the messages
        // come from inside the form's constructor.
        MessageRecorder seen;
        seen.onMessage = AnswerLikeAMessageBox;
        frmYorbs_Main fresh;
        std::vector<std::string> kinds;
        // A picture failure has one fixed text, while a file error's text varies and is known by
        // its "Error Number" line. Any other text is kept as it is, so an unexpected message
        // appears in the failure output.
        for (const std::string& text : seen.texts())
            kinds.push_back(text == dc ? dc : text.find("\r\nError Number: ") != std::string::npos ? wave : text);
        EXPECT_EQ(kinds, c.messages) << "graphics " << c.graphics << ", sounds " << c.sounds;
        EXPECT_TRUE(fresh.tmrGame->Enabled());
        // With 43 messages of about 50 ms each, the loaders spend over two seconds in the event
        // loop. A timer enabled before loading ended would have ticked by then.
        EXPECT_EQ(fresh.Game.TickCount, 0) << "no tick ran behind the loaders' messages";
        // ASSERT rather than EXPECT, because the tick below works with these yorbs and must not
        // run on a null one.
        for (const auto& y : fresh.Game.Yorbs)
            ASSERT_NE(y, nullptr);
        EXPECT_NE(fresh.Game.TitleDC, nullptr);
        EXPECT_NE(fresh.Game.GunEmpty, nullptr);
        // With the timer off, the direct call below is the only tick, so exactly one yorb can have
        // been launched.
        fresh.tmrGame->setEnabled(false);
        fresh.tmrGame_Timer(); // the first tick finds everything in place, whatever failed
        EXPECT_EQ(fresh.Game.YorbCount, 1);
    }
}

// Regression: in a folder whose name is no UTF-8 text, the bitmaps and the scores file were looked for under
// another name, while the sounds were found.
TEST_F(MainWindow, FolderNamedWithAnyBytesGivesEveryAssetAndItsScoresFile)
{
    // The byte E9 opens a three-byte UTF-8 sequence, and the space after it breaks that sequence.
    // The backslash matters too: the game writes its own paths with backslashes, and the one in
    // the name must survive beside them.
    TempProgramFolder own("Caf\xE9 \\ Yorbs");
    own.copyAssets();
    MessageRecorder seen;
    frmYorbs_Main fresh;
    fresh.tmrGame->setEnabled(false);
    fresh.Game.GoGame();
    EXPECT_EQ(seen.texts(), std::vector<std::string>{});
    EXPECT_NE(fresh.Game.CursorIcon, nullptr);
    // With an error_code, file_size does not throw on a missing file. It returns the largest value
    // instead, so the comparison fails and prints the reason.
    std::error_code error;
    EXPECT_EQ(std::filesystem::file_size(own.file("scores.dat"), error), 130u) << error.message();
}

TEST_F(MainWindow, ToolbarButtonsCarryTheirTagsAndTooltips)
{
    // Row n - 1 describes button n, as the toolbar counts from 1. An empty tag marks a place
    // without a button, for which button(n) has to be null; exactly the other places must have
    // one.
    const char* tags[][2] = {{"Play", "Play"}, {"Pause", "Pause"}, {"Stop", "Stop"}, {"", ""}, {"", ""},
                             {"Minus", "Decrease Speed"}, {"Plus", "Increase Speed"}, {"", ""}, {"", ""},
                             {"Sound", "Sound On/Off"}, {"", ""}, {"", ""}, {"About", "Info"}, {"Exit", "Exit"}};
    ASSERT_EQ(form->Toolbar->buttonCount(), 14);
    for (int n = 1; n <= 14; ++n) {
        EXPECT_EQ(form->Toolbar->tag(n), tags[n - 1][0]) << n;
        QToolButton* b = form->Toolbar->button(n);
        EXPECT_EQ(b == nullptr, *tags[n - 1][0] == 0) << n;
        if (b) {
            EXPECT_EQ(b->toolTip().toStdString(), tags[n - 1][1]) << n;
            EXPECT_FALSE(b->icon().isNull()) << n;
        }
    }
}

TEST_F(MainWindow, MenusHoldEveryItemWithItsCaption)
{
    // Menus and items are flattened into one list, each menu's caption before those of its items,
    // with "-" for a separator. A moved, missing or extra entry therefore fails the single
    // comparison.
    std::vector<std::string> captions;
    for (QAction* menu : form->menuBar()->actions()) {
        captions.push_back(menu->text().toStdString());
        for (QAction* item : menu->menu()->actions())
            captions.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    }
    const std::vector<std::string> expected = {"&Game", "&Go!", "&Pause", "&Stop!", "-", "&High Scores", "-", "&Exit",
                                               "&Options", "&Increase Speed", "&Decrease Speed", "&Toggle Sound",
                                               "&Help", "&Info"};
    EXPECT_EQ(captions, expected);
}

// The clicks build on each other. Plus takes 3 ms off the interval, 50 to 47, and two clicks on
// Minus add 6, giving 53. The speed can be changed although the game is paused by then.
TEST_F(MainWindow, ToolbarClicksRunTheCommandsOfTheirTags)
{
    QTest::mouseClick(form->Toolbar->button(1), Qt::LeftButton);
    EXPECT_EQ(game().GameState, 1);
    QTest::mouseClick(form->Toolbar->button(2), Qt::LeftButton);
    EXPECT_EQ(game().GameState, 2);
    QTest::mouseClick(form->Toolbar->button(7), Qt::LeftButton);
    EXPECT_EQ(game().TimerInterval, 47);
    QTest::mouseClick(form->Toolbar->button(6), Qt::LeftButton);
    QTest::mouseClick(form->Toolbar->button(6), Qt::LeftButton);
    EXPECT_EQ(game().TimerInterval, 53);
    QTest::mouseClick(form->Toolbar->button(10), Qt::LeftButton);
    EXPECT_EQ(game().SoundOn, vbFalse);
    // Armed before the click on Stop, because the score table opens during that click and has to
    // be closed for the click to return.
    answerWhenOpen<frmHiScoresWindow>([](frmHiScoresWindow& table) { table.cmdClose->click(); });
    QTest::mouseClick(form->Toolbar->button(3), Qt::LeftButton);
    EXPECT_EQ(game().GameState, 0);
}

TEST_F(MainWindow, MenuItemsRunTheirCommands)
{
    // Each row holds the whole expected state after its command, and the rows run on one game, so
    // their order matters: a value reached in one row carries over to the next. The second Go, for
    // example, resumes at 53 ms with the sound still off.
    struct Step {
        QAction* frmYorbs_Main::*item;
        int32_t state;
        int16_t interval;
        int16_t sound;
    } steps[] = {
        {&frmYorbs_Main::mnuGo, 1, 50, vbTrue},
        {&frmYorbs_Main::mnuPause, 2, 50, vbTrue},
        {&frmYorbs_Main::mnuIncreseSpeed, 2, 47, vbTrue},
        {&frmYorbs_Main::mnuDecreaseSpeed, 2, 50, vbTrue},
        {&frmYorbs_Main::mnuDecreaseSpeed, 2, 53, vbTrue},
        {&frmYorbs_Main::mnuSound, 2, 53, vbFalse},
        {&frmYorbs_Main::mnuGo, 1, 53, vbFalse},
        {&frmYorbs_Main::mnuStop, 0, 53, vbFalse},
    };
    // Only the last step, Stop, opens the table, but the answer has to be waiting before that step
    // is triggered inside the loop.
    answerWhenOpen<frmHiScoresWindow>([](frmHiScoresWindow& table) { table.cmdClose->click(); });
    for (const Step& s : steps) {
        // The field is a pointer to a member, and a unique_ptr has no ->* operator, hence the
        // explicit dereference.
        QAction* item = (*form).*s.item;
        item->trigger();
        SCOPED_TRACE(item->text().toStdString());
        EXPECT_EQ(game().GameState, s.state);
        EXPECT_EQ(game().TimerInterval, s.interval);
        // The game's own number and the running timer are separate values, as are SoundOn and the
        // SoundSwitch of the sound module. Each command has to change both of a pair.
        EXPECT_EQ(form->tmrGame->Interval(), s.interval);
        EXPECT_EQ(game().SoundOn, s.sound);
        EXPECT_EQ(SoundSwitch, s.sound);
    }
}

TEST_F(MainWindow, BarCaptionsAndBarsAlternateLeftToRightWithoutOverlap)
{
    // Starting at -1 lets the first caption begin at column 0 under the strict comparison.
    int previousBarEnd = -1;
    for (const auto& [caption, bar] : barRow()) {
        SCOPED_TRACE(caption->text().toStdString());
        EXPECT_GT(caption->geometry().left(), previousBarEnd);
        // Only left edges are compared within a pair, since a caption's label may reach a pixel
        // into its bar.
        EXPECT_GT(bar->geometry().left(), caption->geometry().left());
        EXPECT_EQ(bar->geometry().top(), caption->geometry().top()) << "one row";
        previousBarEnd = bar->geometry().right();
    }
    EXPECT_LE(previousBarEnd, form->centralWidget()->width() - 1);
}

// In the title state Pause moves the toolbar's pressed button but leaves GameState at 0. The
// status refresh sets the buttons from GameState again, which has happened by the fifth tick, 1
// before the click and 4 after it.
TEST_F(MainWindow, PauseClickedInTheTitleStateShowsUntilTheNextRefresh)
{
    tick();
    QTest::mouseClick(form->Toolbar->button(2), Qt::LeftButton);
    EXPECT_EQ(game().GameState, 0);
    EXPECT_EQ(form->Toolbar->value(2), 1);
    EXPECT_EQ(form->Toolbar->value(3), 0);
    tick(4);
    EXPECT_EQ(form->Toolbar->value(2), 0);
    EXPECT_EQ(form->Toolbar->value(3), 1);
}

TEST_F(MainWindow, StatusShowsScoreSpeedYorbsBulletsAndTheStateButton)
{
    // The speed expected is 90 minus the interval: 20 gives 70, 35 gives 55. States 1, 2 and 0
    // press buttons 1, 2 and 3. The last score is too large for 16 bits, so a narrowed number
    // would show.
    struct Case {
        int32_t state;
        int16_t interval;
        float speed;
        int button;
        int32_t score;
        const char* shown; // no leading zeros, spaces or separators
    } cases[] = {{1, 20, 70, 1, 350, "350"}, {2, 70, 20, 2, 1000, "1000"}, {0, 50, 40, 3, 0, "0"},
                 {1, 35, 55, 1, 1234567, "1234567"}};
    for (const Case& c : cases) {
        game().GameState = c.state;
        game().TimerInterval = c.interval;
        game().GameScore = c.score;
        game().YorbCount = 4;
        game().Bullets = 7;
        game().UpdateStatus();
        EXPECT_EQ(form->StatusBar->panelText(2), c.shown);
        EXPECT_EQ(form->pbSpeed->Value(), c.speed);
        EXPECT_EQ(form->pbYorbs->Value(), 4.0f);
        EXPECT_EQ(form->pbBullets->Value(), 7.0f);
        for (int button = 1; button <= 3; ++button)
            EXPECT_EQ(form->Toolbar->value(button), button == c.button ? 1 : 0) << "state " << c.state;
    }
}

TEST_F(MainWindow, AnyButtonPressIsOneShotAtTheRoundedPosition)
{
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers shift;
    } presses[] = {{Qt::LeftButton, Qt::NoModifier}, {Qt::RightButton, Qt::ShiftModifier},
                   {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier}};
    startGame();
    for (const Case& p : presses) {
        game().NewGame();
        fill(1);
        yorb(0).placeForTesting(100, 100, 0, 0);
        // Mouse events count from the widget's outer corner, the yorb's position from the picture
        // inside the frame, so the frame's offset is added.
        const QPoint inBox = QPoint(150, 160) + form->picScreen->contentsRect().topLeft();
        QTest::mouseClick(form->picScreen, p.button, p.shift, inBox);
        EXPECT_EQ(game().GameScore, 50);
        EXPECT_EQ(game().YorbCount, 0);
        // The shot costs one bullet and the hit gives one back, so a full magazine reads 10 again.
        // A second shot from the same press would miss the yorb, now exploding, and leave 9.
        EXPECT_EQ(game().Bullets, 10);
        EXPECT_EQ(yorb(0).State(), 2);
    }
    // The hit box spans x 145 to 198 and y 150 to 200; halves round to even.
    struct Point {
        float x, y;
        bool hits;
    } points[] = {{144.5f, 160, false}, {145.5f, 160, true}, {198.5f, 160, true}, {199.5f, 160, false},
                  {150, 149.5f, true},  {150, 148.5f, false}, {150, 200.5f, true}, {150, 201.5f, false}};
    // Rounding to even takes 144.5 to 144, outside, and 145.5 to 146, inside; 198.5 goes to 198,
    // inside, and 199.5 to 200, outside. Rounding halves up would turn the first into a hit and
    // the third into a miss.
    for (const Point& p : points) {
        game().NewGame();
        fill(1);
        yorb(0).placeForTesting(100, 100, 0, 0);
        // The handler is called directly because QTest clicks only at whole pixels.
        form->picScreen_MouseDown(1, 0, p.x, p.y);
        EXPECT_EQ(yorb(0).State(), p.hits ? 2 : 1) << p.x << ", " << p.y;
        EXPECT_EQ(game().Bullets, p.hits ? 10 : 9);
    }
}

TEST_F(MainWindow, InfoHighScoresAndExitPauseARunningGameFirst)
{
    struct Command {
        const char* name;
        const char* window;
        std::function<void(frmYorbs_Main&)> run;
    } commands[] = {
        {"menu Info", "frmInfo", [](frmYorbs_Main& f) { f.mnuAbout->trigger(); }},
        {"toolbar About", "frmInfo", [](frmYorbs_Main& f) { QTest::mouseClick(f.Toolbar->button(13), Qt::LeftButton); }},
        {"menu High Scores", "frmHiScoresWindow", [](frmYorbs_Main& f) { f.mnuHiScores->trigger(); }},
        {"menu Exit", "frmExit", [](frmYorbs_Main& f) { f.mnuExit->trigger(); }},
        {"toolbar Exit", "frmExit", [](frmYorbs_Main& f) { QTest::mouseClick(f.Toolbar->button(14), Qt::LeftButton); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        // The round before left the game paused, so it goes back to the title state before a new
        // start.
        game().GameState = 0;
        startGame();
        fill(2);
        std::string opened;
        // Waiting for the common base Form catches whichever window the command opens. Its class
        // name, taken from the meta object, then tells whether it was the right one.
        answerWhenOpen<Form>([&](Form& window) {
            opened = window.metaObject()->className();
            EXPECT_EQ(game().GameState, 2);
            EXPECT_EQ(form->picScreen->mousePointer(), MousePointerKind::NoDrop);
            const int32_t before = game().TickCount;
            tick();
            EXPECT_EQ(game().TickCount, before + 1) << "paused ticks run behind the window";
            // Every window is closed by its own button, as a player would do it. The exit window
            // is answered with cmdStay, so that the game is still there for the checks that
            // follow.
            if (auto* info = qobject_cast<frmInfo*>(&window))
                info->cmdClose->click();
            else if (auto* exit = qobject_cast<frmExit*>(&window))
                exit->cmdStay->click();
            else if (auto* table = qobject_cast<frmHiScoresWindow*>(&window))
                table->cmdClose->click();
        });
        c.run(*form);
        EXPECT_EQ(opened, c.window);
        EXPECT_EQ(game().GameState, 2) << "still paused after the window";
        // The paused tick behind the window neither launched nor removed a yorb.
        EXPECT_EQ(game().YorbCount, 2);
    }
}

TEST_F(MainWindow, TitleScreenGoesOnBehindTheAboutBox)
{
    tick();
    // The checks inside the answer run only if the box opens; this flag makes the test fail when
    // it does not.
    bool answered = false;
    answerWhenOpen<frmInfo>([&](frmInfo& w) {
        answered = true;
        // In the title state a tick launches one yorb here, so one before the box and two behind
        // it make three. Unlike a running game, the title is not paused by the box.
        tick(2);
        EXPECT_EQ(game().YorbCount, 3);
        w.cmdClose->click();
    });
    form->mnuAbout->trigger();
    EXPECT_TRUE(answered);
    EXPECT_EQ(game().GameState, 0);
}

TEST_F(MainWindow, ClosingTheWindowEndsTheProgramInEveryState)
{
    for (int32_t state : {0, 1, 2}) {
        game().GameState = state;
        QCloseEvent close;
        // sendEvent delivers the event within the call, so the exception that stands for the
        // program's end comes out here; a posted event would wait for the event loop.
        EXPECT_THROW(QCoreApplication::sendEvent(form.get(), &close), ProgramEnded) << "state " << state;
    }
}
