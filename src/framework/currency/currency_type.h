// The game's two currencies, with their names as logs, pool names and save keys show them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/content/content_reader.h"
#include "framework/helpers/enum_utils.h"

namespace Virelo {

enum class CurrencyType { Money = 0, RewardPoints = 1 };

template <>
struct EnumValues<CurrencyType> {
    static constexpr std::array values{CurrencyType::Money, CurrencyType::RewardPoints};
};

inline constexpr size_t kCurrencyTypeCount = EnumValues<CurrencyType>::values.size();

// "Money", "RewardPoints"; "" for a value outside the enum.
std::string_view CurrencyTypeName(CurrencyType type);
std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name);
// A currency authored by name ("Money"); any other text is a content error at the node.
CurrencyType ReadCurrencyType(const Engine::ContentReader& node);

}  // namespace Virelo
