#include "backend/shop_rules.h"

namespace Backend {

const std::vector<ShopRules::Product>& ShopRules::Products() {
    static const std::vector<Product> products = {
        {"NoAds", 300, 0},        {"StarterPack", 200, 0}, {"GoldSmall", 100, 150},
        {"GoldMedium", 250, 450}, {"GoldBig", 500, 1000},
    };
    return products;
}

std::optional<ShopRules::Product> ShopRules::ProductOf(std::string_view key) {
    for (const Product& product : Products()) {
        if (product.key == key) return product;
    }
    return std::nullopt;
}

std::int64_t ShopRules::TokensFor(std::int64_t rewardPoints) {
    return (rewardPoints * 72 + 50) / 100;
}

}  // namespace Backend
