// Unit triangle meshes for the shape kinds, built once and shared. Positions span [-0.5, 0.5] on the
// axes the shape uses; ShapeMesh::Place turns a unit vertex into local space for a given size. Closed
// shapes (box, sphere, capsule) are wound so that cross(b - a, c - a) points outwards, which the painter
// uses for back-face culling and flat shading; the flat shapes (quad, road strip, ground disc) are drawn from
// both sides. A capsule is a sphere cut at its equator: each vertex remembers which half it belongs to
// (capSign), and the halves are pushed apart along Y so the caps stay round however tall the capsule is.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/render_frame.h"

namespace Engine {

struct MeshVertex {
    glm::vec3 position{0.0f};
    float capSign = 0.0f;  // capsules only: +1 top half, -1 bottom half
};

using MeshTriangle = std::array<MeshVertex, 3>;

class ShapeMesh {
public:
    static const std::vector<MeshTriangle>& For(ShapeKind kind);
    static bool IsClosed(ShapeKind kind) {
        return kind != ShapeKind::Quad && kind != ShapeKind::RoadStrip && kind != ShapeKind::GroundDisc;
    }
    // Flat on the ground: painted as the ground layer, beneath everything standing.
    static bool IsGround(ShapeKind kind) {
        return kind == ShapeKind::RoadStrip || kind == ShapeKind::GroundDisc;
    }

    // Local position of a unit vertex on a shape of this kind and size.
    static glm::vec3 Place(ShapeKind kind, const MeshVertex& vertex, const glm::vec3& size);
};

}  // namespace Engine
