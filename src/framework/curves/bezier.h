// Points on quadratic and cubic Bezier curves by repeated linear interpolation (de Casteljau), with t
// clamped to [0, 1]. The Bezier move tweens follow these.
#pragma once

#include <glm/vec3.hpp>

namespace Virelo::Bezier {

glm::vec3 Quadratic(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
glm::vec3 Cubic(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t);

}  // namespace Virelo::Bezier
