// The per-level reward caps and the level cash a save may report, band by band and at the band edges.
#include "gameplay/progress/level_rp_limits.h"

#include <gtest/gtest.h>

#include <limits>

namespace GameplayTest {
namespace {

using Virelo::LevelRpLimits;

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

TEST(LevelRpLimitsTest, CapsAndMaximaFollowTheBands) {
    struct Case {
        int level, cap, maxFor;
    };
    // Each maximum equals 600 plus 1.2 times the cap: a cap of 50 gives 600 + 60 = 660, and 10000
    // gives 12600. Level 50 is a band of its own between 49 and 51, and the last band starts at
    // 100.
    const Case cases[] = {
        {kIntMin, 10, 612}, {0, 10, 612},        {10, 10, 612},           {11, 20, 624},   {20, 20, 624},
        {21, 50, 660},      {30, 50, 660},       {31, 100, 720},          {40, 100, 720},  {41, 200, 840},
        {49, 200, 840},     {50, 10000, 12600},  {51, 400, 1080},         {90, 400, 1080}, {91, 500, 1200},
        {99, 500, 1200},    {100, 25000, 30600}, {kIntMax, 25000, 30600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelRpLimits::RewardCap(c.level), c.cap) << "level " << c.level;
        EXPECT_EQ(LevelRpLimits::MaxLevelCashFor(c.level), c.maxFor) << "level " << c.level;
    }
}

TEST(LevelRpLimitsTest, TheMaximumAlsoAllowsThePreviousLevelsAndLevelOneAllowsLevelHundreds) {
    struct Case {
        int level, max;
    };
    // The result is the larger maximum of the level and the one before it. Level 51 has 1080 of
    // its own but gets 12600 from level 50, while level 52 is back to 1080. Levels of 1 and below
    // get level 100's 30600, and kIntMin shows that taking the previous level does not overflow.
    const Case cases[] = {{kIntMin, 30600}, {0, 30600},   {1, 30600},   {2, 612},
                          {11, 624},        {12, 624},    {50, 12600},  {51, 12600},
                          {52, 1080},       {100, 30600}, {101, 30600}, {kIntMax, 30600}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelRpLimits::MaxLevelCash(c.level), c.max) << "level " << c.level;
}

}  // namespace
}  // namespace GameplayTest
