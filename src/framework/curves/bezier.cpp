/*
 * Builds each curve point by blending points of lower order, so a cubic is the blend of two
 * quadratics that share p1 and p2.
 */
#include "framework/curves/bezier.h"

#include "engine/math/mathf.h"
#include "engine/math/vec3.h"

namespace Virelo::Bezier {

glm::vec3 Quadratic(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
    const float clamped = Engine::Mathf::Clamp01(t);
    // On one axis, 0, 1, 0 with t = 0.5 makes a and b both 0.5, hence 0.5.
    const glm::vec3 a = Engine::Vec3::LerpUnclamped(p0, p1, clamped);
    const glm::vec3 b = Engine::Vec3::LerpUnclamped(p1, p2, clamped);
    return Engine::Vec3::LerpUnclamped(a, b, clamped);
}

glm::vec3 Cubic(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float clamped = Engine::Mathf::Clamp01(t);
    return Engine::Vec3::LerpUnclamped(Quadratic(p0, p1, p2, clamped), Quadratic(p1, p2, p3, clamped),
                                       clamped);
}

}  // namespace Virelo::Bezier
