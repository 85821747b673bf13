/*
 * Supplies the alpha case for each run, to which RunTween then adds delay and easing.
 */
#include "framework/tween_behaviours/fade_tween_behavior.h"

namespace Virelo {

TweenCaseHandle FadeTweenBehavior::MakeCase(Engine::CanvasGroup* component, float end) {
    return UITweenCases::FadeTo(component, end, duration);
}

}  // namespace Virelo
