// A texture by handle (one the game uploaded itself), drawn over the rect with a UV rectangle.
#pragma once

#include "engine/render/texture_handle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace Engine {

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage, "Engine.RawImage")
public:
    TextureHandle texture;
    UiRect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // texture space, v down

    void Populate(UiDrawList& list, const UiDrawContext& context) override;
};

}  // namespace Engine
