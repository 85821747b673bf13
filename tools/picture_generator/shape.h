// A plane figure given by its signed distance: negative inside, positive outside, in canvas pixels, with a
// box that holds every point of it (so filling touches only the pixels that can be covered). Figures are
// built from primitives and combined by union, subtraction and intersection, which take the minimum and
// maximum of the distances: exact near edges, which is all the anti-aliasing needs. Far from edges they
// may understate the distance, but never change faster than the point moves; the canvas relies on that
// to skip whole tiles, so a hand-written distance function must keep it too.
// Coordinates are canvas pixels, x to the right and y downwards; angles are degrees clockwise from +x.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace PictureGenerator {

struct Bounds {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

class Shape {
public:
    using DistanceFunction = std::function<float(glm::vec2)>;

    Shape(DistanceFunction distance, Bounds bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    static Shape Rect(glm::vec2 min, glm::vec2 max);
    static Shape RoundedRect(glm::vec2 min, glm::vec2 max, float radius);
    static Shape Circle(glm::vec2 centre, float radius);
    // A band of the given thickness centred on the circle of the given radius.
    static Shape Ring(glm::vec2 centre, float radius, float thickness);
    // A thick line from a to b with round ends.
    static Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
    // A simple polygon (no self-crossings), in either winding order.
    static Shape Polygon(std::vector<glm::vec2> points);
    // A star of `points` tips; the first tip points along `rotationDegrees` (-90 is straight up).
    static Shape Star(glm::vec2 centre, float outerRadius, float innerRadius, int points,
                      float rotationDegrees = -90.0f);

    // The band of the given thickness centred on this shape's edge.
    Shape Outline(float thickness) const;
    // The shape grown (positive) or shrunk (negative) by a distance; growing rounds convex corners.
    Shape Expanded(float amount) const;
    Shape Union(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    Shape Intersect(const Shape& other) const;

    float Distance(glm::vec2 point) const { return distance_(point); }
    const Bounds& bounds() const { return bounds_; }

private:
    DistanceFunction distance_;
    Bounds bounds_;
};

}  // namespace PictureGenerator
