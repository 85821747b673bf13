// Plays an authored tween on its object's canvas group alpha.
#pragma once

#include "engine/ui/canvas_group.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/tween_behaviours/tween_behavior.h"

namespace Virelo {

class FadeTweenBehavior final
    : public TweenBehavior<Engine::CanvasGroup, float, UITweenCases::CanvasGroupFade> {
    ENGINE_COMPONENT(FadeTweenBehavior, "Virelo.FadeTweenBehavior")
protected:
    TweenCaseHandle MakeCase(Engine::CanvasGroup* component, float end) override;
};

}  // namespace Virelo
