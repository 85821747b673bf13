// One entry of the store's product list: the product's id in each store, its key and how it is bought.
#pragma once

#include <string>
#include <utility>

#include "monetization/products/product_key_type.h"
#include "monetization/products/product_type.h"

namespace Virelo {

class IAPItem {
public:
    IAPItem() = default;
    // The same id in both stores.
    IAPItem(std::string id, ProductKeyType key, ProductType type)
        : androidID_(id), iOSID_(std::move(id)), productKeyType_(key), productType_(type) {}
    IAPItem(std::string androidID, std::string iOSID, ProductKeyType key, ProductType type)
        : androidID_(std::move(androidID)),
          iOSID_(std::move(iOSID)),
          productKeyType_(key),
          productType_(type) {}

    const std::string& AndroidID() const { return androidID_; }
    const std::string& IOSID() const { return iOSID_; }
    ProductKeyType ProductKey() const { return productKeyType_; }
    void SetProductKey(ProductKeyType key) { productKeyType_ = key; }
    ProductType Type() const { return productType_; }
    void SetType(ProductType type) { productType_ = type; }

private:
    std::string androidID_;
    std::string iOSID_;
    ProductKeyType productKeyType_ = ProductKeyType::NoAds;
    ProductType productType_ = ProductType::Consumable;
};

}  // namespace Virelo
