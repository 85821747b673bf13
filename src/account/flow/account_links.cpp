/*
 * Holds four stateless adapters, each implementing an interface of another layer by forwarding to
 * the static functions of NetworkManager, SaveDataOnNetwork and LevelRuns. Install hands one
 * instance of each to its holder, and from then on calls through the interfaces end in the same
 * shared account state. The interfaces overlap, so one function, such as SaveProgress, is reached
 * by several routes with different arguments.
 */
#include "account/flow/account_links.h"

#include <memory>

#include "account/level_runs/level_runs.h"
#include "account/network/i_account_progress.h"
#include "account/network/network_manager.h"
#include "account/progress/save_data_on_network.h"
#include "account/progress_link/i_server_progress.h"
#include "account/progress_link/server_progress.h"
#include "gameplay/account_link/account_state.h"
#include "gameplay/flow/game_account.h"

namespace Virelo {
namespace {

class NetworkAccountState final : public IAccountState {
public:
    bool IsLoggedIn() const override { return NetworkManager::PlayerLoggedIn(); }
    bool IsGuest() const override { return NetworkManager::PlayerIsGuest(); }
};

// A level start goes from here to LevelRuns, which opens the server run; results and progress go
// to SaveDataOnNetwork.
class FlowAccount final : public IGameAccount {
public:
    void OnLevelStarted(int levelNumber) override { LevelRuns::OnLevelStarted(levelNumber); }
    void SaveLevelResult(bool won, bool adWatched) override {
        SaveDataOnNetwork::SaveLevelResult(won, adWatched);
    }
    void SaveLevelCompletion(int levelNumber, bool won, bool adWatched) override {
        SaveDataOnNetwork::SaveLevelCompletion(levelNumber, won, adWatched);
    }
    void SaveProgress(bool force, int cashCollected, bool reset) override {
        SaveDataOnNetwork::SaveProgress(force, cashCollected, reset);
    }
    void ResetToLevelOne() override { SaveDataOnNetwork::ResetToLevelOne(); }
    bool IsReady() const override { return SaveDataOnNetwork::IsReady(); }
    // Asked apart from IsLoggedIn, so the flow can tell a missing manager from a player who is not
    // logged in.
    bool NetworkManagerExists() const override { return NetworkManager::Instance() != nullptr; }
    bool IsLoggedIn() const override { return NetworkManager::PlayerLoggedIn(); }
    bool IsGuest() const override { return NetworkManager::PlayerIsGuest(); }
};

class ProgressOfLogins final : public IAccountProgress {
public:
    void LoadProgress(bool discardLocal) override { SaveDataOnNetwork::LoadProgress(discardLocal); }
    // This route never forces the save; callers that need to choose go through SavedProgress
    // below.
    void SaveProgress() override { SaveDataOnNetwork::SaveProgress(false); }
    // Drops the run id and starts a new generation, so a late startLevel answer cannot set an id
    // again.
    void ResetLevelRuns() override { LevelRuns::Reset(); }
};

// LevelRuns uses this adapter through ServerProgress: IsReady decides whether a level start asks
// for a run, and Reload follows a "LEVEL_LOCKED" refusal.
class SavedProgress final : public IServerProgress {
public:
    bool IsReady() const override { return SaveDataOnNetwork::IsReady(); }
    // Keeps the pending win and the collected points, unlike a fresh load.
    void Reload() override { SaveDataOnNetwork::Reload(); }
    void LoadKeepingRun() override { SaveDataOnNetwork::LoadKeepingRun(); }
    void SaveProgress(bool force) override { SaveDataOnNetwork::SaveProgress(force); }
};

}  // namespace

void AccountLinks::Install() {
    GameAccount::Install(std::make_shared<FlowAccount>());
    AccountState::Install(std::make_shared<NetworkAccountState>());
    NetworkManager::InstallProgress(std::make_shared<ProgressOfLogins>());
    ServerProgress::Install(std::make_shared<SavedProgress>());
}

}  // namespace Virelo
