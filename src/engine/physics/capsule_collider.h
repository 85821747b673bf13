// A capsule: center, radius, height (end to end, caps included) and the local axis it runs along (0 x,
// 1 y, 2 z). The height scales with that axis, the radius with the larger of the two others; a height
// below twice the radius leaves a sphere.
#pragma once

#include "engine/physics/collider.h"

namespace Engine {

class CapsuleCollider final : public Collider {
    ENGINE_COMPONENT(CapsuleCollider, "Engine.CapsuleCollider")
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, int direction = 1,
                             const glm::vec3& center = glm::vec3(0.0f));

    float radius() const { return shape_.radius; }
    void SetRadius(float value);
    float height() const { return shape_.height; }
    void SetHeight(float value);
    int direction() const { return shape_.direction; }
    // Values other than 0, 1 and 2 are refused with an error.
    void SetDirection(int axis);
};

}  // namespace Engine
