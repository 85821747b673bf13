// Grants its rewards for a currency price paid through its currency button.
#pragma once

#include "engine/core/ref.h"
#include "framework/currency/currency_amount.h"
#include "monetization/rewards/saved_offer_rewards_holder.h"
#include "screens/currency/ui_currency_button.h"

namespace Virelo {

class CurrencyRewardsHolder : public SavedOfferRewardsHolder {
    ENGINE_COMPONENT(CurrencyRewardsHolder, "Virelo.CurrencyRewardsHolder")
public:
    Engine::Ref<UICurrencyButton> currencyButton;
    CurrencyAmount price;

    void Awake() override;
};

}  // namespace Virelo
