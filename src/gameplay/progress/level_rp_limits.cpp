/*
 * Turns a level number into a reward cap and, from that cap, into a ceiling on level cash.
 */
#include "gameplay/progress/level_rp_limits.h"

#include <algorithm>
#include <cmath>

namespace Virelo {

int LevelRpLimits::RewardCap(int level) {
    if (level <= 10) return 10;
    if (level <= 20) return 20;
    if (level <= 30) return 50;
    if (level <= 40) return 100;
    if (level <= 49) return 200;
    if (level == 50) return 10000;
    if (level <= 90) return 400;
    if (level <= 99) return 500;
    return 25000;
}

int LevelRpLimits::MaxLevelCashFor(int level) {
    const int cap = RewardCap(level);
    // The default rounding mode rounds halves to even.
    return cap + static_cast<int>(std::nearbyint(cap * 0.2)) + 600;
}

int LevelRpLimits::MaxLevelCash(int level) {
    // Level 1 compares its own 10 + 2 + 600 = 612 with level 100's 25000 + 5000 + 600 = 30600 and
    // gives 30600.
    const int previous = level < 2 ? 100 : level - 1;
    return std::max(MaxLevelCashFor(level), MaxLevelCashFor(previous));
}

}  // namespace Virelo
