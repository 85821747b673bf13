// A plain buy button for one product bought with tokens: a price text, no confirmation and no feedback.
// The token balance is not compared; the shop refuses a purchase the player cannot pay for.
//
// From a tap until the shop reports that product's outcome the button stays off, so a second tap cannot
// send a second purchase under a new Idempotency-Key.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "monetization/products/product_key_type.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Virelo {

class IAPRewardsHolder : public Engine::Component {
    ENGINE_COMPONENT(IAPRewardsHolder, "Virelo.IAPRewardsHolder")
public:
    ProductKeyType productKey = ProductKeyType::NoAds;
    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<Engine::Text> priceText;

    // The price and the button's state; nothing before the shop is initialized.
    void Refresh();
    void OnPurchaseClick();
    bool IsPurchasing() const { return purchasing_; }

    void Start() override;
    void OnDestroy() override;

private:
    void OnOutcome(ProductKeyType key);

    bool purchasing_ = false;
    Engine::Subscription clicked_;
    Engine::Subscription shopInitialized_;
    Engine::Subscription purchaseSucceeded_;
    Engine::Subscription purchaseFailed_;
};

}  // namespace Virelo
