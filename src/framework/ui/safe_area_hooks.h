// Where the safe area asks the monetization layer above the framework whether a banner may show. The game
// installs its answers at start-up; until then there is no banner, so no strip is kept free for one.
#pragma once

#include <functional>

namespace Virelo {

struct SafeAreaHooks {
    // The ads settings exist and their banner type is not Disable.
    std::function<bool()> hasBannerType = [] { return false; };
    // Forced ads (banners and interstitials) are on: the player has not bought them off.
    std::function<bool()> isForcedAdEnabled = [] { return false; };

    // Both of the above: a banner may cover the bottom of the screen.
    bool BannerShown() const;

    // The hooks in force; change their members to install answers.
    static SafeAreaHooks& Installed();
    // Back to the defaults.
    static void Reset();
};

}  // namespace Virelo
