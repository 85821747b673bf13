// An authored cover that slides a tall gradient image over the screen from above and away below, linearly
// in unscaled time, with an optional loading indicator.
//
// The image is as wide as the reference layout (plus a margin) and tall enough that the gradient's opaque
// part, the span from the first to the last alpha key of exactly 1, covers the layout's height; its shown
// position centres that span on the screen. A gradient with one such key, or several at one time (an
// ordinary 0-1-0 fade), has no span: the image is then one layout high rather than infinitely tall.
// The gradient is drawn into a 1 x 100 texture, bottom to top, which the panel owns and frees when it goes.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/render/texture_handle.h"
#include "engine/ui/raw_image.h"
#include "framework/ui/overlay_panel_component.h"

namespace Virelo {

class SwapOverlayPanel final : public OverlayPanelComponent {
    ENGINE_COMPONENT(SwapOverlayPanel, "Virelo.SwapOverlayPanel")
public:
    static constexpr int kTextureHeight = 100;
    static constexpr float kWidthMargin = 10.0f;

    Engine::Ref<Engine::RawImage> image;
    Engine::Gradient gradient;

    void Init() override;
    void Show(float duration, SimpleCallback callback) override;
    void Hide(float duration, SimpleCallback callback) override;

    glm::vec2 imageSize() const { return imageSize_; }
    glm::vec2 shownPosition() const { return shownPosition_; }
    Engine::TextureHandle texture() const { return texture_; }

    void OnDestroy() override;

private:
    // The layout size the cover must fill, in canvas units.
    glm::vec2 ReferenceSize() const;
    void DrawTexture(Engine::RawImage& target);
    void Slide(glm::vec2 from, glm::vec2 to, float duration, SimpleCallback callback);

    glm::vec2 imageSize_{0.0f};
    glm::vec2 shownPosition_{0.0f};
    Engine::TextureHandle texture_;
};

}  // namespace Virelo
