// The game's own timer driving real playing ticks, offscreen, with a shot at a flying yorb every
// fifth tick. Arguments: the interval in milliseconds and the number of intervals to take.
#define SDL_MAIN_HANDLED
#include <QApplication>
#include <cstdlib>
#include <vector>

#include "BenchProgramFolder.h"
#include "Dialogs.h"
#include "Monotonic.h"
#include "TickReport.h"
#include "Timer.h"
#include "YorbsResources.h"
#include "frmYorbs_Main.h"

namespace {
// Where a player would click to hit the first flying yorb that shows on the picture.
bool AimAtAYorb(const modGame& game, float& x, float& y)
{
    for (const auto& yorb : game.Yorbs) {
        const int cx = yorb->PosX() + 70, cy = yorb->PosY() + 75;
        if (yorb->State() == 1 && cx >= 0 && cx < 600 && cy >= 0 && cy < 400) {
            x = float(cx);
            y = float(cy);
            return true;
        }
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int interval = argc > 1 ? std::atoi(argv[1]) : 20;
    const int events = argc > 2 ? std::atoi(argv[2]) : 500;
    InitYorbsResources();
    BenchProgramFolder folder;
    SetMsgBoxHandler([](const MsgBoxCall&) { std::exit(4); });
    SetInputBoxHandler([](const std::string&, const std::string&) { return std::string("Timing"); });

    frmYorbs_Main window;
    window.show();
    window.Game.TimerInterval = static_cast<int16_t>(interval);
    window.tmrGame->setInterval(interval);
    window.Game.GoGame();
    std::vector<int64_t> times;
    times.reserve(size_t(events + kTimerWarmUpEvents) + 1);
    // A lost game's window would hold the ticks still until the run ends; exit closes it with the loop.
    window.tmrGame->OnTimer = [&] {
        times.push_back(MonotonicNanoseconds());
        float x = 0, y = 0;
        if (times.size() % 5 == 0 && AimAtAYorb(window.Game, x, y))
            window.picScreen_MouseDown(1, 0, x, y);
        window.tmrGame_Timer();
        // After the warm-up, the first event only starts the clock: events + 1 readings make events intervals.
        if (times.size() > size_t(events + kTimerWarmUpEvents))
            app.exit(0);
    };
    app.exec();
    PrintTickReport(times, interval);
    return 0;
}
