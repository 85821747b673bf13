/*
 * Adds a single quad in the graphic's tinted colour to the draw list, and registers the graphic in
 * its rect transform's parts from Awake until OnDestroy.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Color Graphic::DrawColor(const UiDrawContext& context) const {
    // Alpha has a third factor: 0.8 with tint 0.5 and context 0.5 gives 0.2.
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * context.alpha};
}

void Graphic::Populate(UiDrawList& list, const UiDrawContext& context) {
    UiQuad quad = context.Quad(0.0f, 0.0f, 1.0f, 1.0f);
    quad.color = DrawColor(context);
    list.Add(quad);
}

void Graphic::Awake() {
    if (auto* rt = rectTransform()) rt->parts().graphic = this;
}

void Graphic::OnDestroy() {
    // Another graphic may have taken the slot since Awake, and its registration must stay.
    if (auto* rt = rectTransform(); rt != nullptr && rt->parts().graphic == this)
        rt->parts().graphic = nullptr;
}

}  // namespace Engine
