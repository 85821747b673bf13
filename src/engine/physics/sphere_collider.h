// A sphere: center and radius in local space; the radius scales with the largest absolute scale axis.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider, "Engine.SphereCollider")
public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0.0f));

    float radius() const { return shape_.radius; }
    void SetRadius(float value);
};

}  // namespace Engine
