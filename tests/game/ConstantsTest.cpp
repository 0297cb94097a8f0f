// RandomPercent maps one draw onto 1 up to but not including 101.
#include <cmath>
#include <gtest/gtest.h>

#include "Constants.h"
#include "TestSupport.h"

TEST(RandomPercent, MapsADrawOntoOneToBelowHundredAndOne)
{
    const std::pair<float, double> cases[] = {
        {0.0f, 1.0}, {0.49f, 0.49f * 100.0 + 1}, {0.5f, 51.0}, {0.99999994f, 0.99999994f * 100.0 + 1},
    };
    for (const auto& [draw, expected] : cases) {
        ScriptedRandom script({draw});
        EXPECT_DOUBLE_EQ(Constants::RandomPercent(), expected) << draw;
    }
    // The side test's border: a draw of 0.49 reaches 50, the draw just below it does not.
    ScriptedRandom script({0.49f, std::nextafter(0.49f, 0.0f)});
    EXPECT_GE(Constants::RandomPercent(), 50.0);
    EXPECT_LT(Constants::RandomPercent(), 50.0);
}
