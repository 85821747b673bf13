// World-space axis-aligned bounds, the broadphase's currency. Overlaps is closed (touching bounds count) so
// the broadphase never drops a pair that the exact test could still keep; the exact tests decide.
#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace Engine {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    // False for NaN or infinite corners, which would poison the broadphase's sort.
    bool IsFinite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) && std::isfinite(max.x) &&
               std::isfinite(max.y) && std::isfinite(max.z);
    }
    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
};

}  // namespace Engine
