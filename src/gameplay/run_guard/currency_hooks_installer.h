// Connects the currency model to the game: reward points picked up while the level is in progress go to
// the run guard's level cash pool, and the server caps on balances may be released only for a guest who
// is not logged in. The app calls Install at start-up, after the earliest stage reset the hooks.
#pragma once

namespace Virelo {

class CurrencyHooksInstaller {
public:
    static void Install();
};

}  // namespace Virelo
