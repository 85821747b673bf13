// An authored cover that fades its canvas group in and out in unscaled time, with its own easings, and
// shows an optional loading indicator.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"
#include "framework/easing/ease.h"
#include "framework/ui/overlay_panel_component.h"

namespace Virelo {

class FadeOverlayPanel final : public OverlayPanelComponent {
    ENGINE_COMPONENT(FadeOverlayPanel, "Virelo.FadeOverlayPanel")
public:
    Ease::Type showEasingType = Ease::Type::Linear;
    Ease::Type hideEasingType = Ease::Type::Linear;

    // Takes its canvas and a canvas group (added when missing) at alpha 0.
    void Init() override;
    void Show(float duration, SimpleCallback callback) override;
    void Hide(float duration, SimpleCallback callback) override;

    Engine::CanvasGroup* canvasGroup() const { return canvasGroup_.Get(); }

private:
    void Fade(float alpha, Ease::Type easing, float duration, SimpleCallback callback);

    Engine::Ref<Engine::CanvasGroup> canvasGroup_;
};

}  // namespace Virelo
