/*
 * Applies finished levels, resets and the redeem unlock to the local progress record and starts
 * the saves that report them. SaveLevelCompletion and ResetToLevelOne change the record first and
 * then, for a logged-in player, read their save arguments back from it, so that order matters. The
 * state queries work from flags on the live component and have an answer for when there is none.
 * The choice of load path is held in process state outside the component, and ProgressSync shares
 * it along with the record, account and balance.
 */
#include "account/progress/save_data_on_network.h"

#include "account/level_runs/level_runs.h"
#include "account/network/network_manager.h"
#include "account/progress/progress_sync.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {
namespace {

// Held apart from the component, so the flag does not depend on whether one is alive.
struct ProcessState {
    bool useLegacyProgressPath = false;
};

ProcessState& Process() {
    ENGINE_ASSERT_MAIN_THREAD();
    // Built on first use, so a caller that runs during static initialisation still finds it
    // constructed.
    static ProcessState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "SaveDataOnNetwork.ResetStatics",
                                                   [] { SaveDataOnNetwork::ResetStatics(); });

// The bound is inclusive in both save paths and in the migration: level 20 unlocks redeeming,
// level 19 does not.
constexpr int kRedeemLevel = 20;

}  // namespace

namespace ProgressSync {

SaveDataController& Record() {
    return *SaveDataController::Instance();
}

bool IsCurrentAccount(const std::string& accountId) {
    const NetworkManager* manager = NetworkManager::Instance();
    return manager != nullptr && manager->IsCurrentAccount(accountId);
}

std::string CurrentAccountId() {
    const NetworkManager* manager = NetworkManager::Instance();
    return manager != nullptr ? manager->AccountId() : std::string();
}

int Money() {
    return CurrencyController::GetAmount(CurrencyType::Money);
}

// Returned by reference so that the other half of the sync can set the flag as well as read it.
bool& LegacyPathFlag() {
    return Process().useLegacyProgressPath;
}

}  // namespace ProgressSync

using ProgressSync::Record;

SaveDataOnNetwork& SaveDataOnNetwork::Host() {
    return *Instance();
}

bool SaveDataOnNetwork::IsReady() {
    if (!NetworkManager::PlayerLoggedIn() || NetworkManager::PlayerIsGuest()) return false;
    const SaveDataOnNetwork* live = Existing();
    // No component counts as ready, because then no load is under way and nothing has disabled
    // saves. A guest or logged-out player has already been turned away above.
    return live == nullptr || (!live->loading_ && !live->savesDisabled_);
}

bool SaveDataOnNetwork::IsLoading() {
    const SaveDataOnNetwork* live = Existing();
    return live != nullptr && live->loading_;
}

bool SaveDataOnNetwork::SavesDisabled() {
    const SaveDataOnNetwork* live = Existing();
    return live != nullptr && live->savesDisabled_;
}

bool SaveDataOnNetwork::UsesLegacyProgressPath() {
    return Process().useLegacyProgressPath;
}

const SaveDataOnNetwork::PendingWin& SaveDataOnNetwork::Pending() {
    // A shared empty record stands in when there is no component, so the returned reference is
    // valid either way. Otherwise it refers into the live component and must not be kept beyond
    // it.
    static const PendingWin none;
    const SaveDataOnNetwork* live = Existing();
    return live != nullptr ? live->pendingWin_ : none;
}

void SaveDataOnNetwork::SaveLevelResult(bool won, bool adWatched) {
    SaveDataController& record = Record();
    // One result is saved per session; the mark set below blocks further calls until it is
    // cleared, as ResetToLevelOne does.
    if (record.SavedThisSession()) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] Already saved this session, skipping duplicate save...");
        return;
    }
    record.SetLevelResult(won ? LevelResult::WIN : LevelResult::LOSS, adWatched);
    record.SetStatus(won ? LevelStatus::kComplete : LevelStatus::kInProgress);
    // The refresh must stay the left operand: it updates the record's level number for a
    // logged-out player too, and swapping the two tests would skip it.
    if (record.RefreshLevelNumber() >= kRedeemLevel && NetworkManager::PlayerLoggedIn())
        TokenShopManager::UnlockRedeem();
    const int pool = SaveDataController::CashCollected();
    // Marked before the save starts, so a repeated call is refused even while that save is still
    // under way.
    record.MarkSavedThisSession();
    SaveProgress(true, pool, false);
    Engine::Debug::Logf(
        "[SaveDataOnNetwork] Level completion saved - Result: {0}, Status: {1}, CashCollected: {2}",
        LevelResultName(record.Result()), record.Status(), pool);
}

