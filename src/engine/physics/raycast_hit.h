// What a ray query reports for one collider: where the ray entered it, how far along, and the surface
// normal there (unit length, facing the ray's origin side).
#pragma once

#include <glm/glm.hpp>

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

}  // namespace Engine
