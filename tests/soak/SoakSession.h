#pragma once
#include <QPointer>
#include <cstdint>
#include <string>

#include "GameFixture.h"
#include "GrowthWatch.h"
#include "PlayerScript.h"

// The real game in its window, played by a scripted player on the real random
// generator, checked after every tick. Seed and length come from the environment
// (YORBS_SOAK_SEED, YORBS_SOAK_TICKS) so that CTest can run shards side by side.
class SoakSession : public GameFixture {
protected:
    SoakSession();

    // Walks every window and command once, so that what start-up builds lazily is built; then takes the baselines.
    void warmUp();
    // One scripted move, then one tick.
    void step();
    const std::string& failure() const { return failure_; }

    uint32_t seed = 0;
    int64_t ticksWanted = 0;
    int64_t ticks = 0;
    int64_t lostGames = 0;
    int64_t stops = 0;
    int64_t hits = 0;
    int64_t prompts = 0;
    GrowthWatch growth;

private:
    void perform(PlayerMove move);
    void command(QAction* menuItem, int toolbarButton);
    void shoot(float x, float y, const clsYorb* target);
    void aimedShot();
    void stop();
    // A timer event as the timer delivers it, then the checks.
    void tickAndCheck();
    void answerGameOver();
    void answerTable();
    void fail(const std::string& what);
    void closeStrayWindow(QWidget* window);

    PlayerScript script_;
    InputRecorder names_;
    PlayerMove lastMove_ = PlayerMove::Wait;
    int gameOversShown_ = 0;
    int tablesShown_ = 0;
    // Windows armed to be answered and not yet open; any other modal window is a fault, closed so the run goes on.
    int pendingAnswers_ = 0;
    QPointer<QWidget> strayCandidate_;
    int strayPolls_ = 0;
    WhenModal strayWindows_;
    std::string failure_;
};
