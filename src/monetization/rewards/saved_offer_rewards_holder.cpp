/*
 * Ties an offer to a saved flag: set-up decides whether the offer stays, and completion grants the
 * rewards and records the purchase.
 */
#include "monetization/rewards/saved_offer_rewards_holder.h"

#include "engine/core/game_object.h"
#include "framework/save/save_controller.h"

namespace Virelo {

std::string SavedOfferRewardsHolder::SaveKey(std::string_view rewardID) {
    return std::string(kSaveKeyPrefix) + std::string(rewardID);
}

bool SavedOfferRewardsHolder::SetUpOffer() {
    // Must come first, since AnyRewardOwned checks the list collected here.
    InitRewards();
    save_ = SaveController::GetSaveObject<SimpleBoolSave>(SaveKey(rewardID));
    if ((disableAfterPurchase && IsBought()) || AnyRewardOwned()) {
        gameObject()->SetActive(false);
        return false;
    }
    return true;
}

void SavedOfferRewardsHolder::CompletePurchase() {
    ApplyRewards();
    // Recorded even when the offer stays available after purchase.
    if (save_ != nullptr) save_->SetValue(true);
    if (disableAfterPurchase) gameObject()->SetActive(false);
    SaveController::MarkSaveRequired();
}

}  // namespace Virelo
