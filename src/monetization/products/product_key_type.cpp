/*
 * Converts product keys to names and back, with the switch as the single name table for both
 * directions.
 */
#include "monetization/products/product_key_type.h"

namespace Virelo {

std::string_view ProductKeyTypeName(ProductKeyType key) {
    switch (key) {
        case ProductKeyType::NoAds:
            return "NoAds";
        case ProductKeyType::StarterPack:
            return "StarterPack";
        case ProductKeyType::GoldSmall:
            return "GoldSmall";
        case ProductKeyType::GoldMedium:
            return "GoldMedium";
        case ProductKeyType::GoldBig:
            return "GoldBig";
    }
    return "Unknown";
}

std::optional<ProductKeyType> ProductKeyTypeFromName(std::string_view name) {
    // The match is exact and case-sensitive. A new key needs an entry in EnumValues too, or its
    // name is not found here.
    for (const ProductKeyType key : EnumValues<ProductKeyType>::values) {
        if (ProductKeyTypeName(key) == name) return key;
    }
    return std::nullopt;
}

}  // namespace Virelo
