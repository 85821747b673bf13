/*
 * Builds an axis-aligned quad from a corner and a size and appends it in draw order, leaving its
 * UVs at the default that spans the whole texture.
 */
#include "engine/render/ui_draw_list.h"

namespace Engine {

void UiDrawList::AddRect(float x, float y, float width, float height, Color color, TextureHandle texture,
                         std::optional<UiClipRect> clip) {
    UiQuad quad;
    quad.corners = {glm::vec2(x, y), glm::vec2(x + width, y), glm::vec2(x + width, y + height),
                    glm::vec2(x, y + height)};
    quad.color = color;
    quad.texture = texture;
    quad.clip = clip;
    quads_.push_back(quad);
}

}  // namespace Engine
