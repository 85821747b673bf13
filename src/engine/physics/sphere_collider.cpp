/*
 * Fills the shape kept by Collider; a later radius change also calls ShapeChanged, which
 * construction does not.
 */
#include "engine/physics/sphere_collider.h"

namespace Engine {

SphereCollider::SphereCollider(float radius, const glm::vec3& center) : Collider(ColliderShapeKind::Sphere) {
    shape_.radius = radius;
    shape_.center = center;
}

void SphereCollider::SetRadius(float value) {
    shape_.radius = value;
    ShapeChanged();
}

}  // namespace Engine
