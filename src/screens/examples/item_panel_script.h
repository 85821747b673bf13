// One product's panel in the purchases example scene: its name, type and price, a buy button that buys the
// panel's product, and the purchased text, shown once a purchase of this panel's product completes. It
// listens for completed purchases from its start until it is destroyed.
#pragma once

#include "engine/core/component.h"
#include "engine/event/subscription.h"
#include "monetization/products/product_key_type.h"

namespace Engine {
class Text;
}

namespace Virelo {

class ItemPanelScript : public Engine::Component {
    ENGINE_COMPONENT(ItemPanelScript, "Virelo.ItemPanelScript")
public:
    // Authored parts of the panel.
    Engine::Text* nameText = nullptr;
    Engine::Text* purchasedText = nullptr;
    Engine::Text* typeText = nullptr;
    Engine::Text* priceText = nullptr;

    ProductKeyType Key() const { return key_; }
    void SetKey(ProductKeyType key) { key_ = key; }
    Engine::Text* NameText() const { return nameText; }
    Engine::Text* TypeText() const { return typeText; }
    Engine::Text* PriceText() const { return priceText; }

    void SetPurchased(bool purchased);
    // The buy button's action.
    void BuyButton();

    void Awake() override;
    void OnDestroy() override;

private:
    ProductKeyType key_ = ProductKeyType::NoAds;
    Engine::Subscription purchaseComplete_;
};

}  // namespace Virelo
