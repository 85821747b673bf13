// A rewards holder whose offer can be bought for good: a flag kept in the save under "CurrencyProduct_" +
// rewardID (shared by every holder with that id) records a grant. The holder decides once, when created,
// whether its offer shows: not when it was bought and goes after purchase, nor when any reward is owned.
#pragma once

#include <memory>
#include <string>

#include "framework/save/simple_bool_save.h"
#include "monetization/rewards/rewards_holder.h"

namespace Virelo {

class SavedOfferRewardsHolder : public RewardsHolder {
    ENGINE_COMPONENT(SavedOfferRewardsHolder, "Virelo.SavedOfferRewardsHolder")
public:
    static constexpr std::string_view kSaveKeyPrefix = "CurrencyProduct_";

    std::string rewardID;
    bool disableAfterPurchase = false;

    static std::string SaveKey(std::string_view rewardID);
    bool IsBought() const { return save_ != nullptr && save_->Value(); }

protected:
    // Collects the rewards and fetches the flag; false (the object deactivated) when the offer must go.
    bool SetUpOffer();
    // After the price is paid: grants the rewards, records the purchase and asks for a save.
    void CompletePurchase();

private:
    std::shared_ptr<SimpleBoolSave> save_;
};

}  // namespace Virelo
