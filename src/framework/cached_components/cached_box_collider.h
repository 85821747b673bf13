// A box collider's trigger flag and shape.
#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/box_collider.h"
#include "framework/cached_components/i_cached_component.h"

namespace Virelo {

// Keeps values only, with no link to the collider they came from; before Cache, Apply writes a
// non-trigger unit box centred on zero.
class CachedBoxCollider : public ICachedComponent<Engine::BoxCollider> {
public:
    void Apply(Engine::BoxCollider& collider) const override;
    void Cache(Engine::BoxCollider& collider) override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

}  // namespace Virelo
