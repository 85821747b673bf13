// Quaternion helpers. The Euler read-back decomposes R = Ry * Rx * Rz, whose matrix has
//   m12 = -sin x,  m02 / m22 = tan y,  m10 / m11 = tan z  (each pair scaled by cos x),
// and near cos x = 0 (gimbal lock) y absorbs the turn: y = atan2(-m20, m00) with z = 0. The matrix
// entries are taken straight from the quaternion in double, which keeps round trips tight.
#include "engine/math/quaternion.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/mathf.h"

namespace Engine {
namespace {

// Below this cos x the y and z terms are float noise; the residual error of treating it as gimbal lock
// is about this many radians.
constexpr double GimbalCos = 5e-4;

float NormalizeDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) degrees += 360.0;
    float result = static_cast<float>(degrees);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

glm::quat Quaternion::Euler(float x, float y, float z) {
    glm::quat qx = glm::angleAxis(x * Mathf::Deg2Rad, Vec3::Right);
    glm::quat qy = glm::angleAxis(y * Mathf::Deg2Rad, Vec3::Up);
    glm::quat qz = glm::angleAxis(z * Mathf::Deg2Rad, Vec3::Forward);
    return qy * qx * qz;
}

glm::quat Quaternion::Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

glm::vec3 Quaternion::EulerAngles(const glm::quat& q) {
    glm::quat n = Normalize(q);
    double w = n.w, x = n.x, y = n.y, z = n.z;
    double m00 = 1.0 - 2.0 * (y * y + z * z);
    double m02 = 2.0 * (x * z + w * y);
    double m10 = 2.0 * (x * y + w * z);
    double m11 = 1.0 - 2.0 * (x * x + z * z);
    double m12 = 2.0 * (y * z - w * x);
    double m20 = 2.0 * (x * z - w * y);
    double m22 = 1.0 - 2.0 * (x * x + y * y);

    double cosX = std::hypot(m02, m22);
    double angleX = std::atan2(-m12, cosX);
    if (cosX < GimbalCos) {
        return {NormalizeDegrees(angleX), NormalizeDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    return {NormalizeDegrees(angleX), NormalizeDegrees(std::atan2(m02, m22)),
            NormalizeDegrees(std::atan2(m10, m11))};
}

glm::quat Quaternion::AngleAxis(float degrees, const glm::vec3& axis) {
    glm::vec3 unit = Vec3::Normalized(axis);
    if (unit == Vec3::Zero) return Identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

glm::quat Quaternion::LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = Vec3::Normalized(forward);
    if (f == Vec3::Zero) return Identity;
    // Left-handed: right = up x forward, and the true up = forward x right.
    glm::vec3 right = Vec3::Normalized(glm::cross(up, f));
    if (right == Vec3::Zero) return FromToRotation(Vec3::Forward, f);
    glm::vec3 trueUp = glm::cross(f, right);
    return Normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat Quaternion::FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 a = Vec3::Normalized(from);
    glm::vec3 b = Vec3::Normalized(to);
    if (a == Vec3::Zero || b == Vec3::Zero) return Identity;
    float cosAngle = glm::dot(a, b);
    if (cosAngle >= 1.0f - 1e-6f) return Identity;
    if (cosAngle <= -1.0f + 1e-6f) {
        // Half a turn about any axis perpendicular to a.
        glm::vec3 axis = glm::cross(a, Vec3::Right);
        if (glm::length(axis) < Vec3::ZeroLength) axis = glm::cross(a, Vec3::Up);
        return glm::angleAxis(Mathf::PI, glm::normalize(axis));
    }
    // The half-angle quaternion built from (1 + cos, a x b) avoids any trigonometry.
    glm::vec3 axis = glm::cross(a, b);
    return Normalize(glm::quat(1.0f + cosAngle, axis.x, axis.y, axis.z));
}

glm::quat Quaternion::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

glm::quat Quaternion::SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    return Normalize(glm::slerp(a, b, t));
}

glm::quat Quaternion::Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Mathf::Clamp01(t);
    glm::quat target = glm::dot(a, b) < 0.0f ? -b : b;
    return Normalize(a * (1.0f - t) + target * t);
}

glm::quat Quaternion::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Quaternion::Angle(const glm::quat& a, const glm::quat& b) {
    // atan2 over the relative rotation stays accurate for tiny angles, unlike acos of the dot.
    glm::quat relative = glm::inverse(a) * b;
    float sinHalf = glm::length(glm::vec3(relative.x, relative.y, relative.z));
    return 2.0f * std::atan2(sinHalf, std::fabs(relative.w)) * Mathf::Rad2Deg;
}

glm::quat Quaternion::Inverse(const glm::quat& q) {
    return glm::inverse(q);
}

glm::quat Quaternion::Normalize(const glm::quat& q) {
    float length = glm::length(q);
    if (length < Vec3::ZeroLength) return Identity;
    return q / length;
}

float Quaternion::Dot(const glm::quat& a, const glm::quat& b) {
    return glm::dot(a, b);
}

}  // namespace Engine
