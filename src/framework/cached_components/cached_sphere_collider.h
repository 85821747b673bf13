// A sphere collider's trigger flag and shape.
#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/sphere_collider.h"
#include "framework/cached_components/i_cached_component.h"

namespace Virelo {

// Keeps values only, so one snapshot can be applied to several colliders; before Cache, Apply
// writes a non-trigger sphere of radius 0.5 centred on zero.
class CachedSphereCollider : public ICachedComponent<Engine::SphereCollider> {
public:
    void Apply(Engine::SphereCollider& collider) const override;
    void Cache(Engine::SphereCollider& collider) override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};
    float radius = 0.5f;
};

}  // namespace Virelo
