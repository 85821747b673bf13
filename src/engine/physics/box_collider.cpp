/*
 * Stores the box's size and center in the shared shape, passing later size changes on through
 * ShapeChanged.
 */
#include "engine/physics/box_collider.h"

namespace Engine {

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : Collider(ColliderShapeKind::Box) {
    shape_.size = size;
    shape_.center = center;
}

void BoxCollider::SetSize(const glm::vec3& value) {
    shape_.size = value;
    ShapeChanged();
}

}  // namespace Engine
