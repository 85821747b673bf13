// The upgrades the player buys, with their names as save keys and logs show them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/content/content_reader.h"
#include "framework/helpers/enum_utils.h"

namespace Virelo::Upgrades {

enum class UpgradeType { None = -1, Damage = 0, FireRate = 1, PlayerHealth = 2 };

// "None", "Damage", "FireRate", "PlayerHealth"; "" for a value outside the enum.
std::string_view UpgradeTypeName(UpgradeType type);
// An authored upgrade's type by name; "None" and any other text are content errors, since an authored
// upgrade is always one of the three.
UpgradeType ReadUpgradeType(const Engine::ContentReader& node);

}  // namespace Virelo::Upgrades

namespace Virelo {

template <>
struct EnumValues<Upgrades::UpgradeType> {
    static constexpr std::array values{Upgrades::UpgradeType::None, Upgrades::UpgradeType::Damage,
                                       Upgrades::UpgradeType::FireRate, Upgrades::UpgradeType::PlayerHealth};
};

}  // namespace Virelo
