/*
 * Switches forced ads off through the ads manager and reads ownership back from it, keeping no
 * purchase flag of its own.
 */
#include "monetization/rewards/no_ads_reward.h"

#include "engine/core/game_object.h"
#include "monetization/ads/ads_manager.h"

namespace Virelo {

void NoAdsReward::Apply() {
    AdsManager::DisableForcedAd();
}

bool NoAdsReward::IsOwned() const {
    if (!disableOfferIfNoAdsPurchased) return false;
    return !AdsManager::IsForcedAdEnabled();
}

void NoAdsReward::OnEnable() {
    // Subscribed on each enable, matching the reset in OnDisable.
    forcedAdDisabled_ = AdsManager::AddOnForcedAdDisabled([this] { OnForcedAdDisabled(); });
}

void NoAdsReward::OnDisable() {
    forcedAdDisabled_.Reset();
}

void NoAdsReward::OnForcedAdDisabled() {
    if (disableOfferIfNoAdsPurchased) gameObject()->SetActive(false);
}

}  // namespace Virelo
