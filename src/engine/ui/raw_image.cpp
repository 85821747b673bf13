/*
 * Emits one textured quad covering the whole rect, with its UVs replaced by the corners of uvRect
 * to choose the part shown.
 */
#include "engine/ui/raw_image.h"

namespace Engine {

void RawImage::Populate(UiDrawList& list, const UiDrawContext& context) {
    UiQuad quad = context.Quad(0.0f, 0.0f, 1.0f, 1.0f);
    quad.color = DrawColor(context);
    quad.texture = texture;
    const glm::vec2 lo = uvRect.min();
    const glm::vec2 hi = uvRect.max();
    quad.uvs = {lo, glm::vec2(hi.x, lo.y), hi, glm::vec2(lo.x, hi.y)};
    list.Add(quad);
}

}  // namespace Engine
