// Plays an authored tween on its UI object's 3D anchored position.
#pragma once

#include <glm/vec3.hpp>

#include "engine/ui/rect_transform.h"
#include "framework/tween/rect_transform_tween_cases.h"
#include "framework/tween_behaviours/tween_behavior.h"

namespace Virelo {

class AnchoredPositionTweenBehavior final
    : public TweenBehavior<Engine::RectTransform, glm::vec3, RectTransformTweenCases::AnchoredPosition3D> {
    ENGINE_COMPONENT(AnchoredPositionTweenBehavior, "Virelo.AnchoredPositionTweenBehavior")
protected:
    TweenCaseHandle MakeCase(Engine::RectTransform* component, glm::vec3 end) override;
};

}  // namespace Virelo
