/*
 * Places a collider's local shape in the world. Pose::Of folds a transform and its parents into
 * one position, rotation and scale; From applies that pose to the shape, and Bounds takes the
 * world box around the result. AlignedBoxBounds goes straight from transform to bounds for a box
 * on an unrotated root, with the same arithmetic as the long way, so the two must be changed
 * together.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace Engine {

Pose Pose::Of(const Transform& transform) {
    Pose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
    // Innermost parent first: each step moves the pose from one parent's space into the next one
    // out. A position of 1 under a parent at 5 with scale 2 becomes 5 + 2 * 1 = 7.
    for (const Transform* parent = transform.parent(); parent != nullptr; parent = parent->parent()) {
        pose.position =
            parent->localPosition() + parent->localRotation() * (parent->localScale() * pose.position);
        pose.rotation = parent->localRotation() * pose.rotation;
        pose.scale = parent->localScale() * pose.scale;
    }
    return pose;
}

WorldShape WorldShape::From(const LocalShape& local, const Pose& pose) {
    WorldShape shape;
    shape.kind = local.kind;
    // Sizes use the absolute scale, while the center offset keeps the sign, so a mirrored object
    // mirrors the offset but never gets a negative size.
    const glm::vec3 absScale = glm::abs(pose.scale);
    // Most colliders sit on their object's origin; rotating a zero offset is wasted work.
    shape.center = local.center == glm::vec3(0.0f)
                       ? pose.position
                       : pose.position + pose.rotation * (pose.scale * local.center);
    // Exact identity only: anything else goes through the oriented path, which is exact too.
    shape.axisAligned = pose.rotation.x == 0.0f && pose.rotation.y == 0.0f && pose.rotation.z == 0.0f;
    if (!shape.axisAligned) shape.axes = glm::mat3_cast(pose.rotation);

    switch (local.kind) {
        case ColliderShapeKind::Box:
            shape.halfExtents = glm::abs(local.size * absScale) * 0.5f;
            break;
        case ColliderShapeKind::Sphere:
            shape.radius = std::abs(local.radius) * std::max({absScale.x, absScale.y, absScale.z});
            break;
        case ColliderShapeKind::Capsule: {
            const int axis = std::clamp(local.direction, 0, 2);
            // The modulo picks the two axes across the capsule: for axis 1 they are 2 and 0.
            const float crossScale = std::max(absScale[(axis + 1) % 3], absScale[(axis + 2) % 3]);
            shape.radius = std::abs(local.radius) * crossScale;
            const float height = std::abs(local.height) * absScale[axis];
            // The height includes both caps: height 2 with radius 0.5 leaves a half length of 0.5.
            // A height below the diameter gives 0, which is a sphere.
            shape.halfLength = std::max(0.0f, height * 0.5f - shape.radius);
            // The segment runs along axes[0], whichever local axis the capsule uses.
            glm::vec3 localAxis(0.0f);
            localAxis[axis] = 1.0f;
            // Must read the rotated axes before they are reset below; afterwards only axes[0]
            // describes the capsule.
            const glm::vec3 direction = shape.axisAligned ? localAxis : shape.axes * localAxis;
            shape.axes = glm::mat3(1.0f);
            shape.axes[0] = direction;
            break;
        }
    }
    return shape;
}

bool WorldShape::AlignedBoxBounds(const LocalShape& local, const Transform& transform, Aabb& bounds) {
    const glm::quat& rotation = transform.localRotation();
    if (local.kind != ColliderShapeKind::Box || transform.parent() != nullptr || rotation.x != 0.0f ||
        rotation.y != 0.0f || rotation.z != 0.0f)
        return false;
    const glm::vec3& scale = transform.localScale();
    const glm::vec3 center = transform.localPosition() + scale * local.center;
    const glm::vec3 half = glm::abs(local.size * scale) * 0.5f;
    bounds = Aabb{center - half, center + half};
    return true;
}

Aabb WorldShape::Bounds() const {
    glm::vec3 extent;
    switch (kind) {
        case ColliderShapeKind::Box:
            if (axisAligned) {
                extent = halfExtents;
            } else {
                // Each world extent sums the box axes' absolute shares: a unit half-extent cube
                // turned 45 degrees about z reaches about 1.414 along x and y.
                const glm::mat3 absAxes(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
                extent = absAxes * halfExtents;
            }
            return Aabb{center - extent, center + extent};
        case ColliderShapeKind::Sphere:
            return Aabb{center - glm::vec3(radius), center + glm::vec3(radius)};
        case ColliderShapeKind::Capsule: {
            extent = glm::abs(axes[0]) * halfLength + glm::vec3(radius);
            return Aabb{center - extent, center + extent};
        }
    }
    return Aabb{center, center};
}

}  // namespace Engine
