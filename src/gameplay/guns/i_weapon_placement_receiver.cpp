/*
 * Looks up and edits the list of gun placements through WeaponPlacements, which the holder
 * supplies. The first entry with a matching id is the one used, and applying or storing an unknown
 * id appends one.
 */
#include "gameplay/guns/i_weapon_placement_receiver.h"

namespace Virelo {

// The pointer leads into the list itself, so appending an entry may invalidate it.
const WeaponPlacementData* IWeaponPlacementReceiver::FindPlacement(const std::string& weaponId) const {
    for (const WeaponPlacementData& placement : WeaponPlacements())
        if (placement.weaponId == weaponId) return &placement;
    return nullptr;
}

void IWeaponPlacementReceiver::ApplyPlacement(const std::string& weaponId, Engine::Transform& weapon) {
    if (const WeaponPlacementData* placement = FindPlacement(weaponId)) {
        placement->Apply(weapon);
        return;
    }
    // The weapon stays as it is, and its present pose becomes what later calls for this id apply.
    WeaponPlacements().emplace_back(weaponId, weapon);
}

void IWeaponPlacementReceiver::StorePlacement(const std::string& weaponId, const Engine::Transform& weapon) {
    for (WeaponPlacementData& placement : WeaponPlacements()) {
        if (placement.weaponId != weaponId) continue;
        placement.Capture(weapon);
        return;
    }
    WeaponPlacements().emplace_back(weaponId, weapon);
}

bool IWeaponPlacementReceiver::IsPlacementChanged(const std::string& weaponId,
                                                  const Engine::Transform& weapon) const {
    const WeaponPlacementData* placement = FindPlacement(weaponId);
    return placement == nullptr || placement->Differs(weapon);
}

void IWeaponPlacementReceiver::CopyPlacementsFrom(const IWeaponPlacementReceiver& other) {
    // Built apart from the own list, so copying from itself does not lose the entries.
    std::vector<WeaponPlacementData> copies;
    copies.reserve(other.WeaponPlacements().size());
    for (const WeaponPlacementData& placement : other.WeaponPlacements())
        copies.push_back(placement.Clone());
    WeaponPlacements() = std::move(copies);
}

}  // namespace Virelo
