/*
 * Keeps a copy of the player's progress, pulled from the currencies, the level save, the loaded
 * level and the upgrades, or set from outside. The refresh methods only fill fields and raise no
 * events. Setting the cash or the level number writes to the owning store first, then updates the
 * copy and raises the event. The cash pool and the progress level have no copy here and are read
 * straight from the shared tallies.
 */
#include "gameplay/progress/save_data_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "framework/helpers/saturating_cast.h"
#include "framework/save/save_controller.h"
#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/account_link/account_state.h"
#include "gameplay/progress/level_rp_limits.h"
#include "gameplay/progress/progress_queries.h"
#include "gameplay/progress/run_tallies.h"
#include "gameplay/upgrades/float_upgrade.h"

namespace Virelo {
namespace {

using Upgrades::UpgradeType;

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// Null while the save is not loaded.
std::shared_ptr<LevelNumberSave> StoredLevelNumber() {
    // Null lets callers go on without a save: reading falls back to level 1, and writing skips the
    // store.
    if (!SaveController::IsSaveLoaded()) return nullptr;
    return SaveController::GetSaveObject<LevelNumberSave>(LevelNumberSave::kSaveKey);
}

int PlusOne(int n) {
    // Stored level indexes count from 0 and level numbers from 1. The largest int stays as it is,
    // since adding 1 to it would be signed overflow.
    return n == std::numeric_limits<int>::max() ? n : n + 1;
}

// The value of the upgrade's current stage; none (with the warning) when the type has no FloatUpgrade.
std::optional<double> UpgradeValue(UpgradeType type, const char* missing) {
    const std::shared_ptr<FloatUpgrade> upgrade = UpgradesController::GetUpgrade<FloatUpgrade>(type);
    if (upgrade == nullptr) {
        Engine::Debug::LogWarning(missing);
        return std::nullopt;
    }
    return static_cast<double>(upgrade->CurrentValue());
}

double RoundToDecimals(double value, double scale) {
    // Rounds halves away from zero: with scale 100, 1.256 becomes 125.6, then 126, then 1.26.
    return std::round(value * scale) / scale;
}

}  // namespace

Engine::Event<int>& SaveDataController::OnLevelNumberChanged() {
    static Engine::Event<int> event;
    return event;
}

Engine::Event<int>& SaveDataController::OnCashChanged() {
    static Engine::Event<int> event;
    return event;
}

Engine::Event<int>& SaveDataController::OnTotalRewardChanged() {
    static Engine::Event<int> event;
    return event;
}

Engine::Event<int, int>& SaveDataController::OnCompletedLevelsChanged() {
    static Engine::Event<int, int> event;
    return event;
}

Engine::Event<>& SaveDataController::OnServerDataLoaded() {
    static Engine::Event<> event;
    return event;
}

void SaveDataController::Start() {
    Snapshot();
}

// Each refresh has its own source, and one that is not ready does not stop the others: cash and
// upgrade values keep their last value, the level number falls back to 1 and the reward to 0.
void SaveDataController::Snapshot() {
    RefreshCash();
    RefreshLevelNumber();
    RefreshReward();
    RefreshDamage();
    RefreshFireRate();
    RefreshHealth();
}

int SaveDataController::RefreshCash() {
    if (!CurrencyController::IsInitialised()) {
        Engine::Debug::LogWarningf("[SaveDataController] Currencies are not initialised - cash stays {0}",
                                   cashAmount_);
        return cashAmount_;
    }
    cashAmount_ = CurrencyController::GetAmount(CurrencyType::Money);
    return cashAmount_;
}

int SaveDataController::RefreshLevelNumber() {
    const std::shared_ptr<LevelNumberSave> save = StoredLevelNumber();
    if (save == nullptr) {
        levelNumber_ = 1;
        return levelNumber_;
    }
    int index = save->LevelNumber();
    // An index past the last level plays the first one, so that is the level the record reports.
    const std::optional<int> count = ProgressQueries::Installed().levelCount();
    // With 10 levels, stored index 9 reports level 10, while stored index 10 becomes 0 and reports
    // level 1. The save itself is not changed.
    if (count.has_value() && index >= *count) index = 0;
    levelNumber_ = PlusOne(index);
    return levelNumber_;
}

int SaveDataController::RefreshReward() {
    const std::optional<LoadedLevel> level = ProgressQueries::Installed().loadedLevel();
    if (!level.has_value()) {
        rewards_ = 0;
        return rewards_;
    }
    // The cap table counts levels from 1, the loaded index from 0: index 10 is level 11 with a cap
    // of 20, so an authored reward of 35 becomes 20 and a negative one 0.
    const int cap = LevelRpLimits::RewardCap(PlusOne(level->index));
    rewards_ = std::clamp(level->rewardAmount, 0, cap);
    return rewards_;
}

void SaveDataController::RefreshDamage() {
    const std::optional<double> value = UpgradeValue(UpgradeType::Damage, "Damage upgrade not found.");
    // Two decimals are kept here, one for the fire rate and none for health.
    if (value.has_value()) damageValue_ = static_cast<float>(RoundToDecimals(*value, 100.0));
}

void SaveDataController::RefreshFireRate() {
    const std::optional<double> value = UpgradeValue(UpgradeType::FireRate, "FireRate upgrade not found.");
    if (value.has_value()) fireRateValue_ = static_cast<float>(RoundToDecimals(*value, 10.0));
}

void SaveDataController::RefreshHealth() {
    const std::optional<double> value = UpgradeValue(UpgradeType::PlayerHealth, "Health upgrade not found.");
    // The default rounding mode rounds halves to even.
    if (value.has_value()) healthValue_ = SaturatingTruncate<int>(std::nearbyint(*value));
}

void SaveDataController::SetCash(int n) {
    if (!CurrencyController::IsInitialised()) {
        Engine::Debug::LogWarningf(
            "[SaveDataController] Currencies are not initialised - SetCash({0}) ignored", n);
        return;
    }
    const int balance = CurrencyController::GetAmount(CurrencyType::Money);
    // The balance is the ceiling: with 80 held, a request for 120 is cut to 80 and a request for
    // 50 lowers the balance to 50.
    if (n > balance) {
        Engine::Debug::LogWarningf("[SaveDataController] SetCash({0}) would raise Coins above {1} - ignored",
                                   n, balance);
        n = balance;
    }
    CurrencyController::SetAmount(CurrencyType::Money, std::max(n, 0));
    // Read back from the currency, so the copy and the event carry the amount it reports after the
    // change.
    cashAmount_ = CurrencyController::GetAmount(CurrencyType::Money);
    Engine::Debug::Logf("[SaveDataController] Cash set to {0}", cashAmount_);
    OnCashChanged().Raise(cashAmount_);
}

int SaveDataController::CashCollected() {
    return RunTallies::Current().levelCash;
}

int SaveDataController::ProgressLevel() {
    return RunTallies::Current().ProgressLevel();
}

// Empties the pool that the run guard also takes from, so an amount still needed must be read
// before this.
void SaveDataController::ResetLevelCash() {
    Engine::Debug::Logf("[SaveDataController] Resetting level cash collection from {0} to 0",
                        RunTallies::Current().levelCash);
    RunTallies::Current().levelCash = 0;
}

void SaveDataController::SetGamesPlayed(int n) {
    gameplayed_ = std::max(n, 0);
    Engine::Debug::Logf("[SaveDataController] Games played set to {0}", gameplayed_);
}

void SaveDataController::SetTotalReward(int n) {
    totalReward_ = std::max(n, 0);
    Engine::Debug::Logf("[SaveDataController] Total reward set to {0}", totalReward_);
    OnTotalRewardChanged().Raise(totalReward_);
}

void SaveDataController::SetCompletedLevels(int n) {
    // Limited by the current total, so set the total first: with a total of 10, setting 12 stores
    // 10, and raising the total to 20 later does not bring the 12 back.
    completedLevels_ = n < 0 ? 0 : std::min(n, totalLevels_);
    Engine::Debug::Logf("[SaveDataController] Completed levels set to {0}/{1}", completedLevels_,
                        totalLevels_);
    NotifyCompletedLevels();
}

void SaveDataController::SetTotalLevels(int n) {
    // At least 1, which keeps the completion fraction's divisor above zero.
    totalLevels_ = std::max(n, 1);
    // A smaller total pulls the completed count down with it: 8 of 10 becomes 5 of 5 when the
    // total drops to 5.
    completedLevels_ = std::clamp(completedLevels_, 0, totalLevels_);
    Engine::Debug::Logf("[SaveDataController] Total levels set to {0}", totalLevels_);
    NotifyCompletedLevels();
}

void SaveDataController::NotifyCompletedLevels() {
    OnCompletedLevelsChanged().Raise(completedLevels_, totalLevels_);
}

void SaveDataController::SetGameCompleted(bool completed) {
    gameCompleted_ = completed;
    Engine::Debug::Logf("[SaveDataController] Game completed status: {0}", TrueOrFalse(completed));
}

// The status set here is what lets the run guard's AddLevelCash fill the pool again. The guard's
// own finish, win and continue flags are separate and are reset by its OnLevelStarted.
void SaveDataController::StartNewLevel() {
    status_ = LevelStatus::kInProgress;
    result_ = LevelResult::NONE;
    adWatched_ = false;
    ResetLevelCash();
    savedThisSession_ = false;
    Engine::Debug::Log(
        "[SaveDataController] Started new level - Status: IN_PROGRESS, Cash collected reset to 0");
}

void SaveDataController::SetStatus(std::string_view text) {
    if (text != LevelStatus::kComplete && text != LevelStatus::kInProgress) {
        Engine::Debug::LogWarningf("[SaveDataController] Invalid status '{0}', defaulting to IN_PROGRESS",
                                   text);
        status_ = LevelStatus::kInProgress;
        return;
    }
    // Copied into the record's own string, so the caller's text need not outlive the call.
    status_ = text;
    Engine::Debug::Logf("[SaveDataController] Game status set to: {0}", status_);
}

void SaveDataController::SetLevelResult(LevelResult result, bool adWatched) {
    result_ = result;
    adWatched_ = adWatched;
    // The status also decides whether picked-up cash still reaches the pool: WIN closes it, LOSS
    // opens it, NONE leaves it as it was.
    if (result == LevelResult::WIN) status_ = LevelStatus::kComplete;
    if (result == LevelResult::LOSS) status_ = LevelStatus::kInProgress;
    Engine::Debug::Logf("[SaveDataController] Level result set to: {0}, Status: {1}, Ad watched: {2}",
                        LevelResultName(result), status_, TrueOrFalse(adWatched));
}

// Unlike StartNewLevel, this leaves the level cash pool and the saved mark untouched.
void SaveDataController::ClearLevelResult() {
    status_ = LevelStatus::kInProgress;
    result_ = LevelResult::NONE;
    adWatched_ = false;
}

bool SaveDataController::IsOnline() {
    return AccountState::IsOnline();
}

void SaveDataController::SetLevelNumber(int n) {
    // The limit comes before the store is written, or the save would keep a level beyond the
    // progress. With progress level 5, an online request for 8 gives 5; offline, 8 is taken as
    // given.
    if (IsOnline() && n > ProgressLevel()) {
        Engine::Debug::LogWarningf("[SaveDataController] Level {0} is past the player's progress - using {1}",
                                   n, ProgressLevel());
        n = ProgressLevel();
    }
    if (const std::shared_ptr<LevelNumberSave> save = StoredLevelNumber()) {
        // The save holds an index from 0: level 5 is stored as 4, and anything below 2 as 0.
        save->SetLevelNumber(n < 2 ? 0 : n - 1);
        SaveController::MarkSaveRequired();
    }
    const int old = levelNumber_;
    // The copy changes even when there was no loaded save to write; a later RefreshLevelNumber
    // then goes by the store and not by this value.
    levelNumber_ = n < 2 ? 1 : n;
    Engine::Debug::Logf("[SaveDataController] Level number updated from {0} to {1}, Status: {2}", old,
                        levelNumber_, status_);
    // Both notices come last, so listeners that read the record or the save find the new level.
    // They go out even when the number is unchanged.
    OnLevelNumberChanged().Raise(levelNumber_);
    ProgressQueries::Installed().levelChanged();
}

// Changes no field itself, so the record must be filled before the call for listeners to read the
// new values.
void SaveDataController::NotifyServerDataLoaded() {
    OnServerDataLoaded().Raise();
    Engine::Debug::Logf("[SaveDataController] All server data loaded - Level: {0}, Cash: {1}, Status: {2}",
                        levelNumber_, cashAmount_, status_);
}

float SaveDataController::CompletionFraction() const {
    if (totalLevels_ == 0) return 0.0f;
    // Both sides are cast because integer division would give 0 for 3 of 10 instead of 0.3.
    return static_cast<float>(completedLevels_) / static_cast<float>(totalLevels_);
}

bool SaveDataController::HasNextLevel() const {
    return levelNumber_ < totalLevels_ && !gameCompleted_;
}

int SaveDataController::NextLevelNumber() const {
    // Stops at the total: on level 10 of 10 the next number is 10 again, so HasNextLevel is the
    // one to ask whether another level exists.
    return std::min(PlusOne(levelNumber_), totalLevels_);
}

}  // namespace Virelo
