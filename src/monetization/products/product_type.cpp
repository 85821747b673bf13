/*
 * Converts product types to names and back; the reverse lookup compares against the names from the
 * switch.
 */
#include "monetization/products/product_type.h"

namespace Virelo {

std::string_view ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "Consumable";
        case ProductType::NonConsumable:
            return "NonConsumable";
        case ProductType::Subscription:
            return "Subscription";
    }
    return "Unknown";
}

// Gives nullopt for an unknown or differently cased name, so "consumable" does not match.
std::optional<ProductType> ProductTypeFromName(std::string_view name) {
    for (const ProductType type : EnumValues<ProductType>::values) {
        if (ProductTypeName(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace Virelo
