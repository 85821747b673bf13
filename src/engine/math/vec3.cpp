// Vector helpers. Angles use atan2(|a x b|, a . b), which stays accurate for tiny and near-straight
// angles where acos of a normalised dot loses precision. Slerp rotates the direction about the plane's
// normal (any perpendicular axis for opposite vectors) and interpolates the length linearly.
#include "engine/math/vec3.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/mathf.h"

namespace Engine {
namespace {

// Crossing with Right vanishes when v runs along the x axis, so Up takes over there: (1, 0, 0)
// gives (0, 0, 1). v must not be zero, because both products would vanish and normalize would
// divide by zero.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
    glm::vec3 axis = glm::cross(v, Vec3::Right);
    if (glm::length(axis) < Vec3::ZeroLength) axis = glm::cross(v, Vec3::Up);
    return glm::normalize(axis);
}

}  // namespace

glm::vec3 Vec3::Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

glm::vec3 Vec3::LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

glm::vec3 Vec3::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    glm::vec3 offset = target - current;
    float distance = glm::length(offset);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + offset / distance * maxDistance;
}

float Vec3::Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(b - a);
}

float Vec3::Magnitude(const glm::vec3& v) {
    return glm::length(v);
}

float Vec3::SqrMagnitude(const glm::vec3& v) {
    return glm::dot(v, v);
}

glm::vec3 Vec3::Normalized(const glm::vec3& v) {
    float length = glm::length(v);
    if (length < ZeroLength) return Zero;
    return v / length;
}

float Vec3::Dot(const glm::vec3& a, const glm::vec3& b) {
    return glm::dot(a, b);
}

glm::vec3 Vec3::Cross(const glm::vec3& a, const glm::vec3& b) {
    return glm::cross(a, b);
}

glm::vec3 Vec3::Project(const glm::vec3& v, const glm::vec3& onNormal) {
    float lengthSquared = glm::dot(onNormal, onNormal);
    // The threshold is squared because lengthSquared is. Dividing by the squared length lets
    // onNormal have any scale: (3, 4, 0) onto (2, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    if (lengthSquared < ZeroLength * ZeroLength) return Zero;
    return onNormal * (glm::dot(v, onNormal) / lengthSquared);
}

glm::vec3 Vec3::ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
    // A zero planeNormal projects to zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

float Vec3::Angle(const glm::vec3& from, const glm::vec3& to) {
    // Both atan2 arguments carry the same factor |from| * |to|, so the inputs need no normalising.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * Mathf::Rad2Deg;
}

float Vec3::SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    // Only the side of the plane that axis points to matters, not its length: Right to Up is +90
    // about Forward and -90 about Back.
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::vec3 Vec3::Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = glm::length(a);
    float lengthB = glm::length(b);
    if (lengthA < ZeroLength || lengthB < ZeroLength) return Lerp(a, b, t);

    glm::vec3 dirA = a / lengthA;
    glm::vec3 dirB = b / lengthB;
    glm::vec3 normal = glm::cross(dirA, dirB);
    float angle = std::atan2(glm::length(normal), glm::dot(dirA, dirB));
    // Directions this close give no usable rotation axis, and a straight blend between them keeps
    // the direction anyway.
    if (angle < ZeroLength) return Lerp(a, b, t);
    // Nearly equal directions have already returned, so a vanishing normal here means opposite
    // ones, where any perpendicular axis gives a valid half turn.
    glm::vec3 axis = glm::length(normal) < ZeroLength ? AnyPerpendicular(dirA) : glm::normalize(normal);

    // angleAxis needs the unit axis chosen above. For (2, 0, 0) to (0, 4, 0) at t = 0.5, the
    // direction turns 45 degrees about +Z and the length becomes 3, giving about (2.12, 2.12, 0).
    glm::vec3 direction = glm::angleAxis(angle * t, axis) * dirA;
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

glm::vec3 Vec3::Scale(const glm::vec3& a, const glm::vec3& b) {
    return a * b;
}

}  // namespace Engine
