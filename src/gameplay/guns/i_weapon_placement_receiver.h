// A holder of guns that remembers, per gun id, how a gun sits in it: characters, enemies and weapon
// boosters. "The entry" is the first placement whose weaponId is the given id. Only ApplyPlacement is
// used while the game runs; the other operations serve the authoring of placements.
#pragma once

#include <string>
#include <vector>

#include "gameplay/guns/weapon_placement_data.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Virelo {

class IWeaponPlacementReceiver {
public:
    virtual ~IWeaponPlacementReceiver() = default;

    virtual std::vector<WeaponPlacementData>& WeaponPlacements() = 0;
    virtual const std::vector<WeaponPlacementData>& WeaponPlacements() const = 0;
    virtual Engine::Transform* GunHolder() const = 0;
    virtual Engine::GameObject* ReceiverObject() const = 0;

    // The entry is applied to the weapon; without one, an entry captured from the weapon is appended.
    virtual void ApplyPlacement(const std::string& weaponId, Engine::Transform& weapon);
    // The entry captures the weapon; without one, a captured entry is appended.
    virtual void StorePlacement(const std::string& weaponId, const Engine::Transform& weapon);
    // The entry differs from the weapon; true without an entry.
    virtual bool IsPlacementChanged(const std::string& weaponId, const Engine::Transform& weapon) const;
    // The own list becomes clones of the other's entries, in order.
    virtual void CopyPlacementsFrom(const IWeaponPlacementReceiver& other);

    const WeaponPlacementData* FindPlacement(const std::string& weaponId) const;
};

}  // namespace Virelo
