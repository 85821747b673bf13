// A button that buys one product with the account's tokens through the token shop. It shows the price,
// is usable only while the player holds enough tokens, asks for confirmation when a popup is set, and
// shows the outcome under itself. The store page fills it from the catalog; the no-ads offer points one
// at NoAds.
//
// From StartPurchase until the shop reports its own product's outcome the button stays off whatever else
// refreshes it (a token change, the catalog, a by-name refresh): a second tap would send a second
// purchase under a new Idempotency-Key and spend twice.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/event/subscription.h"
#include "engine/math/color.h"
#include "monetization/products/product_data.h"
#include "monetization/products/product_key_type.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Virelo {

class IAPButton : public Engine::Component {
    ENGINE_COMPONENT(IAPButton, "Virelo.IAPButton")
public:
    static constexpr const char* kNotEnoughTokens = "Not enough tokens";
    static constexpr const char* kProcessing = "Processing...";
    static constexpr const char* kPurchased = "✅ Purchased!";
    static constexpr const char* kFailurePrefix = "❌ ";
    static constexpr const char* kConfirmTitle = "Confirm Purchase?";
    static constexpr const char* kNotAvailable = "N/A";
    static constexpr Engine::Color kShortTint{1.0f, 0.5f, 0.5f, 1.0f};
    static constexpr float kNotEnoughSeconds = 2.0f;
    static constexpr float kPurchasedSeconds = 1.5f;
    static constexpr float kFailedSeconds = 3.0f;
    static constexpr float kRefreshAfterSuccess = 2.0f;
    static constexpr float kRefreshAfterFailure = 3.0f;

    ProductKeyType productKey = ProductKeyType::NoAds;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Text> feedbackText;
    Engine::Ref<Engine::GameObject> loadingSpinner;
    Engine::Ref<Engine::GameObject> confirmationPopup;
    Engine::Ref<Engine::Text> confirmationTitleText;
    Engine::Ref<Engine::Text> confirmationMessageText;  // authored; never written
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Button> cancelButton;

    ProductKeyType ProductKey() const { return productKey; }
    // Reloads the product at once when the shop is initialized.
    void SetProductKey(ProductKeyType key);
    // The store page's row data; null leaves the button off.
    void ApplyProduct(const ProductData* product);
    void LoadProduct();
    void RefreshButtonState();
    void ClearFeedback();
    void SetInteractable(bool value);
    // True from the start of a purchase until the shop reports its outcome.
    bool IsPurchasing() const { return purchasing_; }

    // "{0:0} MIRT": the token price without places.
    static std::string PriceLabel(const ProductData& product);
    // The token price truncated to whole tokens, as it is compared with the balance.
    static int WholeTokens(const ProductData& product);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void ShowConfirmation();
    void OnConfirm();
    void OnCancel();
    void StartPurchase();
    void ShowFeedback(const std::string& text, float seconds);
    void OnPurchaseSucceeded(ProductKeyType key);
    void OnPurchaseFailed(ProductKeyType key, const std::string& reason);
    void SetPriceText(const std::string& text);
    void SetSpinnerShown(bool shown);
    void SetFeedback(const std::string& text, Engine::Color color);

    Engine::Ref<Engine::Button> button_;
    bool isLoaded_ = false;
    bool purchasing_ = false;
    std::optional<ProductData> product_;
    Engine::Subscription clicked_;
    Engine::Subscription confirmed_;
    Engine::Subscription cancelled_;
    Engine::Subscription pointsChanged_;
    Engine::Subscription shopInitialized_;
    Engine::Subscription purchaseSucceeded_;
    Engine::Subscription purchaseFailed_;
};

}  // namespace Virelo
