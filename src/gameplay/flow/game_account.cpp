/*
 * Gives the game flow one account service to talk to, with a do-nothing account as the slot's
 * fallback, and resets the slot in a hook at the earliest startup stage.
 */
#include "gameplay/flow/game_account.h"

#include "engine/core/startup_stages.h"
#include "gameplay/flow/service_slot.h"

namespace Virelo {
namespace {

// Lets callers use the account without a null check. Its false answers also steer the flow: not
// ready skips the clamp of the stored level to the progress, and no network manager skips the
// guest's fail penalty.
class NoGameAccount final : public IGameAccount {
public:
    void OnLevelStarted(int /*levelNumber*/) override {}
    void SaveLevelResult(bool /*won*/, bool /*adWatched*/) override {}
    void SaveLevelCompletion(int /*levelNumber*/, bool /*won*/, bool /*adWatched*/) override {}
    void SaveProgress(bool /*force*/, int /*cashCollected*/, bool /*reset*/) override {}
    void ResetToLevelOne() override {}
    bool IsReady() const override { return false; }
    bool NetworkManagerExists() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    bool IsGuest() const override { return false; }
};

using Slot = ServiceSlot<IGameAccount, NoGameAccount>;

const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest, "GameAccount.Reset",
                                                   [] { GameAccount::Reset(); });

}  // namespace

IGameAccount& GameAccount::Installed() {
    return Slot::Get();
}

void GameAccount::Install(std::shared_ptr<IGameAccount> service) {
    Slot::Install(std::move(service));
}

void GameAccount::Reset() {
    Slot::Reset();
}

}  // namespace Virelo
