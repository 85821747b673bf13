// Grants its rewards for a rewarded video watched to the end. A video that is not ready shows the ads
// manager's error and grants nothing; the button waits, not interactable, while a video runs, so a second
// press cannot ask for a second grant.
#pragma once

#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/ui/button.h"
#include "monetization/rewards/saved_offer_rewards_holder.h"

namespace Virelo {

class AdsRewardsHolder : public SavedOfferRewardsHolder {
    ENGINE_COMPONENT(AdsRewardsHolder, "Virelo.AdsRewardsHolder")
public:
    Engine::Ref<Engine::Button> adsButton;

    void Awake() override;

private:
    void OnClick();
    void OnRewardedVideo(bool rewarded);

    Engine::Subscription click_;
};

}  // namespace Virelo
