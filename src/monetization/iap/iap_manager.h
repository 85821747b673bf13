// The purchase manager: keeps the store products of the monetization settings and passes purchases,
// restores and product queries to a store back end (only the built-in test store exists here). Set up once
// by the monetization module; ready once the back end reports it, for the rest of the process. Main thread.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/event/event.h"
#include "framework/callbacks/simple_callbacks.h"
#include "framework/callbacks/simple_events.h"
#include "monetization/iap/iap_wrapper.h"
#include "monetization/products/iap_item.h"
#include "monetization/products/product_data.h"
#include "monetization/settings/monetization_settings.h"

namespace Virelo {

class IAPManager {
public:
    static constexpr float kNetworkErrorSeconds = 2.5f;

    static void InitIAPManager(const MonetizationSettings* settings);
    static bool IsModuleInitialized();

    // Runs at once when ready, else once at readiness. With an owner, a callback whose owner is gone by then
    // is dropped.
    static void SubscribeOnInitialized(SimpleCallback callback, const Engine::Object* owner = nullptr);
    [[nodiscard]] static Engine::Subscription AddOnModuleInitialized(SimpleCallback callback);
    [[nodiscard]] static Engine::Subscription AddOnPurchaseComplete(
        std::function<void(ProductKeyType)> callback);
    [[nodiscard]] static Engine::Subscription AddOnPurchaseFailed(
        std::function<void(ProductKeyType, int)> callback);

    static void BuyProduct(ProductKeyType key);
    static void RestorePurchases();
    // A default record while inactive or not ready; none (with a warning) for a product not in the settings.
    static std::optional<ProductData> GetProductData(ProductKeyType key);
    static bool IsSubscribed(ProductKeyType key);
    // The currency code followed by the price ("USD0.00"); "" (with a warning) without a product record.
    static std::string GetPriceString(ProductKeyType key);
    static const IAPItem* GetIAPItem(ProductKeyType key);
    // The first item, in the settings' order, whose Android id is `id`; none for an empty id.
    static const IAPItem* GetIAPItem(const std::string& id);
    // No back end here has product texts: false, with no text.
    static bool TryGetProductText(ProductKeyType key, std::optional<std::string>& text);

    // Called by the back end, on the main thread.
    static void NotifyModuleInitialized();
    static void NotifyPurchaseComplete(ProductKeyType key);
    static void NotifyPurchaseFailed(ProductKeyType key, int code);

    static void ResetStatics();

private:
    static std::unique_ptr<IAPWrapper> CreateWrapper();
    static void WarnProductMissing(ProductKeyType key);
    static bool IsReady();
};

}  // namespace Virelo
