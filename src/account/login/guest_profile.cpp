/*
 * Resets the shared progress, currency and upgrade state to a guest's starting values, and passes
 * login requests on as a game event.
 */
#include "account/login/guest_profile.h"

#include "engine/log/debug.h"
#include "framework/currency/currency_controller.h"
#include "framework/save/save_controller.h"
#include "gameplay/flow/game_events.h"
#include "gameplay/progress/level_result.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {
namespace {

constexpr int kGuestMoney = GuestProfile::kFreshMoney;
constexpr float kGuestDamage = 1.0f;
constexpr float kGuestFireRate = 2.0f;
constexpr int kGuestHealth = 10;

}  // namespace

void GuestProfile::RequestLogin(const std::string& reason) {
    Engine::Debug::Log("[GuestProfile] Login requested: " + reason);
    GameEvents::OnLoginRequested().Raise(reason);
}

// NetworkManager::StartGuestSession calls this after it has set the guest flag and dropped the
// logged-in one, which releasing the caps depends on.
void GuestProfile::ApplyFreshGuestData() {
    SaveDataController& record = *SaveDataController::Instance();
    record.SetLevelNumber(1);
    record.SetGamesPlayed(0);
    record.SetStatus(LevelStatus::kInProgress);
    record.ClearLevelResult();
    record.ResetLevelCash();

    // The caps go before the amounts are set, so that a limit left by an account is not in force
    // for the guest's balance.
    CurrencyController::ReleaseServerCap(CurrencyType::Money);
    CurrencyController::ReleaseServerCap(CurrencyType::RewardPoints);
    CurrencyController::SetAmount(CurrencyType::Money, kGuestMoney);
    // The progress record keeps its own cash figure; both take kGuestMoney so that they agree.
    record.SetCash(kGuestMoney);
    CurrencyController::SetAmount(CurrencyType::RewardPoints, 0);

    LevelProgressGuard::ApplyServerDamage(kGuestDamage);
    LevelProgressGuard::ApplyServerFireRate(kGuestFireRate);
    LevelProgressGuard::ApplyServerHealth(kGuestHealth);

    // Saving comes after all the setters so that the save holds the complete guest state.
    SaveController::SaveGame(true, true);
    record.NotifyServerDataLoaded();
    Engine::Debug::Log("[GuestProfile] Fresh guest data applied");
}

}  // namespace Virelo
