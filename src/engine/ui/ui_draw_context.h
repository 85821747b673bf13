// What a graphic needs to add its quads to the draw list: its rect's corners already on the screen
// (pixels, origin bottom-left, y up: bottom-left, top-left, top-right, bottom-right), the alpha of the
// canvas groups above it, the clip rect of the masks above it, and the screen height to flip y for the
// draw list (origin top-left, y down).
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/math/color.h"
#include "engine/render/ui_draw_list.h"

namespace Engine {

struct UiDrawContext {
    std::array<glm::vec2, 4> corners{};
    float alpha = 1.0f;
    std::optional<UiClipRect> clip;
    float screenHeight = 0.0f;

    // A point inside the rect, by fractions of its width and height from the bottom-left.
    glm::vec2 At(float u, float v) const {
        const glm::vec2 bottom = corners[0] + (corners[3] - corners[0]) * u;
        const glm::vec2 top = corners[1] + (corners[2] - corners[1]) * u;
        return bottom + (top - bottom) * v;
    }
    glm::vec2 Flip(glm::vec2 p) const { return {p.x, screenHeight - p.y}; }
    // A quad over the part [u0, u1] x [v0, v1] of the rect, in draw-list order and coordinates.
    UiQuad Quad(float u0, float v0, float u1, float v1) const {
        UiQuad quad;
        quad.corners = {Flip(At(u0, v1)), Flip(At(u1, v1)), Flip(At(u1, v0)), Flip(At(u0, v0))};
        quad.clip = clip;
        return quad;
    }
};

}  // namespace Engine
