// Helpers over glm::vec2 (screen and ground-plane work), matching the Vec3 helpers.
#pragma once

#include <glm/vec2.hpp>

namespace Engine {

struct Vec2 {
    static constexpr glm::vec2 Zero{0.0f, 0.0f};
    static constexpr glm::vec2 One{1.0f, 1.0f};
    static constexpr glm::vec2 Up{0.0f, 1.0f};
    static constexpr glm::vec2 Right{1.0f, 0.0f};

    static glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);  // t clamped to [0, 1]
    static glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistance);
    static float Distance(const glm::vec2& a, const glm::vec2& b);
    // Unit length, or zero for vectors shorter than Vec3::ZeroLength.
    static glm::vec2 Normalized(const glm::vec2& v);
};

}  // namespace Engine
