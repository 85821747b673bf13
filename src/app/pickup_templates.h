// The look of the currency pickups that drop on the road: templates registered from code under the names
// assets/currencies.json gives them, so the currencies' drop pools can copy them.
#pragma once

#include <string_view>

namespace Virelo {

inline constexpr std::string_view kMoneyPickupTemplate = "Money Pickup";
inline constexpr std::string_view kRewardPointsPickupTemplate = "RewardPoints Pickup";

// Registers the templates once; later calls do nothing.
void RegisterPickupTemplates();

}  // namespace Virelo
