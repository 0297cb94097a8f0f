/*
 * Drives the game through its own menu actions, toolbar buttons, mouse handler and timer handler,
 * and compares the game's state before and after. warmUp must run before step, because it ends by
 * taking the growth baseline. Windows that open inside a command or a tick are answered by
 * handlers that must be armed beforehand, and pendingAnswers_ counts those still waiting. The
 * checks report to fail, which keeps the first message in failure_; step goes no further once that
 * is set.
 */
#include "SoakSession.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "GameBounds.h"
#include "Random.h"
#include "frmHiScoresWindow.h"
#include "modSound.h"

namespace {
int64_t EnvNumber(const char* name, int64_t fallback)
{
    // An unset or empty variable gives the fallback. Text that does not begin with a number gives
    // 0, not the fallback, and "12x" gives 12.
    const char* text = std::getenv(name);
    return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

// Toolbar buttons by number, as laid out.
constexpr int PlayButton = 1, PauseButton = 2, StopButton = 3, MinusButton = 6, PlusButton = 7, SoundButton = 10;
} // namespace

// script_ is built from seed, which works because the header declares seed before it; members are
// initialised in declaration order.
SoakSession::SoakSession()
    : seed(static_cast<uint32_t>(EnvNumber("YORBS_SOAK_SEED", 0))),
      ticksWanted(EnvNumber("YORBS_SOAK_TICKS", 20000)),
      script_(seed),
      strayWindows_([](QWidget*) { return true; }, [this](QWidget* window) { closeStrayWindow(window); }, true)
{
    // The fixture scripts the draws for its own tests; the soak plays on the real generator, seeded per shard.
    SetRandomSource(nullptr);
    // Drawing this value from script_ ties the game's own random numbers to the seed as well, so
    // one number selects the whole run.
    Randomize(static_cast<float>(script_.uniform() * 86400));
    names_.whileOpen = [this] {
        ++prompts;
        for (int n = script_.below(3); n > 0 && failure_.empty(); --n)
            tickAndCheck();
        // One answer is queued for each prompt, after up to two timer events have run behind it.
        names_.answers.push_back(script_.name());
    };
}

void SoakSession::warmUp()
{
    for (int n = 0; n < 200; ++n)
        tickAndCheck();
    // The four scores differ: 100000 and 100010 in the first round, 100001 and 100011 in the
    // second.
    for (int round = 0; round < 2; ++round) {
        startGame();
        if (round == 0) {
            // A 0 or nullptr argument takes away command's random choice, so the menu route and
            // the toolbar route are both certain to be used.
            command(form->mnuSound, 0);
            command(nullptr, SoundButton);
            command(form->mnuIncreseSpeed, 0);
            command(nullptr, MinusButton);
            command(form->mnuPause, 0);
            command(nullptr, PlayButton);
        }
        tickAndCheck();
        shoot(300, 200, nullptr);
        fill(10);
        game().GameScore = 100000 + round;
        // Armed before the tick, because the full sky makes that tick open the window.
        answerGameOver();
        tickAndCheck();
        command(form->mnuGo, 0);
        game().GameScore = 100010 + round;
        stop();
        for (int n = 0; n < 100; ++n)
            tickAndCheck();
    }
    // Every clip once, and a run of hits with their explosions: the sound queue and the sprites' first use settle here.
    for (const auto& clip : game().YorbTables.YorbSounds)
        PlayIfOn(*clip);
    for (const auto& clip : game().YorbTables.ExplosionSounds)
        PlayIfOn(*clip);
    startGame();
    for (int n = 0; n < 40; ++n) {
        game().SpawnYorb();
        // For a yorb at 230, 130 the hit box used in aimedShot spans 275 to 328 across and 180 to
        // 230 down, so a shot at 300, 200 lies inside it.
        parkAll(230, 130);
        shoot(300, 200, nullptr);
        for (int frame = 0; frame < 8; ++frame)
            tickAndCheck();
    }
    stop();
    // Objects handed to deleteLater outside an event loop are not deleted by processEvents alone,
    // so their events are sent explicitly. This comes before growth.start, so that closed windows
    // are not part of the baseline.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    growth.start(messages.calls().size());
}

void SoakSession::step()
{
    // Stored before the move is made, so that a failure during the move names it.
    lastMove_ = script_.next(game().GameState, game().SoundOn == vbTrue);
    perform(lastMove_);
    if (!failure_.empty())
        return;
    // Judged after the move, since a shot may just have brought the count below ten, and before
    // the tick, since the tick opens the window that must already have its answer armed.
    const bool losing = game().GameState == 1 && game().YorbCount >= 10;
    const int shownBefore = gameOversShown_;
    if (losing)
        answerGameOver();
    // Counted before the checks, so the first step reports itself as tick 1.
    ++ticks;
    tickAndCheck();
    if (losing && failure_.empty()) {
        ++lostGames;
        if (gameOversShown_ != shownBefore + 1 || game().GameState != 0)
            fail("a full sky did not end the game through the game-over window");
    }
    // The real program's event loop runs between ticks: it deletes what closed from the title bar.
    if (ticks % 64 == 0) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void SoakSession::perform(PlayerMove move)
{
    switch (move) {
    case PlayerMove::Wait: break;
    case PlayerMove::AimedShot: aimedShot(); break;
    case PlayerMove::StrayShot:
        shoot(static_cast<float>(script_.uniform() * 600), static_cast<float>(script_.uniform() * 400), nullptr);
        break;
    case PlayerMove::Volley:
        // Twelve shots outlast a full magazine of ten: if none hits, the last two are fired empty
        // and go through shoot's check that nothing changes.
        for (int n = 0; n < 12; ++n)
            shoot(static_cast<float>(script_.uniform() * 600), static_cast<float>(script_.uniform() * 400), nullptr);
        break;
    case PlayerMove::Go: command(form->mnuGo, PlayButton); break;
    case PlayerMove::Pause: command(form->mnuPause, PauseButton); break;
    case PlayerMove::Stop: stop(); break;
    case PlayerMove::SpeedUp: command(form->mnuIncreseSpeed, PlusButton); break;
    case PlayerMove::SlowDown: command(form->mnuDecreaseSpeed, MinusButton); break;
    case PlayerMove::ToggleSound: command(form->mnuSound, SoundButton); break;
    }
}

void SoakSession::command(QAction* menuItem, int toolbarButton)
{
    // Half through the menu, half through the toolbar, when the command has both.
    if (menuItem && (toolbarButton == 0 || script_.chance(0.5)))
        menuItem->trigger();
    else
        form->Toolbar->button(toolbarButton)->click();
}

void SoakSession::aimedShot()
{
    // Only a hit box that reaches into the picture can be clicked.
    std::vector<const clsYorb*> targets;
    // The hit box runs from 45 to 98 across and 50 to 100 down from the yorb's position; the
    // picture is 600 by 400. A yorb at x = -98 still counts, as its box touches column 0.
    for (const auto& yorb : game().Yorbs)
        if (yorb->State() == 1 && yorb->PosX() + 98 >= 0 && yorb->PosX() + 45 <= 599 && yorb->PosY() + 100 >= 0 &&
            yorb->PosY() + 50 <= 399)
            targets.push_back(yorb.get());
    if (targets.empty()) {
        shoot(static_cast<float>(script_.uniform() * 600), static_cast<float>(script_.uniform() * 400), nullptr);
        return;
    }
    const clsYorb* target = targets[static_cast<size_t>(script_.below(static_cast<int>(targets.size())))];
    // Clips the box to the picture. The filter above guarantees right >= left and bottom >= top,
    // and the + 1 below lets the last column and row be drawn too.
    const int left = std::max(0, target->PosX() + 45), right = std::min(599, target->PosX() + 98);
    const int top = std::max(0, target->PosY() + 50), bottom = std::min(399, target->PosY() + 100);
    shoot(static_cast<float>(left + script_.below(right - left + 1)),
          static_cast<float>(top + script_.below(bottom - top + 1)), target);
}

void SoakSession::shoot(float x, float y, const clsYorb* target)
{
    const modGame& g = game();
    // g refers to the live game, so the values from before the click have to be copied.
    const int16_t bullets = g.Bullets, count = g.YorbCount;
    const int32_t score = g.GameScore;
    std::array<int32_t, 10> states{};
    for (size_t n = 0; n < states.size(); ++n)
        states[n] = g.Yorbs[n]->State();
    form->picScreen_MouseDown(1, 0, x, y);
    int struck = 0;
    // The one change a shot may cause is from state 1 to state 2. Several yorbs may be struck at
    // once, so they are counted.
    for (size_t n = 0; n < states.size(); ++n) {
        const int32_t now = g.Yorbs[n]->State();
        if (now == states[n])
            continue;
        if (states[n] == 1 && now == 2)
            ++struck;
        else
            fail("a shot turned a yorb from state " + std::to_string(states[n]) + " to " + std::to_string(now));
    }
    hits += struck;
    std::ostringstream at;
    at << " (shot at " << x << ", " << y << ")";
    if (g.GameState != 1 || bullets < 1) {
        if (struck != 0 || g.Bullets != bullets || g.GameScore != score)
            fail("a shot that could not fire changed the game" + at.str());
        return;
    }
    if (target && target->State() != 2)
        fail("a shot inside a flying yorb's hit box missed it" + at.str());
    // A shot costs one bullet and each hit gives one back, up to ten: 5 bullets and 2 hits leave
    // 6, while 10 bullets and 3 hits stay at 10.
    if (g.Bullets != std::min(10, bullets - 1 + struck))
        fail("the magazine holds " + std::to_string(g.Bullets) + " after a shot from " + std::to_string(bullets) +
             " that struck " + std::to_string(struck) + at.str());
    if (g.YorbCount != count - struck || g.GameScore != score + 50 * struck)
        fail("a shot that struck " + std::to_string(struck) + " left the count at " + std::to_string(g.YorbCount) +
             " and the score at " + std::to_string(g.GameScore) + at.str());
}

void SoakSession::stop()
{
    const bool inGame = game().GameState != 0;
    const int tablesBefore = tablesShown_;
    // Armed only in a game. Otherwise no table is expected, and the unused answer would keep
    // pendingAnswers_ raised and make closeStrayWindow wait on unrelated windows.
    if (inGame)
        answerTable();
    command(form->mnuStop, StopButton);
    if (!inGame)
        return;
    ++stops;
    if (tablesShown_ != tablesBefore + 1 || game().GameState != 0)
        fail("Stop did not end the game through the table");
}

void SoakSession::answerGameOver()
{
    ++pendingAnswers_;
    answerWhenOpen<frmGameOver>([this](frmGameOver& window) {
        --pendingAnswers_;
        strayCandidate_ = nullptr;
        ++gameOversShown_;
        if (game().GameState != 2)
            fail("the game-over window opened in state " + std::to_string(game().GameState));
        // The losing tick is still running while its window is open, so a further timer event must
        // leave TickCount alone.
        const int32_t tickCount = game().TickCount;
        tickAndCheck();
        if (game().TickCount != tickCount)
            fail("a timer event ran a tick inside the losing tick");
        // Mostly Close, which hands the score on; now and then the title bar, which does not.
        if (script_.chance(0.8)) {
            // Close leads on to the high-score table, whose answer must be armed before the click.
            answerTable();
            window.cmdClose->click();
        } else {
            window.close();
        }
    });
}

void SoakSession::answerTable()
{
    ++pendingAnswers_;
    answerWhenOpen<frmHiScoresWindow>([this](frmHiScoresWindow& table) {
        --pendingAnswers_;
        strayCandidate_ = nullptr;
        ++tablesShown_;
        for (int n = script_.below(3); n > 0 && failure_.empty(); --n)
            tickAndCheck();
        if (script_.chance(0.8))
            table.cmdClose->click();
        else
            table.close();
    });
}

void SoakSession::tickAndCheck()
{
    form->tmrGame_Timer();
    // Handlers for windows opened by the tick may already have failed; the first cause is kept and
    // the checks are skipped.
    if (!failure_.empty())
        return;
    std::string broken = BrokenBounds(game());
    // back() is undefined on an empty list, hence the test for empty.
    broken += growth.grown(messages.calls().size(), messages.calls().empty() ? "" : messages.calls().back().text);
    if (!broken.empty())
        fail(broken);
}

void SoakSession::closeStrayWindow(QWidget* window)
{
    // An armed answer takes its window within a few polls; a window left open for a second is nobody's.
    if (pendingAnswers_ > 0) {
        // The count belongs to one window and restarts for another. As strayCandidate_ is a
        // QPointer, it turns null when its window is deleted, so a new window at the same address
        // does not inherit the count.
        if (window != strayCandidate_) {
            strayCandidate_ = window;
            strayPolls_ = 0;
        }
        // With an answer pending, the first 199 polls are let pass and the 200th fails; with none
        // pending, the first poll does.
        if (++strayPolls_ < 200)
            return;
    }
    fail(std::string("a window nobody expected opened: ") + window->metaObject()->className());
    window->close();
}

void SoakSession::fail(const std::string& what)
{
    // Later failures are often consequences of the first, so they are dropped.
    if (!failure_.empty())
        return;
    std::ostringstream out;
    out << "seed " << seed << (growth.started() ? ", tick " : ", warm-up tick ") << ticks << " ("
        << MoveName(lastMove_) << " in state " << game().GameState << "): " << what;
    failure_ = out.str();
}
