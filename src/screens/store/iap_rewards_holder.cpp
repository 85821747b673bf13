/*
 * Sends a purchase to the token shop on a tap and holds the button off until an outcome for the
 * same product comes back. Refresh derives the price text and the button's state from the shop and
 * purchasing_; it runs once the shop is ready and again after each outcome of a purchase started
 * here.
 */
#include "screens/store/iap_rewards_holder.h"

#include "account/network/network_manager.h"
#include "account/shop/token_shop_manager.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Virelo {

void IAPRewardsHolder::Start() {
    if (Engine::Button* button = purchaseButton.Get())
        clicked_ = button->onClick.Subscribe([this] { OnPurchaseClick(); });
    // Held for the object's life: the outcome ends the busy state even while the object is hidden.
    purchaseSucceeded_ =
        TokenShopManager::OnPurchaseSuccess().Subscribe([this](ProductKeyType key) { OnOutcome(key); });
    purchaseFailed_ = TokenShopManager::OnPurchaseFailed().Subscribe(
        [this](ProductKeyType key, const std::string&) { OnOutcome(key); });
    if (TokenShopManager::IsInitialized())
        Refresh();
    else
        shopInitialized_ = TokenShopManager::OnShopInitialized().Subscribe([this] { Refresh(); });
}

void IAPRewardsHolder::OnDestroy() {
    clicked_.Reset();
    shopInitialized_.Reset();
    purchaseSucceeded_.Reset();
    purchaseFailed_.Reset();
}

void IAPRewardsHolder::Refresh() {
    if (!TokenShopManager::IsInitialized()) return;
    const int price = TokenShopManager::GetPrice(productKey);
    if (Engine::Text* text = priceText.Get()) text->SetText(TokenShopManager::PriceText(productKey));
    // A price of 0 or less keeps the button off. The flag is part of the test so that a Refresh
    // during a purchase cannot turn the button back on.
    if (Engine::Button* button = purchaseButton.Get())
        button->interactable = price > 0 && NetworkManager::Instance() != nullptr && !purchasing_;
}

void IAPRewardsHolder::OnPurchaseClick() {
    const NetworkManager* manager = NetworkManager::Instance();
    if (manager == nullptr) return;
    if (purchasing_) {
        Engine::Debug::LogWarning("[IAPRewardsHolder] A purchase of this product is already running");
        return;
    }
    // Set before Purchase, because OnOutcome ignores an outcome while the flag is down; one
    // reported inside the call would otherwise be missed.
    purchasing_ = true;
    if (Engine::Button* button = purchaseButton.Get()) button->interactable = false;
    const std::string accountId = manager->AccountId();
    TokenShopManager::Purchase(productKey, accountId);
}

void IAPRewardsHolder::OnOutcome(ProductKeyType key) {
    // Success and failure end the wait in the same way. An outcome for this key is skipped when
    // the purchase was started elsewhere.
    if (key != productKey || !purchasing_) return;
    purchasing_ = false;
    Refresh();
}

}  // namespace Virelo
