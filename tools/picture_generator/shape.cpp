/*
 * Builds signed-distance figures, each a closure paired with a box meant to enclose it. Primitives
 * capture their numbers by value, and the combining methods copy the closures of their operands
 * into a new one, so a finished shape does not depend on the parts it came from. Asking for one
 * distance therefore runs the whole nest of closures.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

namespace PictureGenerator {
namespace {

Bounds Grown(const Bounds& bounds, float amount) {
    return {bounds.min - glm::vec2(amount), bounds.max + glm::vec2(amount)};
}

float SegmentDistance(glm::vec2 point, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    // Equal end points give t = 0 instead of a division by zero, so the result is the plain
    // distance to that point.
    const float t =
        lengthSquared > 0.0f ? std::clamp(glm::dot(point - a, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(point - (a + along * t));
}

}  // namespace

Shape Shape::Rect(glm::vec2 min, glm::vec2 max) {
    return RoundedRect(min, max, 0.0f);
}

Shape Shape::RoundedRect(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 centre = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // A radius over half the shorter side is cut down to it: a 40 x 16 box asked for 20 gets 8.
    // min must not exceed max, or the clamp's limits cross.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return {[centre, half, r](glm::vec2 p) {
                // q is measured from the box shrunk by r: outside that box the length counts,
                // inside it the larger, negative component. At the centre of a sharp 20 x 10 box q
                // is (-10, -5) and the result is -5.
                const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(r);
                return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            {min, max}};
}

Shape Shape::Circle(glm::vec2 centre, float radius) {
    return {[centre, radius](glm::vec2 p) { return glm::length(p - centre) - radius; },
            {centre - glm::vec2(radius), centre + glm::vec2(radius)}};
}

Shape Shape::Ring(glm::vec2 centre, float radius, float thickness) {
    return Circle(centre, radius).Outline(thickness);
}

Shape Shape::Capsule(glm::vec2 a, glm::vec2 b, float radius) {
    return {[a, b, radius](glm::vec2 p) { return SegmentDistance(p, a, b) - radius; },
            Grown({glm::min(a, b), glm::max(a, b)}, radius)};
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
    const glm::vec2 first = points.empty() ? glm::vec2(0.0f) : points.front();
    Bounds bounds{first, first};
    for (const glm::vec2 point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    // Distance to the nearest edge, negated when a ray to +x crosses the outline an odd number of times.
    return {[points = std::move(points)](glm::vec2 p) {
                // Too few corners to enclose an area, so every point counts as far outside.
                if (points.size() < 3) return 1e9f;
                float nearest = 1e9f;
                bool inside = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const glm::vec2 a = points[j];
                    const glm::vec2 b = points[i];
                    nearest = std::min(nearest, SegmentDistance(p, a, b));
                    // The strict comparison on both ends counts a corner level with p once where
                    // the outline passes through it, and skips level edges, so a.y - b.y is never
                    // zero in the division.
                    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
                        inside = !inside;
                }
                return inside ? -nearest : nearest;
            },
            bounds};
}

Shape Shape::Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees) {
    // Corners alternate between tips and notches, 180 / tips degrees apart.
    const int tips = std::max(points, 2);
    std::vector<glm::vec2> corners;
    corners.reserve(static_cast<size_t>(tips) * 2);
    // Five tips give ten corners 36 degrees apart, with the tips at even i.
    for (int i = 0; i < tips * 2; ++i) {
        const float degrees = rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(tips);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + radius * glm::vec2(std::cos(radians), std::sin(radians)));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Outline(float thickness) const {
    const float half = thickness * 0.5f;
    return {[inner = distance_, half](glm::vec2 p) { return std::abs(inner(p)) - half; },
            Grown(bounds_, half)};
}

// Shrinking keeps the old box, which is larger than needed but still encloses the result.
Shape Shape::Expanded(float amount) const {
    return {[inner = distance_, amount](glm::vec2 p) { return inner(p) - amount; },
            Grown(bounds_, std::max(amount, 0.0f))};
}

Shape Shape::Union(const Shape& other) const {
    return {[a = distance_, b = other.distance_](glm::vec2 p) { return std::min(a(p), b(p)); },
            {glm::min(bounds_.min, other.bounds_.min), glm::max(bounds_.max, other.bounds_.max)}};
}

// Cutting away never adds points, so this shape's own box still holds the result.
Shape Shape::Subtract(const Shape& other) const {
    return {[a = distance_, b = other.distance_](glm::vec2 p) { return std::max(a(p), -b(p)); }, bounds_};
}

// Disjoint boxes give a min beyond max, which readers of bounds() must take as empty.
Shape Shape::Intersect(const Shape& other) const {
    return {[a = distance_, b = other.distance_](glm::vec2 p) { return std::max(a(p), b(p)); },
            {glm::max(bounds_.min, other.bounds_.min), glm::min(bounds_.max, other.bounds_.max)}};
}

}  // namespace PictureGenerator
