// Squared distances between the primitives the exact tests are built from: points, segments and boxes.
// Segments may be degenerate (a point). The box is given in its own frame (centered, axis-aligned, half
// extents), so callers move the other primitive into that frame first.
#pragma once

#include <glm/glm.hpp>

namespace Engine {

float PointSegmentDistanceSquared(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b);
float SegmentSegmentDistanceSquared(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                                    const glm::vec3& q2);
float PointBoxDistanceSquared(const glm::vec3& point, const glm::vec3& halfExtents);
float SegmentBoxDistanceSquared(const glm::vec3& a, const glm::vec3& b, const glm::vec3& halfExtents);

}  // namespace Engine
