#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/graphics.h"

namespace Engine {
namespace {

// The point of the rect's edge seen from its centre at the angle (clockwise from the top, in turns), in
// fractions of the rect from its bottom-left.
glm::vec2 EdgePointAt(float turns) {
    const float radians = turns * 2.0f * std::numbers::pi_v<float>;
    const glm::vec2 direction{std::sin(radians), std::cos(radians)};
    const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
    return glm::vec2(0.5f) + direction * reach;
}

}  // namespace

void Image::Populate(UiDrawList& list, const UiDrawContext& context) {
    float u1 = 1.0f;
    float v1 = 1.0f;
    if (type == ImageType::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) return;
        if (fillMethod == FillMethod::Radial360) return PopulateRadial(list, context, amount);
        (fillMethod == FillMethod::Horizontal ? u1 : v1) = amount;
    }
    UiQuad quad = context.Quad(0.0f, 0.0f, u1, v1);
    quad.color = DrawColor(context);
    if (!sprite.empty()) {
        quad.texture = Graphics::Textures().Sprite(sprite);
        // Texture v runs down from the top: the visible part is the bottom v1 of it.
        quad.uvs = {glm::vec2(0, 1 - v1), glm::vec2(u1, 1 - v1), glm::vec2(u1, 1), glm::vec2(0, 1)};
    }
    list.Add(quad);
}

// Each quarter of the rect (top-right first) adds the part of it the sweep covers: the centre, the
// quarter's first edge point, its corner when the sweep passes it, and the sweep's end (doubled when the
// corner is not reached, so every part is one convex quad).
void Image::PopulateRadial(UiDrawList& list, const UiDrawContext& context, float amount) {
    const Color color = DrawColor(context);
    const TextureHandle texture = sprite.empty() ? TextureHandle{} : Graphics::Textures().Sprite(sprite);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float start = static_cast<float>(quarter) * 0.25f;
        if (amount <= start) break;
        const float end = std::min(amount, start + 0.25f);
        const glm::vec2 from = EdgePointAt(start);
        const glm::vec2 to = EdgePointAt(end);
        const glm::vec2 corner = end > start + 0.125f ? EdgePointAt(start + 0.125f) : to;
        const std::array<glm::vec2, 4> points{glm::vec2(0.5f), from, corner, to};
        UiQuad quad;
        quad.clip = context.clip;
        quad.color = color;
        quad.texture = texture;
        for (size_t i = 0; i < points.size(); ++i) {
            quad.corners[i] = context.Flip(context.At(points[i].x, points[i].y));
            // Texture v runs down from the top.
            quad.uvs[i] = {points[i].x, 1.0f - points[i].y};
        }
        list.Add(quad);
    }
}

}  // namespace Engine
