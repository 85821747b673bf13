// The stage of the level being run: 1 up to the first-stage finish, 2 beyond it. The level controller sets
// it; the squad reads it when its last character falls (a loss before the finish, a win beyond it).
#pragma once

namespace Virelo {

class LevelStage {
public:
    static int Current();
    static void Set(int stage);
    static void ResetStatics();
};

}  // namespace Virelo
