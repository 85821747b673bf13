// The built-in test store: ready from the next frame, every purchase succeeds 1 s of game time after it is
// asked for (behind the loading panel), and nothing is ever restored or subscribed.
#pragma once

#include "monetization/iap/iap_wrapper.h"

namespace Virelo {

class DummyIAPWrapper final : public IAPWrapper {
public:
    static constexpr float kPurchaseSeconds = 1.0f;
    static constexpr float kNetworkErrorSeconds = 2.5f;

    void Init(std::shared_ptr<IAPSettings> settings) override;
    void RestorePurchases() override {}
    void BuyProduct(ProductKeyType key) override;
    std::optional<ProductData> GetProductData(ProductKeyType key) override;
    bool IsSubscribed(ProductKeyType /*key*/) override { return false; }
};

}  // namespace Virelo
