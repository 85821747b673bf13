/*
 * Fades an authored cover by tweening its canvas group's alpha, to 1 on Show and 0 on Hide; Init
 * has to run first, as it finds or adds the group that both fade.
 */
#include "framework/ui/fade_overlay_panel.h"

#include "framework/extensions/core_extensions.h"
#include "framework/tween/ui_tween_cases.h"

namespace Virelo {

void FadeOverlayPanel::Init() {
    TakeCanvas();
    Engine::CanvasGroup* group = CoreExtensions::GetOrAddScript<Engine::CanvasGroup>(*gameObject());
    // Whatever alpha the group was authored with is overwritten, so the cover starts out
    // invisible.
    group->alpha = 0.0f;
    canvasGroup_ = group;
}

void FadeOverlayPanel::Show(float duration, SimpleCallback callback) {
    Fade(1.0f, showEasingType, duration, std::move(callback));
}

void FadeOverlayPanel::Hide(float duration, SimpleCallback callback) {
    Fade(0.0f, hideEasingType, duration, std::move(callback));
}

void FadeOverlayPanel::Fade(float alpha, Ease::Type easing, float duration, SimpleCallback callback) {
    Restart(UITweenCases::FadeTo(canvasGroup_.Get(), alpha, duration, 0.0f, true, UpdateMethod::Update)
                .SetEasing(easing),
            std::move(callback));
}

}  // namespace Virelo
