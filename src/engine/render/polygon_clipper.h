// Cuts a triangle in view space against a few planes (Sutherland-Hodgman), keeping the part on the inside
// of every plane: a convex polygon of at most 3 + planes vertices, or nothing. Texture coordinates and
// colours are interpolated at the cuts. The painter uses it against the near plane, so a triangle that
// crosses it is cut instead of projecting through the camera (which would draw it inverted), and against
// a guard band a little wider than the screen, so no vertex reaches coordinates the rasteriser's integer
// maths cannot hold. Fixed-size arrays: no allocation per triangle.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>

namespace Engine {

struct ClipVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

// Inside where dot(normal, p) + offset >= 0.
struct ClipPlane {
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    float offset = 0.0f;
    float Distance(const glm::vec3& p) const {
        return normal.x * p.x + normal.y * p.y + normal.z * p.z + offset;
    }
};

class PolygonClipper {
public:
    static constexpr int kMaxPlanes = 6;
    static constexpr int kMaxVertices = 3 + kMaxPlanes;

    struct Polygon {
        std::array<ClipVertex, kMaxVertices> vertices{};
        int count = 0;
    };

    // Planes beyond kMaxPlanes are ignored.
    static Polygon Clip(const std::array<ClipVertex, 3>& triangle, std::span<const ClipPlane> planes);
};

}  // namespace Engine
