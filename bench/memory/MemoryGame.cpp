// Ten minutes of play at 20 ms a tick, simulated: 30,000 playing ticks driven at full speed with a
// script of shots, misses, pauses, speed and sound commands, stopped games and lost ones (their
// windows and the name prompt answered for the player). Reports the resident set after 10 s, 1 min
// and 10 min of simulated play, the peak, and the drawing objects gained.
#define SDL_MAIN_HANDLED
#include <QApplication>
#include <cstdio>

#include "BenchProgramFolder.h"
#include "Dialogs.h"
#include "Gdi.h"
#include "ModalAnswerer.h"
#include "ProcStatus.h"
#include "Timer.h"
#include "YorbsResources.h"
#include "frmYorbs_Main.h"

namespace {
constexpr int kTicks = 30000;
constexpr int kTicksIn10s = 500;
constexpr int kTicksIn1min = 3000;
constexpr int kGameTicks = 1500;

void Report(const char* name, long long value) { std::printf("%s %lld\n", name, value); }

// Shoots the first yorb in flight whose middle shows on the picture, as a player would.
void ShootAYorb(frmYorbs_Main& window)
{
    for (const auto& yorb : window.Game.Yorbs) {
        const int x = yorb->PosX() + 70, y = yorb->PosY() + 75;
        if (yorb->State() == 1 && x >= 0 && x < 600 && y >= 0 && y < 400) {
            window.picScreen_MouseDown(1, 0, float(x), float(y));
            return;
        }
    }
}

// One tick of the script: which command, if any, the player gives before the timer fires.
void Play(frmYorbs_Main& window, int tick)
{
    const int phase = tick % kGameTicks;
    // Every other game is let go after its first ten seconds, until the sky fills and it is lost.
    const bool defending = (tick / kGameTicks) % 2 == 0 || phase < 300;
    if (phase == 0)
        window.mnuGo_Click();
    if (defending && phase % 4 == 0)
        ShootAYorb(window);
    if (phase % 9 == 0)
        window.picScreen_MouseDown(1, 0, 5, 395);
    switch (phase) {
    case 100: window.mnuIncreseSpeed_Click(); break;
    case 200: window.mnuDecreaseSpeed_Click(); break;
    case 500: window.mnuPause_Click(); break;
    case 520: window.mnuGo_Click(); break;
    case 700:
    case 760: window.mnuSound_Click(); break;
    case kGameTicks - 1: window.mnuStop_Click(); break;
    default: break;
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitYorbsResources();
    BenchProgramFolder folder;
    SetMsgBoxHandler([](const MsgBoxCall& call) {
        std::fprintf(stderr, "unexpected message: %s\n", call.text.c_str());
        std::exit(4);
    });
    SetInputBoxHandler([](const std::string&, const std::string&) { return std::string("Memory"); });
    ModalAnswerer answerer;

    frmYorbs_Main window;
    window.tmrGame->setEnabled(false);
    window.show();
    QApplication::processEvents();
    window.Game.TimerInterval = 20;
    long long at10s = 0, at1min = 0, contextsAt10s = 0, bitmapsAt10s = 0;
    int lost = 0;
    for (int tick = 1; tick <= kTicks; ++tick) {
        Play(window, tick);
        const int32_t before = window.Game.GameState;
        window.tmrGame_Timer();
        if (before == 1 && window.Game.GameState == 0)
            ++lost;
        QApplication::processEvents();
        if (tick == kTicksIn10s) {
            at10s = ResidentKiB();
            contextsAt10s = GetGdiCounts().contextsAlive;
            bitmapsAt10s = GetGdiCounts().bitmapsAlive;
        }
        if (tick == kTicksIn1min)
            at1min = ResidentKiB();
    }
    const long long atEnd = ResidentKiB();
    const GdiCounts counts = GetGdiCounts();
    Report("ticks", kTicks);
    Report("games-lost", lost);
    Report("windows-answered", answerer.answered());
    Report("rss-10s-kib", at10s);
    Report("rss-10min-kib", atEnd);
    Report("growth-kib", atEnd - at10s);
    Report("rss-1min-kib", at1min);
    Report("contexts-growth", counts.contextsAlive - contextsAt10s);
    Report("bitmaps-growth", counts.bitmapsAlive - bitmapsAt10s);
    Report("peak-rss-kib", PeakResidentKiB());
    std::fflush(stdout);
    return 0;
}
