/*
 * Connects one product's panel to the purchase manager, asking it for the purchase and showing the
 * purchased text when that product's completion comes back.
 */
#include "screens/examples/item_panel_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "monetization/iap/iap_manager.h"

namespace Virelo {

void ItemPanelScript::Awake() {
    // Compares with the key held when a purchase completes, so a later SetKey needs no new
    // subscription.
    purchaseComplete_ = IAPManager::AddOnPurchaseComplete([this](ProductKeyType key) {
        if (key == key_) SetPurchased(true);
    });
}

void ItemPanelScript::OnDestroy() {
    purchaseComplete_ = {};
}

void ItemPanelScript::SetPurchased(bool purchased) {
    if (purchasedText == nullptr) return;
    purchasedText->gameObject()->SetActive(purchased);
}

void ItemPanelScript::BuyButton() {
    IAPManager::BuyProduct(key_);
}

}  // namespace Virelo
