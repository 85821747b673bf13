/*
 * Sets up a booster whose gun hangs from a holder transform: whatever an earlier set-up left is
 * released first, then a new gun is taken, parented, placed and shown.
 */
#include "gameplay/boosters/weapon_booster_behavior.h"

#include "engine/core/transform.h"
#include "gameplay/guns/gun_behavior.h"

namespace Virelo {

void WeaponBoosterBehavior::SetUp() {
    ReleaseShown();
    SetUpCollider();  // in place of the explicit set-up
    GunBehavior* gun = TakeGun();
    // Without a gun the booster still has its collider.
    if (gun == nullptr) return;
    gun->transform()->SetParent(GunHolder(), false);
    ApplyPlacement(data_.explicitId, *gun->transform());
    ShowGun(gun);
}

Engine::Transform* WeaponBoosterBehavior::GunHolder() const {
    Engine::Transform* holder = gunHolder.Get();
    return holder != nullptr ? holder : transform();
}

}  // namespace Virelo
