// Turns the world part of a RenderFrame into screen triangles in painter's order, ready for any
// rasteriser that draws vertex-coloured, optionally textured triangles (SDL_RenderGeometry).
//
// Per shape triangle: place the unit mesh at the shape's size and matrix, go to view space, drop back
// faces of closed shapes, shade flat (colour x (ambient + diffuse x max(0, n . -light)) + emission),
// drop triangles wholly behind the near plane or beyond the far plane, cut the rest against the near
// plane and a guard band twice the screen's size (a convex polygon, fanned back into triangles), and
// project to pixels. Sprites become two textured camera-facing triangles, trails a ribbon of
// camera-facing quads fading towards the tail.
//
// Order: ground shapes (road strips, ground discs) first, as their own layer, lowest first, so the road
// never covers what stands on it; then every other triangle far to near by the mean view depth of its
// uncut triangle (pieces of one cut triangle stay together), ties by emission order so pictures are
// repeatable. Consecutive triangles with the same
// texture form one batch. Buffers are members reused frame to frame.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/polygon_clipper.h"
#include "engine/render/render_frame.h"
#include "engine/render/screen_vertex.h"
#include "engine/render/texture_handle.h"

namespace Engine {

class TextureCache;

struct PaintedBatch {
    TextureHandle texture;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;  // a multiple of 3
};

struct PaintedWorld {
    std::vector<ScreenVertex> vertices;  // three per triangle, in draw order
    std::vector<PaintedBatch> batches;
};

class WorldPainter {
public:
    // Guard band: how far past the screen edges (in screen widths and heights) geometry is kept whole.
    static constexpr float kGuardBand = 2.0f;

    // Textures: resolves sprite names; may be null (sprites then draw untextured).
    const PaintedWorld& Paint(const RenderFrame& frame, TextureCache* textures);

private:
    struct Key {
        uint32_t layer;  // 0 ground, 1 everything else
        // Ground only: the world height of the strip; markings lie a little above the road they mark,
        // and depth alone cannot order two flat strips on the same stretch.
        float height;
        float depth;
        uint32_t vertex;  // first vertex in unsorted_: unique, and rises in emission order
        TextureHandle texture;
    };
    void PaintShape(const CameraView& view, const ShapeDraw& shape, const Lighting& lighting);
    void PaintSprite(const CameraView& view, const SpriteDraw& sprite, TextureHandle texture);
    void PaintTrail(const CameraView& view, const RenderFrame& frame, const TrailDraw& trail);
    // Clips, projects and stores one view-space triangle.
    void AddTriangle(const CameraView& view, const ClipVertex (&triangle)[3], uint32_t layer,
                     TextureHandle texture, float groundHeight = 0.0f);
    void BuildPlanes(const CameraView& view);
    void Assemble();

    std::array<ClipPlane, 5> planes_{};
    std::vector<ScreenVertex> unsorted_;
    std::vector<Key> keys_;
    PaintedWorld out_;
    glm::vec3 lightInView_{0.0f, -1.0f, 0.0f};
    float guardX_ = 0.0f;
    float guardY_ = 0.0f;
};

}  // namespace Engine
