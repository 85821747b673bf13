// What the game flow asks of the account layer above it: the server's level runs, the progress saves,
// and the player's network state. The app installs the account layer's answer
// (GameAccount::Install).
#pragma once

namespace Virelo {

class IGameAccount {
public:
    virtual ~IGameAccount() = default;

    // A run of the 1-based level was opened here; asks the server for a level run when it can.
    virtual void OnLevelStarted(int levelNumber) = 0;
    // The end of a run, saved once per level start.
    virtual void SaveLevelResult(bool won, bool adWatched) = 0;
    // The level-complete page's save of the level just played (1-based).
    virtual void SaveLevelCompletion(int levelNumber, bool won, bool adWatched) = 0;
    // Cash collected 0 stands for the whole level cash pool.
    virtual void SaveProgress(bool force, int cashCollected, bool reset) = 0;
    // The progress record back to level 1 (and, when logged in, a reset save).
    virtual void ResetToLevelOne() = 0;
    // Logged in, not a guest, and the server's progress loaded.
    virtual bool IsReady() const = 0;

    virtual bool NetworkManagerExists() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsGuest() const = 0;
};

}  // namespace Virelo
