#include "framework/tween_behaviours/color_tween_behavior.h"

namespace Virelo {

TweenCaseHandle ColorTweenBehavior::MakeCase(Engine::Graphic* component, Engine::Color end) {
    return GraphicTweenCases::ColorTo(component, end, duration);
}

// Channel by channel, alpha included; the channels are not clamped, as the runs of the other kinds are not.
void ColorTweenBehavior::IncrementValues() {
    const Engine::Color& s = startValue();
    const Engine::Color& e = endValue();
    MoveValuesOn({e.r + (e.r - s.r), e.g + (e.g - s.g), e.b + (e.b - s.b), e.a + (e.a - s.a)});
}

}  // namespace Virelo
