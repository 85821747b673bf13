/*
 * Starts float tweens on a canvas group's alpha and a layout element's preferred height. Both
 * entry points pass the end value and timing on unchanged and return the handle of the case they
 * started.
 */
#include "framework/tween/ui_tween_cases.h"

namespace Virelo {

TweenCaseHandle UITweenCases::FadeTo(Engine::CanvasGroup* target, float alpha, float duration, float delay,
                                     bool unscaled, UpdateMethod method) {
    return StartOnComponent<CanvasGroupFade>("UITweenCases.FadeTo", target, alpha, duration, delay, unscaled,
                                             method);
}

TweenCaseHandle UITweenCases::PreferredHeightTo(Engine::LayoutElement* target, float height, float duration,
                                                float delay, bool unscaled, UpdateMethod method) {
    // This check has to come first, because the Start call below dereferences the target and asks
    // it for its game object.
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] UITweenCases.PreferredHeightTo was asked for without a target");
        return {};
    }
    return LayoutElementPrefferedHeight::Start(*target, height, target->gameObject(), duration, delay,
                                               unscaled, method);
}

}  // namespace Virelo
