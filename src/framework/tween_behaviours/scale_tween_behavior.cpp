/*
 * Each run's case comes from the local scale factory; RunTween sets its delay and easing.
 */
#include "framework/tween_behaviours/scale_tween_behavior.h"

namespace Virelo {

TweenCaseHandle ScaleTweenBehavior::MakeCase(Engine::Transform* component, glm::vec3 end) {
    return TransformTweenCases::ScaleTo(component, end, duration);
}

}  // namespace Virelo
