// A capsule collider's trigger flag and shape (its axis is not part of the snapshot).
#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/capsule_collider.h"
#include "framework/cached_components/i_cached_component.h"

namespace Virelo {

class CachedCapsuleCollider : public ICachedComponent<Engine::CapsuleCollider> {
public:
    void Apply(Engine::CapsuleCollider& collider) const override;
    void Cache(Engine::CapsuleCollider& collider) override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
};

}  // namespace Virelo
