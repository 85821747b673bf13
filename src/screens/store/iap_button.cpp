/*
 * Carries one product from a tap to the shop's answer. OnClick runs the checks, ShowConfirmation
 * asks or goes straight on, StartPurchase marks the button busy and calls the shop, and the
 * success or failure event ends the busy state. RefreshButtonState combines the loaded product,
 * the token balance and purchasing_ into the button's usable state, so events that may change one
 * of these end up there.
 */
#include "screens/store/iap_button.h"

#include <algorithm>
#include <climits>

#include "account/login/guest_profile.h"
#include "account/network/network_manager.h"
#include "account/shop/token_shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/flow/game_events.h"

namespace Virelo {
namespace {

constexpr const char* kNoNetworkManager = "⚠️ NetworkManager not available!";
constexpr const char* kAlreadyPurchasing = "[IAPButton] A purchase of this product is already running";

}  // namespace

std::string IAPButton::PriceLabel(const ProductData& product) {
    return product.TokenPrice().ToTrimmedString(0) + " MIRT";
}

int IAPButton::WholeTokens(const ProductData& product) {
    const Decimal& price = product.TokenPrice();
    // `units` holds the price as an integer with `scale` decimal places, so each division drops
    // one place: units 1999 with scale 2 becomes 199, then 19. The cut goes toward zero. A
    // negative scale divides nothing, and a scale above 18 is treated as 18.
    int64_t whole = price.units;
    for (int place = 0; place < std::clamp(price.scale, 0, 18); ++place)
        whole /= 10;
    // Clamped before the cast, because a price beyond the int range would otherwise turn into an
    // unrelated number.
    return static_cast<int>(std::clamp<int64_t>(whole, INT_MIN, INT_MAX));
}

void IAPButton::Awake() {
    // Invoke and CancelInvoke find these methods by string, so the names here must match the ones
    // passed to them below.
    RegisterInvokable("RefreshButtonState", [this] { RefreshButtonState(); });
    RegisterInvokable("ClearFeedback", [this] { ClearFeedback(); });
    button_ = GetComponent<Engine::Button>();
    if (Engine::Button* own = button_.Get()) clicked_ = own->onClick.Subscribe([this] { OnClick(); });
    if (Engine::GameObject* popup = confirmationPopup.Get()) {
        // Confirm and cancel are connected only when a popup is set; without one ShowConfirmation
        // never waits for them.
        popup->SetActive(false);
        if (Engine::Button* confirm = confirmButton.Get())
            confirmed_ = confirm->onClick.Subscribe([this] { OnConfirm(); });
        if (Engine::Button* cancel = cancelButton.Get())
            cancelled_ = cancel->onClick.Subscribe([this] { OnCancel(); });
    }
    SetSpinnerShown(false);
    ClearFeedback();
}

void IAPButton::Start() {
    // A shop that is not ready yet is covered by the OnShopInitialized subscription in OnEnable,
    // which loads the product later.
    if (TokenShopManager::IsInitialized()) LoadProduct();
}

void IAPButton::OnEnable() {
    pointsChanged_ = GameEvents::OnPointsChanged().Subscribe([this](int) { RefreshButtonState(); });
    shopInitialized_ = TokenShopManager::OnShopInitialized().Subscribe([this] { LoadProduct(); });
    purchaseSucceeded_ = TokenShopManager::OnPurchaseSuccess().Subscribe(
        [this](ProductKeyType key) { OnPurchaseSucceeded(key); });
    purchaseFailed_ = TokenShopManager::OnPurchaseFailed().Subscribe(
        [this](ProductKeyType key, const std::string& reason) { OnPurchaseFailed(key, reason); });
    // Token changes while it was hidden went unheard: a button shown again reads the balance now.
    if (isLoaded_) RefreshButtonState();
}

void IAPButton::OnDisable() {
    pointsChanged_.Reset();
    shopInitialized_.Reset();
    // A purchase still running keeps its outcome in hearing: hidden mid-purchase (its popup closed), the
    // button would otherwise stay busy and off for good.
    if (purchasing_) return;
    purchaseSucceeded_.Reset();
    purchaseFailed_.Reset();
}

void IAPButton::OnDestroy() {
    clicked_.Reset();
    confirmed_.Reset();
    cancelled_.Reset();
}

void IAPButton::SetProductKey(ProductKeyType key) {
    productKey = key;
    if (TokenShopManager::IsInitialized()) LoadProduct();
}

void IAPButton::LoadProduct() {
    const ProductData* found = TokenShopManager::GetProduct(productKey);
    if (found == nullptr) {
        // Dropping the product matters beyond this call: isLoaded_ may still be true from an
        // earlier load, and RefreshButtonState would then judge the button by the old price.
        product_.reset();
        SetPriceText(kNotAvailable);
        SetInteractable(false);
        return;
    }
    // Kept as a copy, so the button does not depend on the shop's pointer after this call.
    product_ = *found;
    SetPriceText(PriceLabel(*product_));
    isLoaded_ = true;
    RefreshButtonState();
}

// Takes the row's data without a lookup in the shop. productKey is not changed here, and
// StartPurchase sends productKey, so the caller has to keep the key and the row in step. A null
// row clears the product but leaves the price text as it was.
void IAPButton::ApplyProduct(const ProductData* product) {
    if (product != nullptr) {
        product_ = *product;
        SetPriceText(PriceLabel(*product_));
    } else {
        product_.reset();
    }
    isLoaded_ = true;
    RefreshButtonState();
}

void IAPButton::RefreshButtonState() {
    const NetworkManager* manager = NetworkManager::Instance();
    // Returning here leaves the feedback text alone too, so "Processing..." survives a token
    // change that arrives during a purchase.
    if (!isLoaded_ || !product_ || manager == nullptr || purchasing_) {
        SetInteractable(false);
        return;
    }
    // The comparison uses whole tokens: a price of 19.99 counts as 19, so a balance of 19 is
    // enough and 18 is not.
    const bool enough = manager->Points() >= WholeTokens(*product_);
    SetInteractable(enough);
    // Both branches set the text and its colour. ShowFeedback changes only the text, so a later
    // message appears in whichever colour was set here last.
    if (enough)
        SetFeedback("", Engine::Color::White);
    else
        SetFeedback(kNotEnoughTokens, kShortTint);
}

void IAPButton::SetInteractable(bool value) {
    if (Engine::Button* own = button_.Get()) own->interactable = value;
}

void IAPButton::OnClick() {
    if (purchasing_) {
        Engine::Debug::LogWarning(kAlreadyPurchasing);
        return;
    }
    if (!TokenShopManager::IsInitialized()) {
        Engine::Debug::LogWarning("🕒 Shop not initialized yet!");
        return;
    }
    const NetworkManager* manager = NetworkManager::Instance();
    if (manager == nullptr) {
        Engine::Debug::LogWarning(kNoNetworkManager);
        return;
    }
    if (!product_) {
        Engine::Debug::LogWarning("⚠️ Product not loaded yet!");
        return;
    }
    // Asked before the balance is compared, so a guest gets the login request and not the shortage
    // message.
    if (NetworkManager::PlayerIsGuest()) {
        GuestProfile::RequestLogin(TokenShopManager::kLoginReason);
        return;
    }
    // Compared again at the tap, since the button's state dates from the last refresh.
    if (manager->Points() < WholeTokens(*product_)) {
        ShowFeedback(kNotEnoughTokens, kNotEnoughSeconds);
        return;
    }
    ShowConfirmation();
}

void IAPButton::ShowConfirmation() {
    Engine::GameObject* popup = confirmationPopup.Get();
    if (popup == nullptr) {
        Engine::Debug::LogWarning("Confirmation popup not assigned! Purchasing directly.");
        StartPurchase();
        return;
    }
    if (Engine::Text* title = confirmationTitleText.Get()) title->SetText(kConfirmTitle);
    popup->SetActive(true);
    if (Engine::Button* confirm = confirmButton.Get()) confirm->interactable = true;
    if (Engine::Button* cancel = cancelButton.Get()) cancel->interactable = true;
}

void IAPButton::OnConfirm() {
    if (Engine::GameObject* popup = confirmationPopup.Get()) popup->SetActive(false);
    StartPurchase();
}

void IAPButton::OnCancel() {
    if (Engine::GameObject* popup = confirmationPopup.Get()) popup->SetActive(false);
    RefreshButtonState();
    Engine::Debug::Log("Purchase cancelled by user");
}

void IAPButton::StartPurchase() {
    // Tested here as well as in OnClick, because the popup puts time between the tap and this
    // call.
    if (purchasing_) {
        Engine::Debug::LogWarning(kAlreadyPurchasing);
        return;
    }
    const NetworkManager* manager = NetworkManager::Instance();
    if (manager == nullptr) {
        Engine::Debug::LogWarning(kNoNetworkManager);
        return;
    }
    // Has to be set before Purchase. A failure reported inside that call clears the flag; setting
    // it afterwards would mark a finished purchase as running and leave the button off.
    purchasing_ = true;
    SetInteractable(false);
    SetSpinnerShown(true);
    if (Engine::Text* feedback = feedbackText.Get()) feedback->SetText(kProcessing);
    // A copy: the shop may fail at once and the handlers run before Purchase returns.
    const std::string accountId = manager->AccountId();
    TokenShopManager::Purchase(productKey, accountId);
}

void IAPButton::ShowFeedback(const std::string& text, float seconds) {
    Engine::Text* feedback = feedbackText.Get();
    if (feedback == nullptr) {
        Engine::Debug::LogError("[IAPButton] feedbackText is null! Cannot show message.");
        return;
    }
    feedback->SetText(text);
    Engine::Debug::Log("[IAPButton] Set feedback text to: " + text);
    // Without the cancel, the clearing planned for an earlier message would cut this one short: a
    // 2 second message at 0 s and a new one at 1.5 s would both be gone at 2 s.
    CancelInvoke("ClearFeedback");
    Invoke("ClearFeedback", seconds);
}

void IAPButton::OnPurchaseSucceeded(ProductKeyType key) {
    // The event carries a product key because other products report through it too; without this
    // test another product's success would end this button's busy state.
    if (key != productKey) return;
    purchasing_ = false;
    SetSpinnerShown(false);
    ShowFeedback(kPurchased, kPurchasedSeconds);
    // The flag is already down but the button is still off. It comes back with this delayed call,
    // half a second after the message is cleared, or sooner if a token or shop event refreshes it.
    Invoke("RefreshButtonState", kRefreshAfterSuccess);
}

void IAPButton::OnPurchaseFailed(ProductKeyType key, const std::string& reason) {
    Engine::Debug::Logf("[IAPButton] OnPurchaseFailed called for: {0}, Reason: {1}", ProductKeyTypeName(key),
                        reason);
    if (key != productKey) {
        Engine::Debug::Logf("[IAPButton] Ignoring failure for different product: {0} (mine is {1})",
                            ProductKeyTypeName(key), ProductKeyTypeName(productKey));
        return;
    }
    // Cleared before the delayed refresh is planned, since RefreshButtonState keeps the button off
    // for as long as the flag is set.
    purchasing_ = false;
    if (loadingSpinner.Get() != nullptr) {
        SetSpinnerShown(false);
        Engine::Debug::Log("[IAPButton] Loading spinner hidden");
    }
    const std::string text = kFailurePrefix + reason;
    ShowFeedback(text, kFailedSeconds);
    Engine::Debug::Log("[IAPButton] Feedback shown: " + text);
    Invoke("RefreshButtonState", kRefreshAfterFailure);
}

void IAPButton::ClearFeedback() {
    if (Engine::Text* feedback = feedbackText.Get()) feedback->SetText("");
}

void IAPButton::SetPriceText(const std::string& text) {
    if (Engine::Text* price = priceText.Get()) price->SetText(text);
}

void IAPButton::SetSpinnerShown(bool shown) {
    if (Engine::GameObject* spinner = loadingSpinner.Get()) spinner->SetActive(shown);
}

void IAPButton::SetFeedback(const std::string& text, Engine::Color color) {
    Engine::Text* feedback = feedbackText.Get();
    if (feedback == nullptr) return;
    feedback->SetText(text);
    feedback->color = color;
}

}  // namespace Virelo
