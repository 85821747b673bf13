#include "screens/currency/currency_rewards_holder.h"

namespace Virelo {

void CurrencyRewardsHolder::Awake() {
    if (!SetUpOffer()) return;
    UICurrencyButton* button = currencyButton.Get();
    if (button == nullptr) return;
    button->Init(price.amount, price.currencyType);
    // The button has spent the price when this runs.
    button->AddPurchaseCallback([this] { CompletePurchase(); });
}

}  // namespace Virelo
