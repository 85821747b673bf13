/*
 * Looks up the squad's three upgrades once in Init but reads their level on every call, so a level
 * gained later shows without another Init. Before Init each value is kMissingUpgradeValue.
 */
#include "gameplay/squad/player_stats.h"

#include "framework/upgrades/upgrades_controller.h"
#include "gameplay/upgrades/float_upgrade.h"

namespace Virelo {

void PlayerStats::Init() {
    using Upgrades::UpgradeType;
    damage_ = UpgradesController::GetUpgrade<FloatUpgrade>(UpgradeType::Damage);
    fireRate_ = UpgradesController::GetUpgrade<FloatUpgrade>(UpgradeType::FireRate);
    health_ = UpgradesController::GetUpgrade<FloatUpgrade>(UpgradeType::PlayerHealth);
}

float PlayerStats::ValueOf(const FloatUpgrade* upgrade) {
    if (upgrade == nullptr) return kMissingUpgradeValue;
    return upgrade->StageValue(upgrade->UpgradeLevel());
}

}  // namespace Virelo
