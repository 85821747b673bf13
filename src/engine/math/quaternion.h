// Rotation helpers over glm::quat, with the conventions game code expects of a common game engine:
// left-handed frame (+X right, +Y up, +Z forward), angles in degrees, Euler angles applied Z first,
// then X, then Y (q = qY * qX * qZ), and Euler angles read back each in [0, 360).
//
// To rotate a vector use glm directly: `glm::vec3 v2 = q * v;`. Combining `a * b` applies b first.
// The rotations are the standard rotation matrices, so Euler(0, 90, 0) * Forward == Right,
// Euler(90, 0, 0) * Forward == Down and Euler(0, 0, 90) * Right == Up.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/vec3.h"

namespace Engine {

struct Quaternion {
    static constexpr glm::quat Identity{1.0f, 0.0f, 0.0f, 0.0f};  // glm order: w, x, y, z

    static glm::quat Euler(float x, float y, float z);
    static glm::quat Euler(const glm::vec3& degrees);
    // Each angle in [0, 360); x is kept within [0, 90] or [270, 360). At x = +-90 (gimbal lock) only
    // y - z (or y + z) is defined, so z reads back as 0 and y carries the whole turn.
    static glm::vec3 EulerAngles(const glm::quat& q);

    // Zero axis gives the identity.
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);
    // Rotation whose forward (+Z) is `forward` and whose up leans towards `up`. Zero forward gives the
    // identity; a forward parallel to up falls back to the shortest turn from +Z.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Vec3::Up);
    // Shortest rotation taking the direction of `from` to that of `to`.
    static glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);  // t clamped to [0, 1]
    static glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
    // Normalised linear blend along the shorter arc; t clamped. Cheaper than Slerp for small steps.
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
    // Turns from towards to by at most maxDegrees, never overshooting.
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    // Angle in degrees, [0, 180], of the rotation taking a to b.
    static float Angle(const glm::quat& a, const glm::quat& b);
    static glm::quat Inverse(const glm::quat& q);
    static glm::quat Normalize(const glm::quat& q);
    static float Dot(const glm::quat& a, const glm::quat& b);
};

}  // namespace Engine
