// Helpers over glm::vec3 in the game's frame: left-handed, +X right, +Y up, +Z forward. Cross products
// use the usual formula, which in this frame means Cross(Right, Up) == Forward. Angles are in degrees.
#pragma once

#include <glm/vec3.hpp>

namespace Engine {

struct Vec3 {
    static constexpr glm::vec3 Zero{0.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 One{1.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 Up{0.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 Down{0.0f, -1.0f, 0.0f};
    static constexpr glm::vec3 Left{-1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 Right{1.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 Forward{0.0f, 0.0f, 1.0f};
    static constexpr glm::vec3 Back{0.0f, 0.0f, -1.0f};

    // Vectors shorter than this count as zero where a direction is needed.
    static constexpr float ZeroLength = 1e-5f;

    static glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);  // t clamped to [0, 1]
    static glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
    // Steps towards target by at most maxDistance without overshooting.
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
    static float Distance(const glm::vec3& a, const glm::vec3& b);
    static float Magnitude(const glm::vec3& v);
    static float SqrMagnitude(const glm::vec3& v);
    // Unit length, or zero for vectors shorter than ZeroLength.
    static glm::vec3 Normalized(const glm::vec3& v);
    static float Dot(const glm::vec3& a, const glm::vec3& b);
    static glm::vec3 Cross(const glm::vec3& a, const glm::vec3& b);
    // v projected onto the line along onNormal (zero when onNormal is zero).
    static glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal);
    static glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);
    // Unsigned angle in [0, 180]; 0 when either vector is zero.
    static float Angle(const glm::vec3& from, const glm::vec3& to);
    // Angle with the sign of the rotation about axis (left-hand rule in this frame).
    static float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
    // Rotates direction and interpolates length; t clamped. Falls back to Lerp for zero vectors.
    static glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
    static glm::vec3 Scale(const glm::vec3& a, const glm::vec3& b);
};

}  // namespace Engine
