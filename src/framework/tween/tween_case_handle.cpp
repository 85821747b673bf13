/*
 * Setters that go through Apply, so on a handle without a case they do nothing.
 */
#include "framework/tween/tween_case_handle.h"

#include "framework/easing/animation_curve_easing_function.h"

namespace Virelo {

TweenCaseHandle& TweenCaseHandle::SetEasingCurve(const Engine::AnimationCurve& curve) {
    // The function object is built inside the lambda, so an inert handle allocates none.
    return Apply(
        [&](TweenCase& c) { c.SetEasingFunction(std::make_shared<AnimationCurveEasingFunction>(curve)); });
}

TweenCaseHandle& TweenCaseHandle::StartTween() {
    return Apply([](TweenCase& c) { c.StartTween(); });
}

}  // namespace Virelo
