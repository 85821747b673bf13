// A bounce along three authored curves (x, y and z scale over a bounce time of 0 to 1), from the start of
// the curves every time; a new bounce replaces the running one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/animation_curve.h"
#include "framework/tween/tween_case_handle.h"
#include "framework/tween_behaviours/curve_bounce_case.h"

namespace Virelo {

class SimpleBounce final : public Engine::Component {
    ENGINE_COMPONENT(SimpleBounce, "Virelo.SimpleBounce")
public:
    class TweenCaseSimpleBounce;

    float bounceDuration = 0.0f;
    Engine::AnimationCurve bounceScaleX;
    Engine::AnimationCurve bounceScaleY;
    Engine::AnimationCurve bounceScaleZ;

    // Must come before Bounce.
    void Init(Engine::Transform* target);
    // The callback runs when the bounce ends (not when a newer bounce replaces it).
    void Bounce(SimpleCallback callback = nullptr);
    void Evaluate(float time);
    void Stop();

    const TweenCaseHandle& bounceCase() const { return bounceCase_; }

    void OnDestroy() override { Stop(); }

private:
    TweenCaseHandle bounceCase_;
    Engine::Ref<Engine::Transform> target_;
};

class SimpleBounce::TweenCaseSimpleBounce final
    : public CurveBounceCase<SimpleBounce, TweenCaseSimpleBounce> {};

}  // namespace Virelo
