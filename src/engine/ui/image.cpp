#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/graphics.h"

namespace Engine {

void Image::Populate(UiDrawList& list, const UiDrawContext& context) {
    float u1 = 1.0f;
    float v1 = 1.0f;
    if (type == ImageType::Filled) {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) return;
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

}  // namespace Engine
