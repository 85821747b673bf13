// What the screens are told about one product. The prices keep two decimal places from the start, as the
// stores give them; the token shop fills its records with the catalog price as TokenPrice and no currency.
#pragma once

#include <string>
#include <utility>

#include "monetization/products/decimal.h"
#include "monetization/products/product_type.h"

namespace Virelo {

class ProductData {
public:
    static constexpr Decimal kZeroPrice{0, 2};

    ProductData() = default;
    explicit ProductData(ProductType type) : type_(type) {}

    ProductType Type() const { return type_; }
    void SetType(ProductType type) { type_ = type; }
    bool IsPurchased() const { return isPurchased_; }
    void SetIsPurchased(bool value) { isPurchased_ = value; }
    const Decimal& Price() const { return price_; }
    void SetPrice(Decimal price) { price_ = price; }
    const Decimal& TokenPrice() const { return tokenPrice_; }
    void SetTokenPrice(Decimal price) { tokenPrice_ = price; }
    const std::string& CurrencyCode() const { return currencyCode_; }
    void SetCurrencyCode(std::string code) { currencyCode_ = std::move(code); }
    bool IsSubscribed() const { return isSubscribed_; }
    void SetIsSubscribed(bool value) { isSubscribed_ = value; }

    // "{0:0.##} TOKENS": the token price with at most two places.
    std::string TokenPriceText() const;

private:
    ProductType type_ = ProductType::Consumable;
    bool isPurchased_ = false;
    Decimal price_ = kZeroPrice;
    Decimal tokenPrice_ = kZeroPrice;
    std::string currencyCode_ = "USD";
    bool isSubscribed_ = false;
};

}  // namespace Virelo
