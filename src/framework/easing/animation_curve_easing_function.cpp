/*
 * Wraps a curve as an easing: the constructor settles the curve and its end time, which
 * Interpolate then only scales by t.
 */
#include "framework/easing/animation_curve_easing_function.h"

#include <utility>

#include "engine/log/debug.h"

namespace Virelo {

AnimationCurveEasingFunction::AnimationCurveEasingFunction(Engine::AnimationCurve curve)
    : curve_(std::move(curve)) {
    if (curve_.Keys().empty()) {
        Engine::Debug::LogError("[Tween]: Easing curve has no keys; linear easing is used instead.");
        curve_ = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    }
    lastKeyTime_ = curve_.Keys().back().time;
}

// With the last key at time 2, t = 0.25 reads the curve at 0.5.
float AnimationCurveEasingFunction::Interpolate(float t) const {
    return curve_.Evaluate(lastKeyTime_ * t);
}

}  // namespace Virelo
