// How a store product is bought: used up, kept for good, or renewed.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/helpers/enum_utils.h"

namespace Virelo {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

template <>
struct EnumValues<ProductType> {
    static constexpr std::array values{ProductType::Consumable, ProductType::NonConsumable,
                                       ProductType::Subscription};
};

std::string_view ProductTypeName(ProductType type);
std::optional<ProductType> ProductTypeFromName(std::string_view name);

}  // namespace Virelo
