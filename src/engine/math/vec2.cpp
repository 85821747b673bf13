// Vector helpers for 2D; zero-length handling matches Vec3.
#include "engine/math/vec2.h"

#include <glm/geometric.hpp>

#include "engine/math/mathf.h"
#include "engine/math/vec3.h"

namespace Engine {

glm::vec2 Vec2::Lerp(const glm::vec2& a, const glm::vec2& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

glm::vec2 Vec2::MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistance) {
    glm::vec2 offset = target - current;
    float distance = glm::length(offset);
    // Returning target itself makes repeated steps land exactly on it, and the zero test keeps the
    // division below defined even for a negative maxDistance. From (0, 0) towards (3, 4) with
    // maxDistance 2, distance is 5 and the result is (1.2, 1.6).
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + offset / distance * maxDistance;
}

float Vec2::Distance(const glm::vec2& a, const glm::vec2& b) {
    return glm::length(b - a);
}

glm::vec2 Vec2::Normalized(const glm::vec2& v) {
    float length = glm::length(v);
    if (length < Vec3::ZeroLength) return Zero;
    return v / length;
}

}  // namespace Engine
