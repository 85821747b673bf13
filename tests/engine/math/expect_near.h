// Tolerance comparisons for vectors and rotations, reporting the values that differ.
#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/quaternion.h"

namespace Engine {

// Compares axis by axis, so the tolerance bounds each component and not the length of the
// difference.
inline testing::AssertionResult VecNear(const glm::vec3& actual, const glm::vec3& expected,
                                        float tolerance = 1e-5f) {
    glm::vec3 d = glm::abs(actual - expected);
    // The test asks for being within tolerance rather than outside it, so a NaN in any component
    // makes it false and lands in the failure branch.
    if (d.x <= tolerance && d.y <= tolerance && d.z <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation, whatever the sign of the quaternion.
inline testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected,
                                             float degrees = 1e-2f) {
    float angle = Quaternion::Angle(actual, expected);
    // The limit is in degrees. A NaN angle compares false here too and is reported as a failure.
    if (angle <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

}  // namespace Engine
