// A box: center and full edge lengths in local space; each edge scales with its own axis.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider, "Engine.BoxCollider")
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f), const glm::vec3& center = glm::vec3(0.0f));

    const glm::vec3& size() const { return shape_.size; }
    void SetSize(const glm::vec3& value);
};

}  // namespace Engine
