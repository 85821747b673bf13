/*
 * Works on one plane at a time: each pass walks the edges of the polygon left by the pass before
 * and writes a new one in the same vertex order, until the planes run out or nothing is left.
 */
#include "engine/render/polygon_clipper.h"

#include <algorithm>

namespace Engine {
namespace {

ClipVertex Interpolate(const ClipVertex& a, const ClipVertex& b, float t) {
    return ClipVertex{a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
                      a.color + (b.color - a.color) * t};
}

}  // namespace

PolygonClipper::Polygon PolygonClipper::Clip(const std::array<ClipVertex, 3>& triangle,
                                             std::span<const ClipPlane> planes) {
    Polygon current;
    std::copy(triangle.begin(), triangle.end(), current.vertices.begin());
    current.count = 3;
    const size_t planeCount = std::min(planes.size(), static_cast<size_t>(kMaxPlanes));
    for (size_t p = 0; p < planeCount && current.count > 0; ++p) {
        const ClipPlane& plane = planes[p];
        Polygon next;
        for (int i = 0; i < current.count; ++i) {
            const ClipVertex& a = current.vertices[i];
            const ClipVertex& b = current.vertices[(i + 1) % current.count];
            const float da = plane.Distance(a.position);
            const float db = plane.Distance(b.position);
            // A convex polygon gains at most one vertex per plane; rounding could bend that, so stay bounded.
            if (da >= 0.0f && next.count < kMaxVertices) next.vertices[next.count++] = a;
            // The edge crosses the plane, so da - db is not zero and the fraction stays between 0
            // and 1: da = 1 and db = -3 cut a quarter of the way from a to b.
            if ((da >= 0.0f) != (db >= 0.0f) && next.count < kMaxVertices)
                next.vertices[next.count++] = Interpolate(a, b, da / (da - db));
        }
        current = next;
    }
    // Fewer than three vertices enclose no area, so the caller sees an empty polygon.
    if (current.count < 3) current.count = 0;
    return current;
}

}  // namespace Engine
