/*
 * Fills in the capsule's part of the shared shape and reports each accepted change through
 * ShapeChanged.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/log/debug.h"

namespace Engine {

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, const glm::vec3& center)
    : Collider(ColliderShapeKind::Capsule) {
    shape_.radius = radius;
    shape_.height = height;
    shape_.center = center;
    // Shares the setter's range check; a refused direction leaves the shape's default axis in
    // place.
    SetDirection(direction);
}

void CapsuleCollider::SetRadius(float value) {
    shape_.radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    shape_.height = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Returning before the write keeps the previous axis.
    if (axis < 0 || axis > 2) {
        Debug::LogErrorf("{} Direction {} is not an axis (0, 1 or 2)", Tag(), axis);
        return;
    }
    shape_.direction = axis;
    ShapeChanged();
}

}  // namespace Engine
