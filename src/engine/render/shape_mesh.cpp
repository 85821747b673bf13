/*
 * Builds the triangle list of each shape and places single vertices for a requested size. The box
 * and the sphere bands go through AddOutward, which works out the winding from the geometry, so
 * their builders need not care about corner direction. The capsule's joining band and the flat
 * shapes are pushed directly, because that test cannot judge them. For hands out the shared unit
 * mesh, and Place then stretches its vertices one by one, with capSign carrying the capsule's
 * split from one to the other.
 */
#include "engine/render/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/mathf.h"

namespace Engine {
namespace {

constexpr int kSegments = 12;  // around the Y axis
constexpr int kBands = 8;      // pole to pole (even, so a capsule cuts at a ring)

// Closed convex meshes centred on the origin: turn each triangle so its normal points away from the centre.
void AddOutward(std::vector<MeshTriangle>& out, MeshVertex a, MeshVertex b, MeshVertex c) {
    const glm::vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    // This compares the squared length. At a pole two corners coincide but for rounding, so the
    // test needs a small threshold rather than exact zero.
    if (glm::dot(normal, normal) < 1e-12f) return;  // degenerate (at a pole)
    const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
    // The origin lies inside the convex shape, so the centroid itself serves as an outward
    // direction. Swapping b and c reverses the normal.
    if (glm::dot(normal, centroid) < 0.0f) std::swap(b, c);
    out.push_back({a, b, c});
}

// The corners must run round the edge in order, since the quad is split along a-c. Each half is
// oriented, or dropped as degenerate, on its own.
void AddQuadOutward(std::vector<MeshTriangle>& out, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
    AddOutward(out, a, b, c);
    AddOutward(out, a, c, d);
}

std::vector<MeshTriangle> BuildBox() {
    std::vector<MeshTriangle> out;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-0.5f, 0.5f}) {
            // The other two axes follow cyclically: for axis 1, u is 2 and v is 0. The corner
            // order therefore faces the positive side of the axis, and AddOutward flips the
            // triangles at -0.5.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::array<MeshVertex, 4> corners{};
            const float us[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
            const float vs[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
            for (int i = 0; i < 4; ++i) {
                corners[i].position[axis] = side;
                corners[i].position[u] = us[i];
                corners[i].position[v] = vs[i];
            }
            AddQuadOutward(out, corners[0], corners[1], corners[2], corners[3]);
        }
    }
    return out;
}

// Band 0 is the top pole and band kBands the bottom one. Band 2, segment 3 has angles of 45 and 90
// degrees, which gives about (0, 0.354, 0.354).
MeshVertex SpherePoint(int band, int segment, float capSign) {
    const float polar = Mathf::PI * static_cast<float>(band) / kBands;  // 0 at the top
    const float around = 2.0f * Mathf::PI * static_cast<float>(segment) / kSegments;
    const float ring = 0.5f * std::sin(polar);
    return MeshVertex{{ring * std::cos(around), 0.5f * std::cos(polar), ring * std::sin(around)}, capSign};
}

// A sphere of diameter 1; with splitAtEquator, the two halves carry capSign +1 / -1 and a band of
// triangles joins the two copies of the equator ring (zero height until the capsule stretches it).
std::vector<MeshTriangle> BuildSphere(bool splitAtEquator) {
    std::vector<MeshTriangle> out;
    const int equator = kBands / 2;
    for (int band = 0; band < kBands; ++band) {
        // With 8 bands the equator is ring 4, so bands 0 to 3 get +1 and bands 4 to 7 get -1. A
        // plain sphere keeps 0.
        const float sign = !splitAtEquator ? 0.0f : (band < equator ? 1.0f : -1.0f);
        for (int segment = 0; segment < kSegments; ++segment) {
            const MeshVertex a = SpherePoint(band, segment, sign);
            const MeshVertex b = SpherePoint(band, segment + 1, sign);
            const MeshVertex c = SpherePoint(band + 1, segment + 1, sign);
            const MeshVertex d = SpherePoint(band + 1, segment, sign);
            // In the first and last band one triangle of each quad collapses at the pole and is
            // dropped, leaving 168 of 192 triangles.
            AddQuadOutward(out, a, b, c, d);
        }
    }
    // The joining band has zero area in unit form, so AddOutward would discard it; its triangles
    // are pushed directly.
    if (!splitAtEquator) return out;
    for (int segment = 0; segment < kSegments; ++segment) {
        const MeshVertex a = SpherePoint(equator, segment, 1.0f);
        const MeshVertex b = SpherePoint(equator, segment + 1, 1.0f);
        const MeshVertex c = SpherePoint(equator, segment + 1, -1.0f);
        const MeshVertex d = SpherePoint(equator, segment, -1.0f);
        // The band has no height in unit form, so orient it by its stretched shape.
        const glm::vec3 outward = (a.position + b.position) * 0.5f;
        // A downward vector stands in for the missing side edge. For segment 0 the normal is about
        // (0.25, 0, 0.067), which points away from the axis, so the first branch applies.
        const glm::vec3 normal = glm::cross(b.position - a.position, glm::vec3(0.0f, -1.0f, 0.0f));
        if (glm::dot(normal, outward) >= 0.0f) {
            out.push_back({a, b, c});
            out.push_back({a, c, d});
        } else {
            out.push_back({a, c, b});
            out.push_back({a, d, c});
        }
    }
    return out;
}

// The plane passes through the origin, so AddOutward's centroid test would give 0 here and could
// not pick a side.
std::vector<MeshTriangle> BuildFlat(bool ground) {
    auto at = [ground](float x, float y) {
        return MeshVertex{ground ? glm::vec3(x, 0.0f, y) : glm::vec3(x, y, 0.0f), 0.0f};
    };
    return {{at(-0.5f, -0.5f), at(-0.5f, 0.5f), at(0.5f, 0.5f)},
            {at(-0.5f, -0.5f), at(0.5f, 0.5f), at(0.5f, -0.5f)}};
}

// A disc of diameter 1 in the XZ plane, fanned from its centre.
std::vector<MeshTriangle> BuildGroundDisc() {
    std::vector<MeshTriangle> out;
    const MeshVertex centre{glm::vec3(0.0f), 0.0f};
    for (int segment = 0; segment < kSegments; ++segment) {
        auto rim = [](int s) {
            const float around = 2.0f * Mathf::PI * static_cast<float>(s) / kSegments;
            return MeshVertex{{0.5f * std::cos(around), 0.0f, 0.5f * std::sin(around)}, 0.0f};
        };
        // The last triangle uses rim(12), a full turn, which closes the disc on rim(0) but for
        // rounding.
        out.push_back({centre, rim(segment), rim(segment + 1)});
    }
    return out;
}

}  // namespace

