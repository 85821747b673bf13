// Base of the shapes that take part in the trigger pass and in ray queries. The shape is authored in the
// object's local space and follows the object's world transform. While the component is live (between
// OnEnable and OnDisable) it holds a slot in the physics world, which keeps the hot copy of the shape and
// the contacts; setters write through to that copy. Leaving the world (disable, destroy, the object
// deactivating) ends the collider's contacts, and the exits are queued for the other sides.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/aabb.h"
#include "engine/physics/local_shape.h"

namespace Engine {

class Collider : public Component {
    ENGINE_COMPONENT(Collider, "Engine.Collider")
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    const glm::vec3& center() const { return shape_.center; }
    void SetCenter(const glm::vec3& value);
    ColliderShapeKind shapeKind() const { return shape_.kind; }
    const LocalShape& localShape() const { return shape_; }
    // World bounds from the object's transform as it is now.
    Aabb bounds() const;
    // Registered with the physics world (live).
    bool isRegistered() const { return slot_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(ColliderShapeKind kind) { shape_.kind = kind; }
    // Subclasses call this after changing shape_.
    void ShapeChanged();

    LocalShape shape_;

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    int slot_ = -1;
};

}  // namespace Engine
