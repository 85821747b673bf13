// Exact ray tests against placed shapes. The direction is unit length; a hit is the first point where the
// ray enters the shape within maxDistance. A ray that starts inside a shape does not hit it (as with the
// usual engine queries), so a picking ray from inside a trigger volume still reaches the buttons beyond.
#pragma once

#include <optional>

#include "engine/physics/world_shape.h"

namespace Engine {

struct ShapeRayHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

std::optional<ShapeRayHit> RaycastShape(const WorldShape& shape, const glm::vec3& origin,
                                        const glm::vec3& direction, float maxDistance);

}  // namespace Engine
