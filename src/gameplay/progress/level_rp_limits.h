// The reward points a level may give and the most level cash one save may report for it. The server holds
// the same table, so odd steps (level 50, level 100 and above) stay as they are.
#pragma once

namespace Virelo {

class LevelRpLimits {
public:
    // level is 1-based; 0 and negatives read as the first band.
    static int RewardCap(int level);
    // The cap, a fifth of it more (halves to even), and a fixed allowance of 600.
    static int MaxLevelCashFor(int level);
    // The larger of this level's and the previous level's maximum; below level 2 the "previous" level is
    // 100, so a player whose level number was reset may still report a late level's cash.
    static int MaxLevelCash(int level);
};

}  // namespace Virelo
