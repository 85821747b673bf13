// A collider's shape as authored, in its object's local space. One flat struct for every kind keeps the
// physics world's hot array homogeneous; each kind reads only its own fields.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace Engine {

enum class ColliderShapeKind : uint8_t { Box, Sphere, Capsule };

struct LocalShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full edge lengths
    float radius = 0.5f;   // sphere and capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int direction = 1;     // capsule: local axis 0 (x), 1 (y) or 2 (z)
};

}  // namespace Engine
