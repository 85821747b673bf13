#include "backend/shop_catalog.h"

#include "backend/shop_rules.h"

namespace Backend {

ShopCatalog::ShopCatalog() : version(ShopRules::kFirstCatalogVersion) {
    for (const auto& product : ShopRules::Products())
        prices.emplace_back(std::string(product.key), product.price);
}

ShopCatalog::Snapshot ShopCatalog::Current() const {
    const std::lock_guard lock(mutex);
    return {prices, std::to_string(version)};
}

std::optional<std::int64_t> ShopCatalog::Snapshot::PriceOf(const std::string& productKey) const {
    for (const auto& [key, price] : prices) {
        if (key == productKey) return price;
    }
    return std::nullopt;
}

bool ShopCatalog::SetPrice(const std::string& productKey, std::int64_t price) {
    if (price < 1) return false;
    const std::lock_guard lock(mutex);
    for (auto& [key, held] : prices) {
        if (key != productKey) continue;
        held = price;
        ++version;
        return true;
    }
    return false;
}

}  // namespace Backend
