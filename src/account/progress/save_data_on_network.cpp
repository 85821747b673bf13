#include "account/progress/save_data_on_network.h"

#include "account/network/network_manager.h"
#include "engine/core/startup_stages.h"
#include "engine/log/check.h"
#include "engine/log/debug.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {
namespace {

struct NetworkSaveState {
    SaveDataOnNetwork::PendingWin pendingWin;
    bool progressLoaded = false;
};

NetworkSaveState& State() {
    ENGINE_ASSERT_MAIN_THREAD();
    static NetworkSaveState state;
    return state;
}

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "SaveDataOnNetwork.ResetStatics",
                                                   [] { SaveDataOnNetwork::ResetStatics(); });

SaveDataController& Record() {
    return *SaveDataController::Instance();
}

}  // namespace

bool SaveDataOnNetwork::IsReady() {
    return NetworkManager::PlayerLoggedIn() && !NetworkManager::PlayerIsGuest() && State().progressLoaded;
}

void SaveDataOnNetwork::StartSave() {
    if (!NetworkManager::PlayerLoggedIn()) {
        Engine::Debug::LogWarning("Cannot save game data. User is not logged in.");
        return;
    }
    // A logged-in player exists only with the backend client, which sends the record from here.
}

void SaveDataOnNetwork::SaveProgress(bool /*force*/, int cashCollected, bool reset) {
    if (NetworkManager::PlayerIsGuest()) return;
    SaveDataController& record = Record();
    record.Snapshot();
    const int cash = record.RefreshCash();
    const int collected = cashCollected == 0 ? SaveDataController::CashCollected() : cashCollected;
    Engine::Debug::Logf(
        "[SaveDataOnNetwork] Saving with cash: {0}, cash collected this level: {1}, isReset: {2}", cash,
        collected, reset ? "True" : "False");
    StartSave();
}

void SaveDataOnNetwork::LoadProgress(bool /*discardLocal*/) {}

void SaveDataOnNetwork::SaveLevelResult(bool won, bool adWatched) {
    SaveDataController& record = Record();
    if (record.SavedThisSession()) {
        Engine::Debug::LogWarning(
            "[SaveDataOnNetwork] Already saved this session, skipping duplicate save...");
        return;
    }
    record.SetLevelResult(won ? LevelResult::WIN : LevelResult::LOSS, adWatched);
    record.SetStatus(won ? LevelStatus::kComplete : LevelStatus::kInProgress);
    const int pool = SaveDataController::CashCollected();
    record.MarkSavedThisSession();
    SaveProgress(true, pool, false);
    Engine::Debug::Logf(
        "[SaveDataOnNetwork] Level completion saved - Result: {0}, Status: {1}, CashCollected: {2}",
        LevelResultName(record.Result()), record.Status(), pool);
}

void SaveDataOnNetwork::SaveLevelCompletion(int level, bool won, bool adWatched) {
    LevelResult result = LevelResult::LOSS;
    if (won) {
        if (!LevelProgressGuard::ConsumeWinPending()) {
            Engine::Debug::LogWarning(
                "[SaveDataOnNetwork] No finished level to report as a win - save skipped");
            return;
        }
        State().pendingWin = PendingWin{true, level};
        result = LevelResult::WIN;
    }
    SaveDataController& record = Record();
    record.SetLevelResult(result, adWatched);
    record.SetStatus(won ? LevelStatus::kComplete : LevelStatus::kInProgress);
    record.RefreshCash();
    record.RefreshReward();
    Engine::Debug::Logf(
        "[SaveDataOnNetwork] Saving level completion - Level: {0}, Result: {1}, CashCollected: {2}", level,
        LevelResultName(result), SaveDataController::CashCollected());
    if (NetworkManager::PlayerLoggedIn()) StartSave();
}

void SaveDataOnNetwork::ResetToLevelOne() {
    SaveDataController& record = Record();
    record.SetLevelNumber(1);
    LevelProgressGuard::SetProgressLevel(1);
    record.RefreshCash();
    record.ClearLevelResult();
    record.SetStatus(LevelStatus::kInProgress);
    record.ResetLevelCash();
    record.ClearSavedThisSession();
    Engine::Debug::Log("[SaveDataOnNetwork] Resetting game to level 1");
    if (NetworkManager::PlayerLoggedIn()) StartSave();
}

const SaveDataOnNetwork::PendingWin& SaveDataOnNetwork::Pending() {
    return State().pendingWin;
}

void SaveDataOnNetwork::ResetStatics() {
    State() = NetworkSaveState{};
}

}  // namespace Virelo
