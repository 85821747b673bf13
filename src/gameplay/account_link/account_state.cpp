/*
 * Holds one shared account state and answers the game's login questions from it, falling back to a
 * fixed offline state when none is installed. Every access goes through Installed, which asserts
 * the main thread, so no lock is used.
 */
#include "gameplay/account_link/account_state.h"

#include "engine/core/startup_stages.h"
#include "engine/log/check.h"

namespace Virelo {
namespace {

class OfflineAccountState final : public IAccountState {
public:
    bool IsLoggedIn() const override { return false; }
    bool IsGuest() const override { return false; }
};

std::shared_ptr<const IAccountState>& Installed() {
    ENGINE_ASSERT_MAIN_THREAD();
    static std::shared_ptr<const IAccountState> state;
    return state;
}

// Runs in the earliest start-up stage: a state installed before that stage is dropped, one
// installed later stays.
const Engine::StartupHookRegistration resetAtStart(Engine::StartupStage::Earliest,
                                                   "AccountState.ResetStatics",
                                                   [] { AccountState::ResetStatics(); });

}  // namespace

// The reference carries no ownership. A later Install or ResetStatics can destroy the state behind
// it, so fetch it anew instead of keeping it.
const IAccountState& AccountState::Current() {
    static const OfflineAccountState offline;
    const std::shared_ptr<const IAccountState>& state = Installed();
    return state == nullptr ? offline : *state;
}

void AccountState::Install(std::shared_ptr<const IAccountState> state) {
    Installed() = std::move(state);
}

void AccountState::ResetStatics() {
    Installed().reset();
}

bool AccountState::IsOnline() {
    const IAccountState& state = Current();
    return state.IsLoggedIn() && !state.IsGuest();
}

bool AccountState::IsGuestNotLoggedIn() {
    const IAccountState& state = Current();
    return state.IsGuest() && !state.IsLoggedIn();
}

}  // namespace Virelo
