// The run's level cash pool and the player's progress level this session. The run guard changes them under
// its rules; the progress record reads them, so they live here, below the guard.
#pragma once

namespace Virelo {

struct RunTallies {
    int levelCash = 0;
    int progressLevel = 0;  // 0 until set: read as level 1

    int ProgressLevel() const { return progressLevel < 1 ? 1 : progressLevel; }

    static RunTallies& Current();
    static void Reset();
};

}  // namespace Virelo
