/*
 * Builds each run's case with the anchored position factory; delay and easing follow in RunTween.
 */
#include "framework/tween_behaviours/anchored_position_tween_behavior.h"

namespace Virelo {

TweenCaseHandle AnchoredPositionTweenBehavior::MakeCase(Engine::RectTransform* component, glm::vec3 end) {
    return RectTransformTweenCases::AnchoredPosition3DTo(component, end, duration);
}

}  // namespace Virelo
