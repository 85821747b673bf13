// Switches forced ads off. With disableOfferIfNoAdsPurchased its offer counts as owned once forced ads are
// off, and its object goes when they are switched off while it is enabled.
#pragma once

#include "engine/event/subscription.h"
#include "monetization/rewards/reward.h"

namespace Virelo {

class NoAdsReward : public Reward {
    ENGINE_COMPONENT(NoAdsReward, "Virelo.NoAdsReward")
public:
    bool disableOfferIfNoAdsPurchased = false;

    void Apply() override;
    bool IsOwned() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnForcedAdDisabled();

    // Held here, so a disabled or destroyed reward hears nothing more.
    Engine::Subscription forcedAdDisabled_;
};

}  // namespace Virelo
