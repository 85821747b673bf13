// The two places where the currency controller asks the game above the framework. The game installs its
// answers at start-up; until then the defaults keep the controller self-contained: no level is running,
// so no reward points go to a level's cash pool, and the player is not a guest, so server caps stay.
#pragma once

#include <functional>
#include <string>

namespace Virelo {

struct CurrencyHooks {
    // The progress record's status; reward points added while it is "IN_PROGRESS" go to the level.
    std::function<std::string()> levelStatus = [] { return std::string(); };
    // Puts reward points into the running level's cash pool and returns the pool's total after it.
    std::function<int(int amount)> addLevelCash = [](int) { return 0; };
    // True for a guest who is not logged in, whose server caps may be released.
    std::function<bool()> isGuestNotLoggedIn = [] { return false; };

    // The hooks in force; change their members to install answers.
    static CurrencyHooks& Installed();
    // Back to the defaults.
    static void Reset();
};

}  // namespace Virelo
