/*
 * Copies a transform's local position, rotation and scale into a record, writes them back, and
 * tells whether a transform has left the recorded placement. Rotation is kept as Euler angles, and
 * Capture and Differs convert it with the same function, so captured angles are compared like with
 * like.
 */
#include "gameplay/guns/weapon_placement_data.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace Virelo {

namespace {
// Held against a squared length, which saves a square root: a distance of 0.00002 squares to 4e-10
// and counts as different.
constexpr float kSameSquared = 1e-10f;
bool Far(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) >= kSameSquared;
}
}  // namespace

WeaponPlacementData::WeaponPlacementData(std::string id, const Engine::Transform& weapon)
    : weaponId(std::move(id)) {
    Capture(weapon);
}

void WeaponPlacementData::Capture(const Engine::Transform& weapon) {
    localOffset = weapon.localPosition();
    localEulerAngles = Engine::Quaternion::EulerAngles(weapon.localRotation());
    localScale = weapon.localScale();
}

void WeaponPlacementData::Apply(Engine::Transform& weapon) const {
    weapon.SetLocalPosition(localOffset);
    weapon.SetLocalRotation(Engine::Quaternion::Euler(localEulerAngles));
    weapon.SetLocalScale(localScale);
}

bool WeaponPlacementData::Differs(const Engine::Transform& weapon) const {
    return Far(localOffset, weapon.localPosition()) ||
           Far(localEulerAngles, Engine::Quaternion::EulerAngles(weapon.localRotation())) ||
           Far(localScale, weapon.localScale());
}

}  // namespace Virelo
