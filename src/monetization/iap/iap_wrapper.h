// A store back end of the purchase manager: set up with the purchase settings, it reports its readiness
// (IAPManager::NotifyModuleInitialized, on the main thread) and answers purchases, restores and queries.
#pragma once

#include <memory>
#include <optional>

#include "monetization/products/product_data.h"
#include "monetization/products/product_key_type.h"
#include "monetization/settings/iap_settings.h"

namespace Virelo {

class IAPWrapper {
public:
    virtual ~IAPWrapper() = default;
    // Starts the set-up without waiting for it; readiness is reported later.
    virtual void Init(std::shared_ptr<IAPSettings> settings) = 0;
    virtual void RestorePurchases() = 0;
    virtual void BuyProduct(ProductKeyType key) = 0;
    // None for a product that is not in the settings.
    virtual std::optional<ProductData> GetProductData(ProductKeyType key) = 0;
    virtual bool IsSubscribed(ProductKeyType key) = 0;
};

}  // namespace Virelo
