// Memory: the game's peak resident set over ten simulated minutes of play against the bare Qt
// window's, and the game's growth between 10 s and 10 min of play. Rounds alternate the order.
// Argument: the number of paired rounds (default 3; one round plays 30,000 ticks).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "ChildProcess.h"
#include "Samples.h"

namespace {
// Limits for each single round, not for an average over the rounds; a value equal to its limit
// still meets it.
constexpr double kPeakRatioGoal = 1.5;
constexpr double kGrowthGoalKiB = 1024;

// Runs the program in a process of its own, so that the peak memory of one run does not enter the
// next one's figures.
ChildProcess::Report RunOne(const std::string& program)
{
    ChildProcess child({program});
    child.finishOrExit();
    return child.report();
}
} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    SetBenchEnvironment();
    const std::string folder = ExecutableFolder();
    const std::string game = folder + "/bench_memory_game", bare = folder + "/bench_bare_window";
    bool allMet = true;
    for (int round = 0; round < rounds; ++round) {
        ChildProcess::Report ours, theirs;
        // Rounds 0, 2 and so on run the game first, the others the bare window, so that neither
        // always has the same place.
        if (round % 2 == 0) {
            ours = RunOne(game);
            theirs = RunOne(bare);
        } else {
            theirs = RunOne(bare);
            ours = RunOne(game);
        }
        // These names must match those the two programs print. As an example, peaks of 150000 and
        // 100000 KiB give 1.5, which is still within the goal.
        const double ratio = ours.at("peak-rss-kib") / theirs.at("peak-rss-kib");
        const double growth = ours.at("growth-kib");
        // The drawing objects have no tolerance as memory has: a single context or bitmap gained
        // since the 10 second mark misses the round.
        const bool met = ratio <= kPeakRatioGoal && growth <= kGrowthGoalKiB && ours.at("contexts-growth") == 0 &&
                         ours.at("bitmaps-growth") == 0;
        // One missed round fails the whole run, though the remaining rounds are still played and
        // printed.
        allMet = allMet && met;
        std::printf("round %d: peak game %.0f KiB, bare %.0f KiB, ratio %.3f | RSS at 10 s %.0f KiB, at 10 min "
                    "%.0f KiB, growth %+.0f KiB (%+.0f KiB after 1 min) | contexts %+.0f, bitmaps %+.0f | "
                    "%.0f games lost, %.0f windows answered | %s\n",
                    round + 1, ours.at("peak-rss-kib"), theirs.at("peak-rss-kib"), ratio, ours.at("rss-10s-kib"),
                    ours.at("rss-10min-kib"), growth, ours.at("rss-10min-kib") - ours.at("rss-1min-kib"),
                    ours.at("contexts-growth"), ours.at("bitmaps-growth"),
                    ours.at("games-lost"), ours.at("windows-answered"), met ? "met" : "MISSED");
        std::fflush(stdout);
    }
    std::printf("goals: peak <= %.1f x bare, growth <= %.0f KiB, no drawing objects gained\n%s\n", kPeakRatioGoal,
                kGrowthGoalKiB, allMet ? "all goals met" : "a goal was MISSED");
    return allMet ? 0 : 2;
}