// The first call builds all six meshes, whichever kind is asked for. The returned reference stays
// valid until the statics are destroyed at program exit.
const std::vector<MeshTriangle>& ShapeMesh::For(ShapeKind kind) {
    static const std::vector<MeshTriangle> box = BuildBox();
    static const std::vector<MeshTriangle> sphere = BuildSphere(false);
    static const std::vector<MeshTriangle> capsule = BuildSphere(true);
    static const std::vector<MeshTriangle> quad = BuildFlat(false);
    static const std::vector<MeshTriangle> road = BuildFlat(true);
    static const std::vector<MeshTriangle> disc = BuildGroundDisc();
    switch (kind) {
        case ShapeKind::Box:
            return box;
        case ShapeKind::Sphere:
            return sphere;
        case ShapeKind::Capsule:
            return capsule;
        case ShapeKind::Quad:
            return quad;
        case ShapeKind::RoadStrip:
            return road;
        case ShapeKind::GroundDisc:
            return disc;
    }
    // A value outside the enumerators falls back to the box.
    return box;
}

glm::vec3 ShapeMesh::Place(ShapeKind kind, const MeshVertex& vertex, const glm::vec3& size) {
    if (kind != ShapeKind::Capsule) return vertex.position * size;
    // For size (1, 3, 1) the cap is 1: the top pole lands at 0.5 + 1 = 1.5 and the two equator
    // rings at +1 and -1, 3 in total. For size (2, 1, 2) the cap is limited to 1, so the halves
    // are not moved and the shape is a flattened sphere.
    const float cap = std::min(size.y, std::max(size.x, size.z));
    return {vertex.position.x * size.x, vertex.position.y * cap + vertex.capSign * (size.y - cap) * 0.5f,
            vertex.position.z * size.z};
}

}  // namespace Engine
