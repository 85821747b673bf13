/*
 * Ties a collider's local shape to the physics world: enabling adds it, disabling removes it, and
 * setters refresh it in between.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/world_shape.h"

namespace Engine {

void Collider::SetIsTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& value) {
    shape_.center = value;
    ShapeChanged();
}

Aabb Collider::bounds() const {
    return WorldShape::From(shape_, Pose::Of(*transform())).Bounds();
}

void Collider::OnEnable() {
    PhysicsWorld::Current().AddCollider(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().RemoveCollider(this);
}

void Collider::ShapeChanged() {
    // slot_ starts at -1, so edits before registration change only the collider's own fields.
    if (slot_ >= 0) PhysicsWorld::Current().RefreshCollider(this);
}

}  // namespace Engine
