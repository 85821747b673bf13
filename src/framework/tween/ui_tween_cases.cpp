#include "framework/tween/ui_tween_cases.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"

namespace Virelo {

TweenCaseHandle UITweenCases::FadeTo(Engine::CanvasGroup* target, float alpha, float duration, float delay,
                                     bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] UITweenCases.FadeTo was asked for without a target");
        return {};
    }
    return CanvasGroupFade::Start(*target, alpha, target->gameObject(), duration, delay, unscaled, method);
}

TweenCaseHandle UITweenCases::PreferredHeightTo(Engine::LayoutElement* target, float height, float duration,
                                                float delay, bool unscaled, UpdateMethod method) {
    if (target == nullptr) {
        Engine::Debug::LogError("[Tween] UITweenCases.PreferredHeightTo was asked for without a target");
        return {};
    }
    return LayoutElementPrefferedHeight::Start(*target, height, target->gameObject(), duration, delay,
                                               unscaled, method);
}

}  // namespace Virelo
