// Segment to segment: the classic clamped solution of the two-parameter least-squares problem, with the
// degenerate (point) and parallel cases handled first.
//
// Segment to box, exactly: along the segment p(t) = a + t (b - a), each axis contributes
// max(|p_i(t)| - e_i, 0)^2, which is zero or one quadratic in t between the points where p_i(t) crosses
// +-e_i. Those crossings (at most six) split [0, 1] into intervals on which the squared distance is a single
// quadratic; minimising each one in closed form and keeping the least gives the exact distance.
#include "engine/physics/closest_points.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {
constexpr float kParallelEpsilon = 1e-12f;
}

float PointSegmentDistanceSquared(const glm::vec3& point, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared <= kParallelEpsilon) return glm::dot(point - a, point - a);
    const float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    const glm::vec3 closest = a + ab * t;
    return glm::dot(point - closest, point - closest);
}

float SegmentSegmentDistanceSquared(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                                    const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    if (a <= kParallelEpsilon && e <= kParallelEpsilon) return glm::dot(r, r);
    if (a <= kParallelEpsilon) return PointSegmentDistanceSquared(p1, p2, q2);
    if (e <= kParallelEpsilon) return PointSegmentDistanceSquared(p2, p1, q1);

    const float c = glm::dot(d1, r);
    const float b = glm::dot(d1, d2);
    const float denominator = a * e - b * b;
    // Parallel segments: any s works; start from s = 0 and let the clamps find the nearest pair.
    float s =
        denominator > kParallelEpsilon * a * e ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
    float t = (b * s + f) / e;
    if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
    const glm::vec3 between = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(between, between);
}

float PointBoxDistanceSquared(const glm::vec3& point, const glm::vec3& halfExtents) {
    const glm::vec3 outside = glm::max(glm::abs(point) - halfExtents, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

float SegmentBoxDistanceSquared(const glm::vec3& a, const glm::vec3& b, const glm::vec3& halfExtents) {
    const glm::vec3 d = b - a;
    std::array<float, 8> cuts{};
    int count = 0;
    cuts[count++] = 0.0f;
    cuts[count++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) continue;
        for (const float face : {-halfExtents[i], halfExtents[i]}) {
            const float t = (face - a[i]) / d[i];
            if (t > 0.0f && t < 1.0f) cuts[count++] = t;
        }
    }
    // At most eight values: insertion sort.
    for (int i = 1; i < count; ++i) {
        const float moving = cuts[i];
        int j = i;
        for (; j > 0 && cuts[j - 1] > moving; --j)
            cuts[j] = cuts[j - 1];
        cuts[j] = moving;
    }

    float best = PointBoxDistanceSquared(a, halfExtents);
    for (int k = 0; k + 1 < count; ++k) {
        const float t0 = cuts[k];
        const float t1 = cuts[k + 1];
        const glm::vec3 middle = a + d * ((t0 + t1) * 0.5f);
        // f(t) = A t^2 + B t + C over the axes outside the box on this interval; only its minimiser is
        // needed.
        float qa = 0.0f;
        float qb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float offset;
            if (middle[i] > halfExtents[i]) {
                offset = a[i] - halfExtents[i];
            } else if (middle[i] < -halfExtents[i]) {
                offset = a[i] + halfExtents[i];
            } else {
                continue;
            }
            qa += d[i] * d[i];
            qb += 2.0f * offset * d[i];
        }
        const float t = qa > 0.0f ? std::clamp(-qb / (2.0f * qa), t0, t1) : t0;
        // Evaluated at the point, not from the coefficients: near a graze the quadratic cancels to noise.
        best = std::min(best, PointBoxDistanceSquared(a + d * t, halfExtents));
    }
    return best;
}

}  // namespace Engine
