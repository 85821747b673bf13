// The look of the pickups that drop on the road: templates registered from code under the names
// assets/currencies.json and assets/content/drops.json give them, so the drop pools can copy them. Each
// carries a trigger on the Pickup layer and the behaviour that makes it fall and pay.
#pragma once

#include <string_view>

namespace Virelo {

inline constexpr std::string_view kMoneyPickupTemplate = "Money Pickup";
inline constexpr std::string_view kRewardPointsPickupTemplate = "RewardPoints Pickup";
inline constexpr std::string_view kHealPickupTemplate = "Heal Pickup";

// Registers the templates once; later calls do nothing.
void RegisterPickupTemplates();

}  // namespace Virelo
