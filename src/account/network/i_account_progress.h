// What a login or a logout changes in the player's progress. The progress saves and the level runs sit
// above the network manager (they ask it who is logged in), so they implement this and the account links
// install it; until then nothing happens.
#pragma once

namespace Virelo {

class IAccountProgress {
public:
    virtual ~IAccountProgress() = default;
    // A login completed; a guest's local progress gives way to the server's.
    virtual void LoadProgress(bool discardLocal) = 0;
    // The token balance was set from the server: an unforced progress save.
    virtual void SaveProgress() = 0;
    // A logout: the level runs of the old account end.
    virtual void ResetLevelRuns() = 0;
};

}  // namespace Virelo
