/*
 * Appends one SpriteDraw per call, with size multiplied by the world scale's x and y; z scale and
 * rotation are not passed on.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/render_frame.h"

namespace Engine {

void SpriteRenderer::Emit(RenderFrame& frame) {
    const glm::vec3 scale = transform()->lossyScale();
    frame.sprites.push_back(
        SpriteDraw{transform()->position(), size * glm::vec2(scale.x, scale.y), color, sprite});
}

}  // namespace Engine
