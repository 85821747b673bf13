#include "engine/physics/collider.h"

#include "engine/core/world.h"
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
    World::Current().physics().AddCollider(this);
}

void Collider::OnDisable() {
    World::Current().physics().RemoveCollider(this);
}

void Collider::ShapeChanged() {
    if (slot_ >= 0) World::Current().physics().RefreshCollider(this);
}

}  // namespace Engine
