// One test per pair of kinds, dispatched with the pair ordered (box < sphere < capsule):
//   box-box: axis-aligned boxes compare intervals; oriented boxes run the separating-axis test on the 15
//     candidate axes (3 + 3 face normals, 9 edge cross products) in A's frame. The edge axes get a small
//     epsilon on |R| so that near-parallel edges (a cross product of almost zero) never fake a separation.
//   box-sphere: the sphere center in the box frame, distance to the box.
//   box-capsule: the capsule segment in the box frame, exact segment-box distance.
//   sphere-sphere, sphere-capsule, capsule-capsule: point and segment distances against the radius sum.
#include "engine/physics/shape_overlap.h"

#include <cmath>
#include <utility>

#include "engine/physics/closest_points.h"

namespace Engine {
namespace {

constexpr float kEdgeEpsilon = 1e-6f;

bool AlignedBoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 gap = glm::abs(b.center - a.center) - (a.halfExtents + b.halfExtents);
    return gap.x < 0.0f && gap.y < 0.0f && gap.z < 0.0f;
}

bool OrientedBoxesOverlap(const WorldShape& a, const WorldShape& b) {
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]);
        }
    }
    const glm::vec3 between = b.center - a.center;
    const glm::vec3 t(glm::dot(between, a.axes[0]), glm::dot(between, a.axes[1]),
                      glm::dot(between, a.axes[2]));

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) >= ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float distance = std::abs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
        if (distance >= ra + eb[j]) return false;
    }

    for (auto& row : absR) {
        for (float& value : row)
            value += kEdgeEpsilon;
    }
    // L = A_i x B_j, with (i1, i2) and (j1, j2) the other two axes of each box.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (distance >= ra + rb) return false;
        }
    }
    return true;
}

bool BoxBox(const WorldShape& a, const WorldShape& b) {
    if (a.axisAligned && b.axisAligned) return AlignedBoxesOverlap(a, b);
    return OrientedBoxesOverlap(a, b);
}

bool BoxSphere(const WorldShape& box, const WorldShape& sphere) {
    const float distanceSquared = PointBoxDistanceSquared(box.ToBoxFrame(sphere.center), box.halfExtents);
    return distanceSquared < sphere.radius * sphere.radius;
}

bool BoxCapsule(const WorldShape& box, const WorldShape& capsule) {
    const float distanceSquared = SegmentBoxDistanceSquared(
        box.ToBoxFrame(capsule.SegmentStart()), box.ToBoxFrame(capsule.SegmentEnd()), box.halfExtents);
    return distanceSquared < capsule.radius * capsule.radius;
}

bool SphereSphere(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 between = b.center - a.center;
    const float reach = a.radius + b.radius;
    return glm::dot(between, between) < reach * reach;
}

bool SphereCapsule(const WorldShape& sphere, const WorldShape& capsule) {
    const float reach = sphere.radius + capsule.radius;
    return PointSegmentDistanceSquared(sphere.center, capsule.SegmentStart(), capsule.SegmentEnd()) <
           reach * reach;
}

bool CapsuleCapsule(const WorldShape& a, const WorldShape& b) {
    const float reach = a.radius + b.radius;
    return SegmentSegmentDistanceSquared(a.SegmentStart(), a.SegmentEnd(), b.SegmentStart(), b.SegmentEnd()) <
           reach * reach;
}

}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind > b.kind) return ShapesOverlap(b, a);
    switch (a.kind) {
        case ColliderShapeKind::Box:
            if (b.kind == ColliderShapeKind::Box) return BoxBox(a, b);
            if (b.kind == ColliderShapeKind::Sphere) return BoxSphere(a, b);
            return BoxCapsule(a, b);
        case ColliderShapeKind::Sphere:
            if (b.kind == ColliderShapeKind::Sphere) return SphereSphere(a, b);
            return SphereCapsule(a, b);
        case ColliderShapeKind::Capsule:
            return CapsuleCapsule(a, b);
    }
    return false;
}

}  // namespace Engine
