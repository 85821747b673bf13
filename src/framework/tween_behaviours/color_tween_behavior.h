// Plays an authored tween on its object's UI graphic colour (an image or a text).
#pragma once

#include "engine/math/color.h"
#include "engine/ui/graphic.h"
#include "framework/tween/graphic_tween_cases.h"
#include "framework/tween_behaviours/tween_behavior.h"

namespace Virelo {

class ColorTweenBehavior final
    : public TweenBehavior<Engine::Graphic, Engine::Color, GraphicTweenCases::GraphicColor> {
    ENGINE_COMPONENT(ColorTweenBehavior, "Virelo.ColorTweenBehavior")
protected:
    TweenCaseHandle MakeCase(Engine::Graphic* component, Engine::Color end) override;
    void IncrementValues() override;
};

}  // namespace Virelo
