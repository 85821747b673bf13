// An explicit gun booster that holds its gun in its own holder, placed by the placement it stores for
// that gun.
#pragma once

#include <vector>

#include "gameplay/boosters/explicit_booster_behavior.h"
#include "gameplay/guns/i_weapon_placement_receiver.h"
#include "gameplay/guns/weapon_placement_data.h"

namespace Virelo {

class WeaponBoosterBehavior : public ExplicitBoosterBehavior, public IWeaponPlacementReceiver {
    ENGINE_COMPONENT(WeaponBoosterBehavior, "Virelo.WeaponBoosterBehavior")
public:
    Engine::Ref<Engine::Transform> gunHolder;
    std::vector<WeaponPlacementData> weaponPlacementData;

    void SetUp() override;

    std::vector<WeaponPlacementData>& WeaponPlacements() override { return weaponPlacementData; }
    const std::vector<WeaponPlacementData>& WeaponPlacements() const override { return weaponPlacementData; }
    // The booster itself when it has no holder.
    Engine::Transform* GunHolder() const override;
    Engine::GameObject* ReceiverObject() const override { return gameObject(); }
};

}  // namespace Virelo
