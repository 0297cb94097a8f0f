// A long scripted session of the real game stays in bounds at every tick, and nothing it holds grows.
#include <gtest/gtest.h>

#include "SoakSession.h"

TEST_F(SoakSession, EveryTickKeepsTheGameInBoundsAndNothingGrows)
{
    warmUp();
    ASSERT_EQ(failure(), "") << "during the warm-up";
    while (ticks < ticksWanted && failure().empty())
        step();
    EXPECT_EQ(failure(), "");
    std::cout << "seed " << seed << ": " << ticks << " ticks, " << lostGames << " lost games, " << stops
              << " stops, " << hits << " hits, " << prompts << " name prompts; resident memory "
              << (GrowthWatch::MemoryIsMeaningful
                      ? "grew at most " + std::to_string(growth.peakMemoryGrowth() / 1024) + " KiB"
                      : std::string("not watched under AddressSanitizer"))
              << " (slack " << GrowthWatch::MemorySlack / 1024 << " KiB)\n";
    EXPECT_GT(lostGames, ticks / 5000) << "the script should lose a game every few thousand ticks";
    EXPECT_GT(stops, 0);
    EXPECT_GT(prompts, 0);
}
