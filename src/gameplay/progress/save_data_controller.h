// The in-memory record of the player's progress that the progress sync sends to the server and fills
// from it: level number, the level's reward, the money balance, the three upgrade values, totals, the
// level status and result, and whether a run's end was saved since the last level start.
//
// It stores nothing of its own: the level index lives in the "Level Number Save" object, money in the
// currencies, upgrade levels in the upgrades, and the level cash pool and progress level in the run
// guard. The record mirrors them and raises its events when its values change. A process-wide component,
// made on first use; it takes a snapshot when it starts. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/event/event.h"
#include "framework/singleton/singleton.h"
#include "gameplay/progress/level_number_save.h"
#include "gameplay/progress/level_result.h"

namespace Virelo {

class SaveDataController : public Singleton<SaveDataController> {
    ENGINE_COMPONENT(SaveDataController, "Virelo.SaveDataController")
public:
    // New level number.
    static Engine::Event<int>& OnLevelNumberChanged();
    // New cash amount.
    static Engine::Event<int>& OnCashChanged();
    // New total reward.
    static Engine::Event<int>& OnTotalRewardChanged();
    // Completed levels, total levels.
    static Engine::Event<int, int>& OnCompletedLevelsChanged();
    static Engine::Event<>& OnServerDataLoaded();

    void Start() override;

    // Cash, level number, reward and the three upgrade values read afresh.
    void Snapshot();
    int RefreshCash();
    int RefreshLevelNumber();
    int RefreshReward();
    void RefreshDamage();
    void RefreshFireRate();
    void RefreshHealth();

    // Never raises Money; negatives become 0.
    void SetCash(int n);
    // The run guard's level cash pool and progress level.
    static int CashCollected();
    static int ProgressLevel();
    void ResetLevelCash();

    void SetGamesPlayed(int n);
    void SetTotalReward(int n);
    void SetCompletedLevels(int n);
    void SetTotalLevels(int n);
    void NotifyCompletedLevels();
    void SetGameCompleted(bool completed);

    // Status "IN_PROGRESS", result NONE, no advertisement, an empty pool, nothing saved yet.
    void StartNewLevel();
    // Only "IN_PROGRESS" and "COMPLETE" are stored; any other text stores "IN_PROGRESS" with a warning.
    void SetStatus(std::string_view text);
    // WIN completes the level, LOSS puts it back in progress, NONE leaves the status.
    void SetLevelResult(LevelResult result, bool adWatched);
    void ClearLevelResult();
    const std::string& Status() const { return status_; }
    LevelResult Result() const { return result_; }
    bool AdWatched() const { return adWatched_; }

    // Logged in and not a guest.
    static bool IsOnline();
    // An online player cannot go past the progress level.
    void SetLevelNumber(int n);
    void NotifyServerDataLoaded();

    void MarkSavedThisSession() { savedThisSession_ = true; }
    void ClearSavedThisSession() { savedThisSession_ = false; }
    bool SavedThisSession() const { return savedThisSession_; }

    int LevelNumber() const { return levelNumber_; }
    int Rewards() const { return rewards_; }
    int CashAmount() const { return cashAmount_; }
    int GamesPlayed() const { return gameplayed_; }
    int TotalReward() const { return totalReward_; }
    int CompletedLevels() const { return completedLevels_; }
    int TotalLevels() const { return totalLevels_; }
    bool GameCompleted() const { return gameCompleted_; }
    float CompletionFraction() const;
    bool HasNextLevel() const;
    int NextLevelNumber() const;

    float DamageValue() const { return damageValue_; }
    void SetDamageValue(float value) { damageValue_ = value; }
    float FireRateValue() const { return fireRateValue_; }
    void SetFireRateValue(float value) { fireRateValue_ = value; }
    int HealthValue() const { return healthValue_; }
    void SetHealthValue(int value) { healthValue_ = value; }

private:
    int levelNumber_ = 1;
    int rewards_ = 10;
    int cashAmount_ = 100;
    float damageValue_ = 1.0f;
    float fireRateValue_ = 2.0f;
    int healthValue_ = 10;
    int totalReward_ = 0;
    int gameplayed_ = 0;
    int completedLevels_ = 0;
    int totalLevels_ = 10;
    bool gameCompleted_ = false;
    std::string status_{LevelStatus::kInProgress};
    LevelResult result_ = LevelResult::NONE;
    bool adWatched_ = false;
    bool savedThisSession_ = false;
};

}  // namespace Virelo
