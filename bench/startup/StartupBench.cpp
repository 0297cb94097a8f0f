// Start-up from exec to the first frame drawn, the game against a bare Qt window painting one
// 600 by 400 image, launched in turns; also their peak resident sets at that frame.
// Argument: the number of paired rounds (default 1000).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "ChildProcess.h"
#include "Samples.h"

namespace {
// The two ratio goals are met at the limit itself, while the warm start has to stay under its own:
// a ratio of exactly 1.5 passes, a median of exactly 150 ms does not.
constexpr double kRatioGoal = 1.5;
constexpr double kWarmGoalMs = 150;
constexpr double kMemoryRatioGoal = 1.5;
constexpr int kWarmUpRounds = 5;

// Milliseconds from exec to each point a program reports, and its peak resident set.
struct Launch {
    double toMain, toApplication, toWindowBuilt, toFirstPaint, toFirstFrame, peakKiB;
};

// Runs one program to its exit and turns its absolute clock readings into milliseconds since the
// launch. A start at 5,000,000,000 ns and a first frame at 5,120,000,000 ns give 120 ms. A failed
// program or a missing value ends the launcher.
Launch Run(const std::string& program, bool isGame)
{
    ChildProcess child({program});
    child.finishOrExit();
    const double start = double(child.startedAt());
    auto at = [&](const char* name) { return (child.value(name) - start) / 1e6; };
    const double frame = at("first-frame-ns");
    // For the bare window the first paint is the first frame, so one reading fills both fields.
    // The two zeros stand for milestones it does not report, and main reads those fields from the
    // game's launches only.
    if (!isGame)
        return {at("main-entered-ns"), 0, 0, frame, frame, child.value("peak-rss-kib")};
    return {at("main-entered-ns"), at("application-made-ns"), at("window-built-ns"), at("first-paint-ns"), frame,
            child.value("peak-rss-kib")};
}

// The statistics sort a copy, so values stay in round order. At least one value has to be added
// before either is asked for.
struct Series {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double median() const { return Median(values); }
    // Nearest rank, without interpolation: of 1000 values this is the 900th smallest, and the
    // median is the 500th.
    double p90() const { return Percentile(values, 0.9); }
};
} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
    SetBenchEnvironment();
    const std::string folder = ExecutableFolder();
    const std::string game = folder + "/bench_startup_game", bare = folder + "/bench_bare_window";
    // The first launches fill the file cache; the figures are for warm starts.
    for (int i = 0; i < kWarmUpRounds; ++i) {
        // These results are dropped; a program that cannot start or report also ends the launcher
        // here, before any round is measured.
        Run(game, true);
        Run(bare, false);
    }
    Series frameRatio, paintRatio, memoryRatio, ours, theirs, ourPaint, ourMain, theirMain, ourApp, ourBuilt, ourPeak,
        theirPeak;
    for (int round = 0; round < rounds; ++round) {
        Launch g{}, b{};
        // The game goes first in even rounds and second in odd ones, so an effect of launch order
        // falls on both programs alike.
        if (round % 2 == 0) {
            g = Run(game, true);
            b = Run(bare, false);
        } else {
            b = Run(bare, false);
            g = Run(game, true);
        }
        // The ratio is taken within a round, so a slow spell of the machine that covers both
        // launches largely cancels out: 180 ms against 150 ms gives 1.2. The medians printed later
        // are medians of these ratios, not ratios of medians.
        frameRatio.add(g.toFirstFrame / b.toFirstFrame);
        paintRatio.add(g.toFirstPaint / b.toFirstPaint);
        memoryRatio.add(g.peakKiB / b.peakKiB);
        ours.add(g.toFirstFrame);
        theirs.add(b.toFirstFrame);
        ourPaint.add(g.toFirstPaint);
        ourMain.add(g.toMain);
        theirMain.add(b.toMain);
        ourApp.add(g.toApplication);
        ourBuilt.add(g.toWindowBuilt);
        ourPeak.add(g.peakKiB);
        theirPeak.add(b.peakKiB);
    }
    std::printf("rounds %d (order alternating, after %d warm-up launches of each)\n", rounds, kWarmUpRounds);
    std::printf("bare window     first paint  median %6.1f ms  p90 %6.1f ms  (main entered at %.1f ms)\n",
                theirs.median(), theirs.p90(), theirMain.median());
    std::printf("game            first frame  median %6.1f ms  p90 %6.1f ms  (goal < %.0f ms)\n", ours.median(),
                ours.p90(), kWarmGoalMs);
    std::printf("game milestones main %.1f, QApplication %.1f, window built %.1f, first paint %.1f, first tick "
                "frame %.1f ms\n",
                ourMain.median(), ourApp.median(), ourBuilt.median(), ourPaint.median(), ours.median());
    std::printf("ratio first tick frame / bare paint  median %.3f  p90 %.3f  (goal <= %.1f)\n", frameRatio.median(),
                frameRatio.p90(), kRatioGoal);
    std::printf("ratio first paint / bare paint       median %.3f  p90 %.3f\n", paintRatio.median(),
                paintRatio.p90());
    std::printf("peak RSS at first frame  game %.0f KiB  bare %.0f KiB  ratio median %.3f  (goal <= %.1f)\n",
                ourPeak.median(), theirPeak.median(), memoryRatio.median(), kMemoryRatioGoal);
    const bool timeMet = frameRatio.median() <= kRatioGoal, warmMet = ours.median() < kWarmGoalMs,
               memoryMet = memoryRatio.median() <= kMemoryRatioGoal;
    std::printf("start-up ratio %s, warm start-up %s, peak RSS ratio %s\n", timeMet ? "met" : "MISSED",
                warmMet ? "met" : "MISSED", memoryMet ? "met" : "MISSED");
    // A missed goal exits with 2, which a caller can tell from the 3 that ChildProcess uses when a
    // program cannot be run or read.
    return timeMet && warmMet && memoryMet ? 0 : 2;
}
