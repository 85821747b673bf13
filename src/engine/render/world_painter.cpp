/*
 * Converts a frame's shapes, sprites and trails into sorted, batched screen vertices. Paint
 * empties the buffers, sets the clip planes and light direction for this camera, then sends
 * everything through AddTriangle, which appends three vertices and one sort key per output
 * triangle. Assemble sorts the small keys and copies the vertices out in that order. View space
 * has z growing away from the camera. The returned reference is to a member that the next Paint
 * overwrites.
 */
#include "engine/render/world_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/render/shape_mesh.h"
#include "engine/render/texture_cache.h"

namespace Engine {
namespace {

constexpr uint32_t kGroundLayer = 0;
constexpr uint32_t kSolidLayer = 1;

std::array<uint8_t, 4> ToBytes(const glm::vec4& c) {
    auto channel = [](float v) {
        // Clamping comes before the conversion because light plus emission can exceed 1, which a
        // byte cannot hold. 0.5 gives 127.5, rounded to 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

glm::vec4 ToVec(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Inverts the camera's pose: the translation applies first, then the opposite rotation. The
// conjugate equals the inverse only for a unit quaternion.
glm::mat4 ViewMatrix(const CameraView& view) {
    return glm::mat4_cast(glm::conjugate(view.rotation)) * glm::translate(glm::mat4(1.0f), -view.position);
}

}  // namespace

// Points with a non-negative distance to a plane are inside it. Orthographic side planes stay at a
// fixed offset, while perspective ones widen with depth: a half extent of 0.5 gives a guard of 1,
// so at z = 10 x is kept from -10 to 10 though the screen edge is at 5.
void WorldPainter::BuildPlanes(const CameraView& view) {
    const glm::vec2 half = view.HalfExtent();
    guardX_ = kGuardBand * half.x;
    guardY_ = kGuardBand * half.y;
    planes_[0] = ClipPlane{{0.0f, 0.0f, 1.0f}, -view.nearClip};
    if (view.orthographic) {
        planes_[1] = ClipPlane{{-1.0f, 0.0f, 0.0f}, guardX_};
        planes_[2] = ClipPlane{{1.0f, 0.0f, 0.0f}, guardX_};
        planes_[3] = ClipPlane{{0.0f, -1.0f, 0.0f}, guardY_};
        planes_[4] = ClipPlane{{0.0f, 1.0f, 0.0f}, guardY_};
    } else {
        planes_[1] = ClipPlane{{-1.0f, 0.0f, guardX_}, 0.0f};
        planes_[2] = ClipPlane{{1.0f, 0.0f, guardX_}, 0.0f};
        planes_[3] = ClipPlane{{0.0f, -1.0f, guardY_}, 0.0f};
        planes_[4] = ClipPlane{{0.0f, 1.0f, guardY_}, 0.0f};
    }
}

const PaintedWorld& WorldPainter::Paint(const RenderFrame& frame, TextureCache* textures) {
    unsorted_.clear();
    keys_.clear();
    out_.vertices.clear();
    out_.batches.clear();
    // Without a camera the result is empty, not the previous picture, since the buffers are
    // already cleared.
    if (!frame.camera) return out_;
    const CameraView& view = *frame.camera;
    BuildPlanes(view);

    // Shading compares view-space normals, so the light is rotated into view space once here
    // instead of rotating each normal back to the world.
    const glm::vec3 towardsLight = -glm::normalize(frame.lighting.direction);
    lightInView_ = glm::conjugate(view.rotation) * towardsLight;

    for (const ShapeDraw& shape : frame.shapes)
        PaintShape(view, shape, frame.lighting);
    for (const SpriteDraw& sprite : frame.sprites)
        PaintSprite(view, sprite, textures != nullptr ? textures->Sprite(sprite.sprite) : TextureHandle{});
    for (const TrailDraw& trail : frame.trails)
        PaintTrail(view, frame, trail);
    Assemble();
    return out_;
}

void WorldPainter::PaintShape(const CameraView& view, const ShapeDraw& shape, const Lighting& lighting) {
    const glm::mat4 modelView = ViewMatrix(view) * shape.localToWorld;
    // A mirroring matrix or size turns the winding inside out. Flat shapes have a zero size on one axis.
    const int negativeAxes =
        (shape.size.x < 0.0f ? 1 : 0) + (shape.size.y < 0.0f ? 1 : 0) + (shape.size.z < 0.0f ? 1 : 0);
    // Two mirrors cancel out: under an unmirrored matrix a size of (-1, 1, 1) flips the normal,
    // while (-1, -1, 1) does not. A zero size counts as positive.
    const bool mirrored = (glm::determinant(glm::mat3(modelView)) < 0.0f) != (negativeAxes % 2 == 1);
    const bool closed = ShapeMesh::IsClosed(shape.kind);
    const uint32_t layer = ShapeMesh::IsGround(shape.kind) ? kGroundLayer : kSolidLayer;
    const float groundHeight = shape.localToWorld[3].y;
    const glm::vec4 base = ToVec(shape.color);
    const glm::vec4 emission = ToVec(shape.emission);

    for (const MeshTriangle& unit : ShapeMesh::For(shape.kind)) {
        ClipVertex triangle[3];
        for (int i = 0; i < 3; ++i) {
            const glm::vec3 local = ShapeMesh::Place(shape.kind, unit[i], shape.size);
            triangle[i].position = glm::vec3(modelView * glm::vec4(local, 1.0f));
        }
        glm::vec3 normal = glm::cross(triangle[1].position - triangle[0].position,
                                      triangle[2].position - triangle[0].position);
        if (mirrored) normal = -normal;
        const float length = glm::length(normal);
        // A triangle without area has no normal, and dividing by its length would spread NaN into
        // the colour. The finite test is needed as well, because NaN fails every comparison.
        if (length <= 0.0f || !std::isfinite(length)) continue;
        normal /= length;
        // Orthographic rays are parallel, so the sign of z decides. In perspective the camera is
        // at the origin, so a corner's position is itself the viewing ray. An edge-on triangle
        // counts as facing away.
        const bool facesAway =
            view.orthographic ? normal.z >= 0.0f : glm::dot(normal, triangle[0].position) >= 0.0f;
        if (facesAway && closed) continue;
        // Open shapes can be seen from behind, so the normal is turned to light the side in view.
        if (facesAway) normal = -normal;

        // With ambient 0.3 and diffuse 0.9, a face square to the light reaches 1.2 and is capped
        // at 1, and one turned from it stays at 0.3.
        const float light = std::min(
            1.0f, lighting.ambient + lighting.diffuse * std::max(0.0f, glm::dot(normal, lightInView_)));
        // Emission is added after the light factor so that it shows in the dark. Alpha is then
        // restored, because the multiplication scaled it too.
        glm::vec4 color = base * light + glm::vec4(emission.r, emission.g, emission.b, 0.0f);
        color.a = base.a;
        for (ClipVertex& vertex : triangle)
            vertex.color = color;
        AddTriangle(view, triangle, layer, {}, groundHeight);
    }
}

void WorldPainter::PaintSprite(const CameraView& view, const SpriteDraw& sprite, TextureHandle texture) {
    const glm::vec3 centre = view.WorldToView(sprite.position);
    const glm::vec2 half = sprite.size * 0.5f;
    const glm::vec4 color = ToVec(sprite.color);
    // Corner offsets are added in view space, which keeps the sprite facing the camera. View y
    // points up while v runs down, so the top corners have v = 0.
    const ClipVertex topLeft{centre + glm::vec3(-half.x, half.y, 0.0f), {0.0f, 0.0f}, color};
    const ClipVertex topRight{centre + glm::vec3(half.x, half.y, 0.0f), {1.0f, 0.0f}, color};
    const ClipVertex bottomRight{centre + glm::vec3(half.x, -half.y, 0.0f), {1.0f, 1.0f}, color};
    const ClipVertex bottomLeft{centre + glm::vec3(-half.x, -half.y, 0.0f), {0.0f, 1.0f}, color};
    const ClipVertex first[3] = {topLeft, topRight, bottomRight};
    const ClipVertex second[3] = {topLeft, bottomRight, bottomLeft};
    AddTriangle(view, first, kSolidLayer, texture);
    AddTriangle(view, second, kSolidLayer, texture);
}

void WorldPainter::PaintTrail(const CameraView& view, const RenderFrame& frame, const TrailDraw& trail) {
    const glm::vec4 base = ToVec(trail.color);
    const float halfWidth = trail.width * 0.5f;
    // Each neighbouring pair of points makes one quad: first 10 and count 3 give 10-11 and 11-12.
    // Comparing i + 1 avoids subtracting from an unsigned count, so empty and one-point trails
    // draw nothing.
    for (size_t i = trail.first; i + 1 < trail.first + trail.count; ++i) {
        const TrailPoint& from = frame.trailPoints[i];
        const TrailPoint& to = frame.trailPoints[i + 1];
        const glm::vec3 a = view.WorldToView(from.position);
        const glm::vec3 b = view.WorldToView(to.position);
        const glm::vec3 towardsCamera = view.orthographic ? glm::vec3(0.0f, 0.0f, -1.0f) : -a;
        glm::vec3 side = glm::cross(b - a, towardsCamera);
        const float length = glm::length(side);
        // The cross product vanishes when the points coincide or the segment runs along the line
        // of sight, leaving no direction to widen it in.
        if (length <= 1e-9f || !std::isfinite(length)) continue;
        side *= halfWidth / length;
        // A colour alpha of 0.8 and a point alpha of 0.5 give 0.4 at this end; the rasteriser
        // blends towards the other end.
        const glm::vec4 colorA{base.r, base.g, base.b, base.a * from.alpha};
        const glm::vec4 colorB{base.r, base.g, base.b, base.a * to.alpha};
        const ClipVertex first[3] = {{a - side, {}, colorA}, {a + side, {}, colorA}, {b + side, {}, colorB}};
        const ClipVertex second[3] = {{a - side, {}, colorA}, {b + side, {}, colorB}, {b - side, {}, colorB}};
        AddTriangle(view, first, kSolidLayer, {});
        AddTriangle(view, second, kSolidLayer, {});
    }
}

void WorldPainter::AddTriangle(const CameraView& view, const ClipVertex (&triangle)[3], uint32_t layer,
                               TextureHandle texture, float groundHeight) {
    const float z0 = triangle[0].position.z;
    const float z1 = triangle[1].position.z;
    const float z2 = triangle[2].position.z;
    // The far plane only discards: a triangle with one corner nearer than it is kept whole.
    if (z0 > view.farClip && z1 > view.farClip && z2 > view.farClip) return;

    bool allInside = true;
    for (const ClipPlane& plane : planes_) {
        const float d0 = plane.Distance(triangle[0].position);
        const float d1 = plane.Distance(triangle[1].position);
        const float d2 = plane.Distance(triangle[2].position);
        // Discarding needs all three corners outside the same plane. Corners outside different
        // planes may still span the screen, so those triangles go to the clipper.
        if (d0 < 0.0f && d1 < 0.0f && d2 < 0.0f) return;
        if (d0 < 0.0f || d1 < 0.0f || d2 < 0.0f) allInside = false;
    }

    PolygonClipper::Polygon polygon;
    if (allInside) {
        std::copy(std::begin(triangle), std::end(triangle), polygon.vertices.begin());
        polygon.count = 3;
    } else {
        polygon = PolygonClipper::Clip({triangle[0], triangle[1], triangle[2]}, planes_);
        if (polygon.count < 3) return;
    }

    const float depth = (z0 + z1 + z2) / 3.0f;
    const auto width = static_cast<float>(view.pixels.width);
    const auto height = static_cast<float>(view.pixels.height);
    std::array<ScreenVertex, PolygonClipper::kMaxVertices> projected;
    for (int i = 0; i < polygon.count; ++i) {
        const ClipVertex& vertex = polygon.vertices[static_cast<size_t>(i)];
        const glm::vec3 viewport = view.ViewToViewport(vertex.position);
        // Viewport y points up and pixel y down, hence the flip: 0.75 on a 400-pixel-high view
        // becomes row 100.
        projected[static_cast<size_t>(i)] = ScreenVertex{
            {viewport.x * width, (1.0f - viewport.y) * height}, ToBytes(vertex.color), vertex.uv};
    }
    // The fan relies on the polygon being convex, as a triangle cut by planes is. Five corners
    // give (0,1,2), (0,2,3) and (0,3,4). The key must be pushed first, while the size of unsorted_
    // is still the index of the triangle's first vertex.
    for (int i = 1; i + 1 < polygon.count; ++i) {
        keys_.push_back(Key{layer, groundHeight, depth, static_cast<uint32_t>(unsorted_.size()), texture});
        unsorted_.push_back(projected[0]);
        unsorted_.push_back(projected[static_cast<size_t>(i)]);
        unsorted_.push_back(projected[static_cast<size_t>(i) + 1]);
    }
}

void WorldPainter::Assemble() {
    // std::sort may reorder equal elements, so the unique vertex index settles ties and keeps the
    // order repeatable.
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.layer == kGroundLayer && a.height != b.height) return a.height < b.height;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.vertex < b.vertex;
    });
    out_.vertices.reserve(unsorted_.size());
    for (const Key& key : keys_) {
        // Only the previous batch is compared, because merging across others would break the draw
        // order: textures A, A, B, A make three batches.
        if (out_.batches.empty() || out_.batches.back().texture != key.texture) {
            out_.batches.push_back(PaintedBatch{key.texture, static_cast<uint32_t>(out_.vertices.size()), 0});
        }
        out_.vertices.insert(out_.vertices.end(), unsorted_.begin() + key.vertex,
                             unsorted_.begin() + key.vertex + 3);
        out_.batches.back().vertexCount += 3;
    }
}

}  // namespace Engine
