/*
 * Each run's case comes from the world rotation factory; RunTween sets its delay and easing.
 */
#include "framework/tween_behaviours/rotate_tween_behavior.h"

namespace Virelo {

TweenCaseHandle RotateTweenBehavior::MakeCase(Engine::Transform* component, glm::vec3 end) {
    return TransformTweenCases::RotateTo(component, end, duration);
}

}  // namespace Virelo