void SaveDataOnNetwork::SaveLevelCompletion(int level, bool won, bool adWatched) {
    LevelResult result = LevelResult::LOSS;
    if (won) {
        // Checked before anything is stored, so a refused win leaves both the record and
        // pendingWin_ unchanged. A loss needs no pending win and skips this block.
        if (!LevelProgressGuard::ConsumeWinPending()) {
            Engine::Debug::LogWarning(
                "[SaveDataOnNetwork] No finished level to report as a win - save skipped");
            return;
        }
        // The run id goes with the win only when the open run is of this level.
        std::optional<std::string> runId;
        if (LevelRuns::CurrentLevel() == level) runId = LevelRuns::CurrentRunId();
        // Stored ahead of the login test below, so the win is remembered on the component even
        // when nothing is sent now.
        Host().pendingWin_ = PendingWin{true, level, std::move(runId)};
        result = LevelResult::WIN;
    }
    SaveDataController& record = Record();
    record.SetLevelResult(result, adWatched);
    record.SetStatus(won ? LevelStatus::kComplete : LevelStatus::kInProgress);
    if (level >= kRedeemLevel && NetworkManager::PlayerLoggedIn()) TokenShopManager::UnlockRedeem();
    record.RefreshCash();
    const int reward = record.RefreshReward();
    const int pool = SaveDataController::CashCollected();
    Engine::Debug::Logf(
        "[SaveDataOnNetwork] Saving level completion - Level: {0}, Result: {1}, CashCollected: {2}", level,
        LevelResultName(result), pool);
    // Everything up to here is local and happens for a logged-out player as well; only the sending
    // needs an account.
    if (!NetworkManager::PlayerLoggedIn()) return;
    // SaveArgs is filled by position, and neighbours such as balance and level, or health and
    // reward, are plain numbers that could be swapped without a compile error. The level is the
    // caller's argument, not the record's own number.
    StartSave(SaveArgs{ProgressSync::CurrentAccountId(), ProgressSync::Money(), level, record.Status(),
                       record.HealthValue(), reward, result, record.DamageValue(), record.FireRateValue(),
                       adWatched, pool, false},
              {});
}

// Restarts the level progress but leaves the Money balance and the upgrades as they are, unlike
// ResetToDefaults.
void SaveDataOnNetwork::ResetToLevelOne() {
    SaveDataController& record = Record();
    record.SetLevelNumber(1);
    // The guard keeps its own progress level, so it is set together with the record's number to
    // keep the two in agreement.
    LevelProgressGuard::SetProgressLevel(1);
    record.RefreshCash();
    record.ClearLevelResult();
    record.SetStatus(LevelStatus::kInProgress);
    record.ResetLevelCash();
    // Lets SaveLevelResult save again after the restart.
    record.ClearSavedThisSession();
    Engine::Debug::Log("[SaveDataOnNetwork] Resetting game to level 1");
    if (!NetworkManager::PlayerLoggedIn()) return;
    // Sent as a WIN so that a pending win of level 1 is still reported; otherwise it goes as no result.
    StartSave(SaveArgs{ProgressSync::CurrentAccountId(), ProgressSync::Money(), 1,
                       std::string(LevelStatus::kInProgress), record.HealthValue(), 0, LevelResult::WIN,
                       record.DamageValue(), record.FireRateValue(), false, 0, true},
              {});
}

// Puts level, balances, upgrades and play count back to starting values on this side only: no save
// is started, and the saved-this-session mark and any pending win are left alone.
void SaveDataOnNetwork::ResetToDefaults() {
    SaveDataController& record = Record();
    record.SetLevelNumber(1);
    LevelProgressGuard::SetProgressLevel(1);
    CurrencyController::SetServerBalance(CurrencyType::Money, 0);
    record.SetCash(0);
    CurrencyController::SetServerBalance(CurrencyType::RewardPoints, 0);
    // The starting upgrades go through the same guard calls that LocalServerUpgrades uses for
    // values sent by the server.
    LevelProgressGuard::ApplyServerDamage(1.0f);
    LevelProgressGuard::ApplyServerHealth(10);
    LevelProgressGuard::ApplyServerFireRate(2.0f);
    record.SetGamesPlayed(0);
    record.SetStatus(LevelStatus::kInProgress);
    record.ClearLevelResult();
    record.ResetLevelCash();
}

void SaveDataOnNetwork::MigrateRedeemUnlock(const LoadGameData& data) {
    // Runs first, so that an unlock carried over from the legacy form is seen by the next test and
    // the level data is not consulted. The same test makes repeated loads harmless once the unlock
    // exists.
    TokenShopManager::MigrateLegacyRedeemUnlock();
    if (TokenShopManager::HasRedeemUnlock()) return;
    // A load without a latest level proves nothing about the player, so it unlocks nothing.
    if (!data.latestLevel || data.latestLevel->levelNo < kRedeemLevel) return;
    Engine::Debug::Logf("[SaveDataOnNetwork] Migrating redeem unlock - Level data shows level {0}",
                        data.latestLevel->levelNo);
    TokenShopManager::UnlockRedeem();
    Engine::Debug::Log("[SaveDataOnNetwork] Redeem feature migrated for existing player");
}

void SaveDataOnNetwork::ResetStatics() {
    // Replaces the whole struct, so a field added to ProcessState later is reset to its default
    // here too.
    Process() = ProcessState{};
}

}  // namespace Virelo
