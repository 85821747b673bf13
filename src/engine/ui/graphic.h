// Anything drawn by the UI: a colour, whether it catches the pointer (raycastTarget; at alpha 0 it still
// does, which is how invisible hit areas are made), and a tint that selectables set for their states (the
// drawn colour is colour x tint x the canvas groups' alpha). The base draws a plain quad over its rect.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/ui_draw_context.h"

namespace Engine {

class RectTransform;

class Graphic : public Component {
    ENGINE_COMPONENT(Graphic, "Engine.Graphic")
public:
    Color color = Color::White;
    bool raycastTarget = true;

    const Color& tint() const { return tint_; }
    void SetTint(const Color& value) { tint_ = value; }
    RectTransform* rectTransform() const;

    // The colour to draw with: colour x tint, alpha also times the context's.
    Color DrawColor(const UiDrawContext& context) const;
    virtual void Populate(UiDrawList& list, const UiDrawContext& context);

    void Awake() override;
    void OnDestroy() override;

private:
    Color tint_ = Color::White;
};

}  // namespace Engine
