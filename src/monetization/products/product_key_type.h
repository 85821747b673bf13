// The products the game sells. The member names are also the product names of the token shop's catalog and
// purchase requests, so they are stored and sent as written.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "framework/helpers/enum_utils.h"

namespace Virelo {

enum class ProductKeyType { NoAds = 0, StarterPack = 1, GoldSmall = 2, GoldMedium = 3, GoldBig = 4 };

template <>
struct EnumValues<ProductKeyType> {
    static constexpr std::array values{ProductKeyType::NoAds, ProductKeyType::StarterPack,
                                       ProductKeyType::GoldSmall, ProductKeyType::GoldMedium,
                                       ProductKeyType::GoldBig};
};

std::string_view ProductKeyTypeName(ProductKeyType key);
std::optional<ProductKeyType> ProductKeyTypeFromName(std::string_view name);

}  // namespace Virelo
