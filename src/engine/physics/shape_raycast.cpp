// Box: slabs in the box frame; the entry face gives the normal. Sphere: the usual quadratic. Capsule: the
// first entry into the union of its two cap spheres and its lateral cylinder (the earliest entry into any
// part is the entry into the whole, since the ray starts outside all of them).
#include "engine/physics/shape_raycast.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/closest_points.h"

namespace Engine {
namespace {

// RayBox compares this with a direction component, RayCapsule with a squared length, so the same
// value allows different angles in the two.
constexpr float kParallel = 1e-8f;

// First entry time into a sphere for a ray starting outside it.
std::optional<float> EnterSphere(const glm::vec3& center, float radius, const glm::vec3& origin,
                                 const glm::vec3& direction) {
    const glm::vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (c > 0.0f && b > 0.0f) return std::nullopt;  // outside and pointing away
    // Roots of t * t + 2 * b * t + c = 0; the leading factor is 1 because the direction is unit
    // length. Radius 1, origin 3 before the center and aimed at it: b = -3, c = 8, discriminant 1,
    // so t = 3 - 1 = 2.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f) return std::nullopt;
    return t;
}

std::optional<ShapeRayHit> RaySphere(const WorldShape& sphere, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance) {
    const glm::vec3 m = origin - sphere.center;
    // Strict, so an origin exactly on the surface and heading inward can still hit, at distance 0.
    if (glm::dot(m, m) < sphere.radius * sphere.radius) return std::nullopt;
    const auto t = EnterSphere(sphere.center, sphere.radius, origin, direction);
    if (!t || *t > maxDistance) return std::nullopt;
    const glm::vec3 point = origin + direction * *t;
    const glm::vec3 outward = point - sphere.center;
    const float length = glm::length(outward);
    // A sphere of radius 0 hit at its center has no outward direction; the reversed ray stands in
    // and avoids dividing by zero.
    return ShapeRayHit{*t, length > 0.0f ? outward / length : -direction};
}

std::optional<ShapeRayHit> RayBox(const WorldShape& box, const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance) {
    const glm::vec3 o = box.ToBoxFrame(origin);
    // Directions are only rotated, not shifted by the center as points are. With perpendicular
    // unit axes the length is kept, so the times below are world distances.
    const glm::vec3 d = glm::transpose(box.axes) * direction;
    const glm::vec3& e = box.halfExtents;
    float tEnter = -INFINITY;
    float tExit = INFINITY;
    int entryAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // Dividing by a component this small would blow up. Such a ray stays between the two faces
        // for good or never gets there, so the origin alone decides.
        if (std::abs(d[i]) < kParallel) {
            if (o[i] < -e[i] || o[i] > e[i]) return std::nullopt;
            continue;
        }
        float t1 = (-e[i] - o[i]) / d[i];
        float t2 = (e[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside once it has passed the last of the entry planes, so the largest t1
        // wins; on a tie the lower axis keeps the normal. Half extents 1, origin (-3, 0, 0),
        // direction +x: t1 = 2, t2 = 4, entry at 2 with normal -x.
        if (t1 > tEnter) {
            tEnter = t1;
            entryAxis = i;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    // A negative tEnter means that the origin is inside the box or already past it. entryAxis
    // stays -1 when no component of the direction was large enough to test.
    if (entryAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;
    const float side = d[entryAxis] > 0.0f ? -1.0f : 1.0f;
    return ShapeRayHit{tEnter, box.axes[entryAxis] * side};
}

std::optional<ShapeRayHit> RayCapsule(const WorldShape& capsule, const glm::vec3& origin,
                                      const glm::vec3& direction, float maxDistance) {
    const glm::vec3 a = capsule.SegmentStart();
    const glm::vec3 b = capsule.SegmentEnd();
    const float r = capsule.radius;
    // The lateral normal is divided by r below, so a capsule without thickness is never hit.
    if (r <= 0.0f) return std::nullopt;
    if (PointSegmentDistanceSquared(origin, a, b) < r * r) return std::nullopt;

    float best = INFINITY;
    glm::vec3 normal(0.0f);
    for (const glm::vec3& cap : {a, b}) {
        const auto t = EnterSphere(cap, r, origin, direction);
        if (t && *t < best) {
            best = *t;
            normal = glm::normalize(origin + direction * *t - cap);
        }
    }
    // With no length the two caps coincide and have already settled the result.
    const float length = 2.0f * capsule.halfLength;
    if (length > 0.0f) {
        // Lateral surface: the ray with its axial part removed against a circle of radius r.
        const glm::vec3& w = capsule.axes[0];
        const glm::vec3 m = origin - a;
        const glm::vec3 mp = m - w * glm::dot(m, w);
        const glm::vec3 dp = direction - w * glm::dot(direction, w);
        const float qa = glm::dot(dp, dp);
        const float qb = glm::dot(mp, dp);
        const float qc = glm::dot(mp, mp) - r * r;
        const float discriminant = qb * qb - qa * qc;
        // A ray almost along the axis has qa near zero, which would ruin the division; it can only
        // come in through a cap.
        if (qa > kParallel && discriminant >= 0.0f) {
            // The sideways part dp is not unit length, hence the division by qa. Radius 1, ray
            // starting 3 from the axis and straight at it: qa = 1, qb = -3, qc = 8, t = 2.
            const float t = (-qb - std::sqrt(discriminant)) / qa;
            const float axial = glm::dot(m, w) + t * glm::dot(direction, w);
            // The quadratic describes an endless cylinder; an entry beyond either end of the
            // segment is not on the capsule.
            if (t >= 0.0f && t < best && axial >= 0.0f && axial <= length) {
                best = t;
                // The offset from the axis at the hit has length r, so this is already unit
                // length.
                normal = (mp + dp * t) / r;
            }
        }
    }
    if (!std::isfinite(best) || best > maxDistance) return std::nullopt;
    return ShapeRayHit{best, normal};
}

}  // namespace

// Each test applies maxDistance and the rule for inside origins itself; nothing is checked here.
std::optional<ShapeRayHit> RaycastShape(const WorldShape& shape, const glm::vec3& origin,
                                        const glm::vec3& direction, float maxDistance) {
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            return RayBox(shape, origin, direction, maxDistance);
        case ColliderShapeKind::Sphere:
            return RaySphere(shape, origin, direction, maxDistance);
        case ColliderShapeKind::Capsule:
            return RayCapsule(shape, origin, direction, maxDistance);
    }
    return std::nullopt;
}

}  // namespace Engine
