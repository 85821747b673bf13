// Plays an authored tween on its object's world Euler angles (each angle on its own, no wrap-around).
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween_behaviours/tween_behavior.h"

namespace Virelo {

class RotateTweenBehavior final
    : public TweenBehavior<Engine::Transform, glm::vec3, TransformTweenCases::RotateAngle> {
    ENGINE_COMPONENT(RotateTweenBehavior, "Virelo.RotateTweenBehavior")
protected:
    TweenCaseHandle MakeCase(Engine::Transform* component, glm::vec3 end) override;
};

}  // namespace Virelo
