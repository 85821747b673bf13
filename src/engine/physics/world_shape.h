// A collider's shape placed in the world, ready for the exact tests.
//
// Scale follows the usual engine rules: a box scales per axis; a sphere's radius by the largest absolute
// scale axis; a capsule's radius by the larger of its two cross axes and its height by its own axis. The
// pose is composed from the transform's local values up the parents (position, rotation, lossy scale), which
// is exact while no parent is skewed (a rotated parent with non-uniform scale), as the transform assumes too.
//
// Box: center, orthonormal axes (columns), half extents. Sphere: center, radius. Capsule: the segment
// center ± axes[0] * halfLength between the cap centers, and the radius.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/aabb.h"
#include "engine/physics/local_shape.h"

namespace Engine {

class Transform;

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    static Pose Of(const Transform& transform);
};

struct WorldShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    bool axisAligned = true;  // box axes are the world axes, so the bounds are the box
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.5f};  // box
    float radius = 0.5f;          // sphere and capsule
    float halfLength = 0.0f;      // capsule: half the distance between the cap centers

    static WorldShape From(const LocalShape& local, const Pose& pose);
    // The common case on its own, without building the shape: a box on an unrotated root object. Writes
    // the bounds (which are then the box) and returns true; false for anything else.
    static bool AlignedBoxBounds(const LocalShape& local, const Transform& transform, Aabb& bounds);

    glm::vec3 SegmentStart() const { return center - axes[0] * halfLength; }
    glm::vec3 SegmentEnd() const { return center + axes[0] * halfLength; }
    // A world point in the box's frame (box axes, origin at its center).
    glm::vec3 ToBoxFrame(const glm::vec3& point) const { return glm::transpose(axes) * (point - center); }
    Aabb Bounds() const;
};

}  // namespace Engine
