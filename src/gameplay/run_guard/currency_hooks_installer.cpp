/*
 * Fills the currency hooks with functions that ask the game each time they run, not once at
 * installation.
 */
#include "gameplay/run_guard/currency_hooks_installer.h"

#include <string>

#include "framework/currency/currency_hooks.h"
#include "gameplay/account_link/account_state.h"
#include "gameplay/progress/save_data_controller.h"
#include "gameplay/run_guard/level_progress_guard.h"

namespace Virelo {

void CurrencyHooksInstaller::Install() {
    CurrencyHooks& hooks = CurrencyHooks::Installed();
    hooks.levelStatus = [] { return SaveDataController::Instance()->Status(); };
    // Returns the pool's total, not the amount added; outside IN_PROGRESS that total is simply
    // unchanged.
    hooks.addLevelCash = [](int amount) {
        LevelProgressGuard::AddLevelCash(amount);
        return LevelProgressGuard::LevelCash();
    };
    hooks.isGuestNotLoggedIn = [] { return AccountState::IsGuestNotLoggedIn(); };
}

}  // namespace Virelo
