// Plays an authored tween on its object's local scale.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/transform.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween_behaviours/tween_behavior.h"

namespace Virelo {

class ScaleTweenBehavior final
    : public TweenBehavior<Engine::Transform, glm::vec3, TransformTweenCases::Scale> {
    ENGINE_COMPONENT(ScaleTweenBehavior, "Virelo.ScaleTweenBehavior")
protected:
    TweenCaseHandle MakeCase(Engine::Transform* component, glm::vec3 end) override;
};

}  // namespace Virelo
