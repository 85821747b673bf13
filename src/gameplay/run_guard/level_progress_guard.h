// The state of one level run that the progress sync relies on: the level cash pool (reward points picked
// up in the level and not yet reported), the player's progress level (the highest playable level), and
// the flags that decide whether a finished run counts as a win and is reported once. It also turns the
// server's upgrade values into upgrade stages.
//
// A run opens at OnLevelStarted and closes at the first CompleteLevel; a fail leaves it open, so a revive
// continues it. Requests outside their state change nothing. Sums saturate at the int maximum and takes
// stay within the pool. Values from the server and the save file are not trusted. Main thread only.
#pragma once

#include "framework/upgrades/upgrade_type.h"

namespace Engine {
class GameObject;
}

namespace Virelo {

class LevelProgressGuard {
public:
    // Read only by the game flow; never stored or sent.
    enum class RunResult { Won, AlreadyEnded, NotPlayed };

    static int LevelCash();
    // Only for n > 0 while the progress record's status is "IN_PROGRESS".
    static void AddLevelCash(int n);
    static int SaturatingAdd(int a, int b);
    // Takes n clamped to what the pool holds; returns what was taken.
    static int TakeLevelCash(int n);
    // Cuts the pool to max, never below 0.
    static void ClampLevelCash(int max);
    // Puts back cash a failed save had taken.
    static void RestoreLevelCash(int n);
    static void ClearLevelCash();

    // At least 1.
    static int ProgressLevel();
    // Stored as given; reads still give at least 1.
    static void SetProgressLevel(int n);
    static void AdvanceProgressLevel();

    static void OnLevelStarted();
    // Counts only the first reach of the kept finish during an open run of an active game.
    static void OnFinishReached(const Engine::GameObject* finish);
    // True once per level start.
    static bool IsFirstFailSinceStart();
    static RunResult CompleteLevel();
    static bool ConsumeWinPending();
    static bool IsWinPending();

    static void GrantContinue();
    static bool HasContinue();
    // One revive per grant.
    static bool ConsumeContinue();
    // Protection for seconds of game time, clamped to 0..10.
    static void StartReviveWindow(float seconds);
    static bool InReviveWindow();

    // The stage whose value is nearest (the first of equally near ones), then a snapshot of the record.
    static void ApplyServerUpgradeValue(Upgrades::UpgradeType type, float value);
    static void ApplyServerDamage(float value);
    static void ApplyServerFireRate(float value);
    static void ApplyServerHealth(int value);

    static void ResetStatics();
};

}  // namespace Virelo
