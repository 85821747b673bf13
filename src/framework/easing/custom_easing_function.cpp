/*
 * Holds a named curve and reads it over its own length; the two-argument constructor ends in Init,
 * which settles the curve before caching its end time.
 */
#include "framework/easing/custom_easing_function.h"

#include <utility>

#include "engine/log/debug.h"

namespace Virelo {

CustomEasingFunction::CustomEasingFunction(std::string name, Engine::AnimationCurve curve)
    : name(std::move(name)), easingCurve(std::move(curve)) {
    Init();
}

Engine::AnimationCurve CustomEasingFunction::DefaultCurve() {
    return Engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// Can run repeatedly; after easingCurve changes it must, or Interpolate keeps scaling by the old
// end time.
void CustomEasingFunction::Init() {
    if (easingCurve.Keys().empty()) {
        Engine::Debug::LogErrorf("[Tween]: Custom easing {} has no keys; the default curve is used instead.",
                                 name);
        easingCurve = DefaultCurve();
    }
    lastKeyTime_ = easingCurve.Keys().back().time;
}

float CustomEasingFunction::Interpolate(float t) const {
    return easingCurve.Evaluate(lastKeyTime_ * t);
}

}  // namespace Virelo
