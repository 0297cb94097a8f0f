// Tick timing of the game's timer against a bare Qt PreciseTimer, at 20, 50 and 70 ms, idle and
// with a busy loop on the same core (run the launcher under taskset: its programs inherit the core).
// Argument: the number of intervals per run (default 500).
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchEnvironment.h"
#include "ChildProcess.h"

namespace {
constexpr double kP99RatioGoal = 1.1;
constexpr double kDriftGoalMs = 1.0;
constexpr double kMaxAt20GoalMs = 25.0;

// A process that only spins, competing for the launcher's core until it is killed.
pid_t StartBusyLoop()
{
    const pid_t pid = fork();
    if (pid == 0) {
        volatile unsigned long spin = 0;
        for (;;)
            spin = spin + 1;
    }
    return pid;
}

ChildProcess::Report RunOne(const std::string& program, int interval, int events)
{
    ChildProcess child({program, std::to_string(interval), std::to_string(events)});
    child.finishOrExit();
    return child.report();
}
} // namespace

int main(int argc, char** argv)
{
    const int events = argc > 1 ? std::atoi(argv[1]) : 500;
    SetBenchEnvironment();
    const std::string folder = ExecutableFolder();
    const std::string game = folder + "/bench_timing_game", bare = folder + "/bench_bare_timer";
    bool allMet = true;
    int turn = 0;
    std::printf("%-5s %4s | %9s %9s %6s | %8s %8s | %9s %9s | %s\n", "load", "ms", "p99 game", "p99 bare", "ratio",
                "max game", "max bare", "drift/10s", "bare", "goals");
    for (const bool busy : {false, true}) {
        const pid_t spinner = busy ? StartBusyLoop() : -1;
        for (const int interval : {20, 50, 70}) {
            // Sequential, so neither program's wake-ups queue behind the other's; the order turns each time.
            ChildProcess::Report ours, theirs;
            if (turn++ % 2 == 0) {
                ours = RunOne(game, interval, events);
                theirs = RunOne(bare, interval, events);
            } else {
                theirs = RunOne(bare, interval, events);
                ours = RunOne(game, interval, events);
            }
            const double ratio = ours.at("p99-ms") / theirs.at("p99-ms");
            const double drift = ours.at("drift-ms-per-10s");
            const bool met = ratio <= kP99RatioGoal && std::abs(drift) < kDriftGoalMs &&
                             (interval != 20 || ours.at("max-ms") <= kMaxAt20GoalMs);
            allMet = allMet && met;
            std::printf("%-5s %4d | %9.3f %9.3f %6.3f | %8.3f %8.3f | %9.4f %9.4f | %s\n", busy ? "busy" : "idle",
                        interval, ours.at("p99-ms"), theirs.at("p99-ms"), ratio, ours.at("max-ms"),
                        theirs.at("max-ms"), drift, theirs.at("drift-ms-per-10s"), met ? "met" : "MISSED");
            std::fflush(stdout);
        }
        if (spinner > 0) {
            kill(spinner, SIGKILL);
            waitpid(spinner, nullptr, 0);
        }
    }
    std::printf("%d intervals a run; goals: p99 <= %.1f x bare, |drift| < %.0f ms per 10 s, max <= %.0f ms at 20\n",
                events, kP99RatioGoal, kDriftGoalMs, kMaxAt20GoalMs);
    std::printf("%s\n", allMet ? "all goals met" : "a goal was MISSED");
    return allMet ? 0 : 2;
}
