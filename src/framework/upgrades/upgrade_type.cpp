/*
 * Converts upgrade types to names and authored names back to types; reading compares against
 * UpgradeTypeName, so both directions share one spelling.
 */
#include "framework/upgrades/upgrade_type.h"

#include <string>

namespace Virelo::Upgrades {

std::string_view UpgradeTypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::None:
            return "None";
        case UpgradeType::Damage:
            return "Damage";
        case UpgradeType::FireRate:
            return "FireRate";
        case UpgradeType::PlayerHealth:
            return "PlayerHealth";
    }
    return "";
}

UpgradeType ReadUpgradeType(const Engine::ContentReader& node) {
    const std::string name = node.Get<std::string>();
    for (const UpgradeType type : EnumValues<UpgradeType>::values) {
        if (type != UpgradeType::None && UpgradeTypeName(type) == name) return type;
    }
    // The names in this message are written out by hand, so a new type has to be added here as
    // well as to the switch and to EnumValues.
    node.Fail("must be \"Damage\", \"FireRate\" or \"PlayerHealth\"");
}

}  // namespace Virelo::Upgrades
